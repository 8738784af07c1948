! SPDX-License-Identifier: MIT
! Detection thresholds and Rayleigh variates from Fortran, through the module
! vrx_cdf_rayleigh (include/vrx/vrx_cdf_rayleigh.f90):
!     gfortran -o thresholds /usr/local/include/vrx/vrx_cdf_rayleigh.f90 thresholds.f90 -lvrx
program thresholds
  use vrx_cdf_rayleigh, only: vrx_cdf_rayleigh_Pinv, vrx_cdf_rayleigh_Qinv
  implicit none
  double precision :: false_alarm(3) = [1d-3, 1d-6, 1d-12]
  double precision :: u(4) = [0.1d0, 0.5d0, 0.9d0, 0.99d0]
  integer :: i

  ! The threshold on a Rayleigh envelope of sigma = 1 at each false-alarm rate.
  do i = 1, size(false_alarm)
    print '(a, es8.1, a, f18.15)', 'Pfa ', false_alarm(i), ': threshold ', &
      vrx_cdf_rayleigh_Qinv(false_alarm(i), 1d0)
  end do
  ! Uniform variates turned into Rayleigh variates of sigma = 2, elementwise.
  print '(a, 4f10.6)', 'variates: ', vrx_cdf_rayleigh_Pinv(u, 2d0)
end program thresholds
