! SPDX-License-Identifier: MIT
!
! vrx_cdf_rayleigh: Fortran 2003 interface to the Rayleigh quantile functions
! of the vrx C library. Compile this file with your program and link -lvrx:
!
!     gfortran -c vrx_cdf_rayleigh.f90 && gfortran prog.f90 vrx_cdf_rayleigh.o -lvrx
!
! vrx_cdf_rayleigh_Pinv(P, sigma) is the x with Pr(X <= x) = P,
!     x = sigma * sqrt(2) * sqrt(-log1p(-P)),
! and vrx_cdf_rayleigh_Qinv(Q, sigma) the x with Pr(X > x) = Q,
!     x = sigma * sqrt(2) * sqrt(-log(Q)).
! Both are elemental: scalars, arrays, or an array with a scalar. Each element
! is exactly what the C function returns: Pinv(1) and Qinv(0) are +Inf,
! Pinv(0) and Qinv(1) are +0.0, for every sigma; a probability outside [0, 1]
! gives NaN. An upper-tail probability Q (a false-alarm rate) belongs to
! vrx_cdf_rayleigh_Qinv(Q, sigma): vrx_cdf_rayleigh_Pinv(1 - Q, sigma) loses
! every digit of Q below 1e-16.
module vrx_cdf_rayleigh
  use, intrinsic :: iso_c_binding, only: c_double
  implicit none
  private
  public :: vrx_cdf_rayleigh_Pinv, vrx_cdf_rayleigh_Qinv
  public :: vrx_cdf_rayleigh_Pinv_c, vrx_cdf_rayleigh_Qinv_c

  ! The C functions themselves, by value.
  interface
    pure function vrx_cdf_rayleigh_Pinv_c(P, sigma) result(x) bind(C, name="vrx_cdf_rayleigh_Pinv")
      import :: c_double
      real(c_double), value, intent(in) :: P, sigma
      real(c_double) :: x
    end function vrx_cdf_rayleigh_Pinv_c

    pure function vrx_cdf_rayleigh_Qinv_c(Q, sigma) result(x) bind(C, name="vrx_cdf_rayleigh_Qinv")
      import :: c_double
      real(c_double), value, intent(in) :: Q, sigma
      real(c_double) :: x
    end function vrx_cdf_rayleigh_Qinv_c
  end interface

contains

  elemental function vrx_cdf_rayleigh_Pinv(P, sigma) result(x)
    real(c_double), intent(in) :: P, sigma
    real(c_double) :: x
    x = vrx_cdf_rayleigh_Pinv_c(P, sigma)
  end function vrx_cdf_rayleigh_Pinv

  elemental function vrx_cdf_rayleigh_Qinv(Q, sigma) result(x)
    real(c_double), intent(in) :: Q, sigma
    real(c_double) :: x
    x = vrx_cdf_rayleigh_Qinv_c(Q, sigma)
  end function vrx_cdf_rayleigh_Qinv

end module vrx_cdf_rayleigh
