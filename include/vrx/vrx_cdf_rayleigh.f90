! SPDX-License-Identifier: MIT
!
! vrx_cdf_rayleigh: Fortran 2003 interface to the Rayleigh quantile functions
! of the vrx C library. Compile this file with your program and link -lvrx
! (and -lvrx-array before it for the array routines):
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
!
! The subroutines vrx_cdf_rayleigh_Pinv_array(n, P, ps, sigma, ss, x, xs) and
! vrx_cdf_rayleigh_Qinv_array, with their _float forms for real(c_float),
! are the companion library's vectorized array routines
! (vrx/cdf_rayleigh_array.h): x(1 + i*xs) = Pinv(P(1 + i*ps), sigma(1 + i*ss))
! for i = 0 .. n-1, steps in elements (0 for one value for every i), with
! the same bits on every platform and in every language package of vrx. Pass
! x apart from P and sigma. The log-probability quantiles are in the module
! vrx_cdf_rayleigh_log (vrx_cdf_rayleigh_log.f90).
module vrx_cdf_rayleigh
  use, intrinsic :: iso_c_binding, only: c_double, c_float, c_intptr_t
  implicit none
  private
  public :: vrx_cdf_rayleigh_Pinv, vrx_cdf_rayleigh_Qinv
  public :: vrx_cdf_rayleigh_Pinv_c, vrx_cdf_rayleigh_Qinv_c
  public :: vrx_cdf_rayleigh_Pinv_array, vrx_cdf_rayleigh_Qinv_array
  public :: vrx_cdf_rayleigh_Pinv_array_float, vrx_cdf_rayleigh_Qinv_array_float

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

    ! The companion library's array routines (-lvrx-array). Their counts and
    ! steps are C's ptrdiff_t, which Fortran names only from 2018 on; intptr_t
    ! has its size on every platform vrx supports.
    pure subroutine vrx_cdf_rayleigh_Pinv_array(n, P, ps, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Pinv_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, ps, ss, xs
      real(c_double), intent(in) :: P(*), sigma(*)
      real(c_double), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Pinv_array

    pure subroutine vrx_cdf_rayleigh_Qinv_array(n, Q, qs, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Qinv_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, qs, ss, xs
      real(c_double), intent(in) :: Q(*), sigma(*)
      real(c_double), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Qinv_array

    pure subroutine vrx_cdf_rayleigh_Pinv_array_float(n, P, ps, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Pinv_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, ps, ss, xs
      real(c_float), intent(in) :: P(*), sigma(*)
      real(c_float), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Pinv_array_float

    pure subroutine vrx_cdf_rayleigh_Qinv_array_float(n, Q, qs, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Qinv_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, qs, ss, xs
      real(c_float), intent(in) :: Q(*), sigma(*)
      real(c_float), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Qinv_array_float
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
