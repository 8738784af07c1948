! SPDX-License-Identifier: MIT
!
! vrx_cdf_rayleigh_log: Fortran 2003 interface to the Rayleigh quantile
! functions from the logarithm of the probability, in the vrx-array library
! beside libvrx. Compile this file with your program and link both:
!
!     gfortran prog.f90 vrx_cdf_rayleigh_log.f90 -lvrx-array -lvrx
!
! vrx_cdf_rayleigh_Pinv_log(lp, sigma) is the x with log(Pr(X <= x)) = lp,
!     x = sigma * sqrt(2) * sqrt(-log(1 - exp(lp))),
! and vrx_cdf_rayleigh_Qinv_log(lp, sigma) the x with log(Pr(X > x)) = lp,
!     x = sigma * sqrt(2) * sqrt(-lp),
! so that probabilities below the least double can be given. Both are
! elemental, and each element has the bits of the C function, the same on
! every platform: lp = 0 gives +Inf and +0.0, lp = -Inf gives +0.0 and +Inf,
! lp > 0 or NaN gives NaN. The array routines _log_array and
! _log_array_float take counts and steps as those of vrx_cdf_rayleigh do.
module vrx_cdf_rayleigh_log
  use, intrinsic :: iso_c_binding, only: c_double, c_float, c_intptr_t
  implicit none
  private
  public :: vrx_cdf_rayleigh_Pinv_log, vrx_cdf_rayleigh_Qinv_log
  public :: vrx_cdf_rayleigh_Pinv_log_c, vrx_cdf_rayleigh_Qinv_log_c
  public :: vrx_cdf_rayleigh_Pinv_log_array, vrx_cdf_rayleigh_Qinv_log_array
  public :: vrx_cdf_rayleigh_Pinv_log_array_float, vrx_cdf_rayleigh_Qinv_log_array_float

  interface
    ! The companion library's log-probability quantiles, by value.
    pure function vrx_cdf_rayleigh_Pinv_log_c(lp, sigma) result(x) &
        bind(C, name="vrx_cdf_rayleigh_Pinv_log")
      import :: c_double
      real(c_double), value, intent(in) :: lp, sigma
      real(c_double) :: x
    end function vrx_cdf_rayleigh_Pinv_log_c

    pure function vrx_cdf_rayleigh_Qinv_log_c(lp, sigma) result(x) &
        bind(C, name="vrx_cdf_rayleigh_Qinv_log")
      import :: c_double
      real(c_double), value, intent(in) :: lp, sigma
      real(c_double) :: x
    end function vrx_cdf_rayleigh_Qinv_log_c

    ! The array routines; counts and steps are C's ptrdiff_t (as intptr_t).
    pure subroutine vrx_cdf_rayleigh_Pinv_log_array(n, lp, ls, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Pinv_log_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, ls, ss, xs
      real(c_double), intent(in) :: lp(*), sigma(*)
      real(c_double), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Pinv_log_array

    pure subroutine vrx_cdf_rayleigh_Qinv_log_array(n, lp, ls, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Qinv_log_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, ls, ss, xs
      real(c_double), intent(in) :: lp(*), sigma(*)
      real(c_double), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Qinv_log_array

    pure subroutine vrx_cdf_rayleigh_Pinv_log_array_float(n, lp, ls, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Pinv_log_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, ls, ss, xs
      real(c_float), intent(in) :: lp(*), sigma(*)
      real(c_float), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Pinv_log_array_float

    pure subroutine vrx_cdf_rayleigh_Qinv_log_array_float(n, lp, ls, sigma, ss, x, xs) &
        bind(C, name="vrx_cdf_rayleigh_Qinv_log_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, ls, ss, xs
      real(c_float), intent(in) :: lp(*), sigma(*)
      real(c_float), intent(inout) :: x(*)
    end subroutine vrx_cdf_rayleigh_Qinv_log_array_float
  end interface

contains

  elemental function vrx_cdf_rayleigh_Pinv_log(lp, sigma) result(x)
    real(c_double), intent(in) :: lp, sigma
    real(c_double) :: x
    x = vrx_cdf_rayleigh_Pinv_log_c(lp, sigma)
  end function vrx_cdf_rayleigh_Pinv_log

  elemental function vrx_cdf_rayleigh_Qinv_log(lp, sigma) result(x)
    real(c_double), intent(in) :: lp, sigma
    real(c_double) :: x
    x = vrx_cdf_rayleigh_Qinv_log_c(lp, sigma)
  end function vrx_cdf_rayleigh_Qinv_log

end module vrx_cdf_rayleigh_log
