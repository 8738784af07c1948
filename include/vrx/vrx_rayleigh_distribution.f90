! SPDX-License-Identifier: MIT
!
! vrx_rayleigh_distribution: Fortran 2003 interface to the distribution
! functions of the Rayleigh distribution, in the vrx-array library beside
! libvrx (symbol version VRX_ARRAY_1.1). Compile this file with your program and link
! both:
!
!     gfortran prog.f90 vrx_rayleigh_distribution.f90 -lvrx-array -lvrx
!
! With t = x**2 / (2 * sigma**2):
!     vrx_cdf_rayleigh_P(x, sigma)      = 1 - exp(-t), Pr(X <= x)
!     vrx_cdf_rayleigh_Q(x, sigma)      = exp(-t),     Pr(X > x)
!     vrx_cdf_rayleigh_P_log(x, sigma)  = log(1 - exp(-t))
!     vrx_cdf_rayleigh_Q_log(x, sigma)  = -t
!     vrx_pdf_rayleigh(x, sigma)        = x / sigma**2 * exp(-t), the density
!     vrx_pdf_rayleigh_log(x, sigma)    = its logarithm
! each within 3 ulps of the exact value, elemental, with the bits of the C
! function, the same on every platform: x <= 0 gives 0, 1, -Inf, 0, 0 and
! -Inf, x = +Inf gives 1, 0, 0, -Inf, 0 and -Inf, NaN gives NaN. The array
! routines _array and _array_float take counts and steps as those of
! vrx_cdf_rayleigh do.
module vrx_rayleigh_distribution
  use, intrinsic :: iso_c_binding, only: c_double, c_float, c_intptr_t
  implicit none
  private
  public :: vrx_cdf_rayleigh_P, vrx_cdf_rayleigh_P_c, vrx_cdf_rayleigh_P_array, vrx_cdf_rayleigh_P_array_float
  public :: vrx_cdf_rayleigh_Q, vrx_cdf_rayleigh_Q_c, vrx_cdf_rayleigh_Q_array, vrx_cdf_rayleigh_Q_array_float
  public :: vrx_cdf_rayleigh_P_log, vrx_cdf_rayleigh_P_log_c, vrx_cdf_rayleigh_P_log_array, vrx_cdf_rayleigh_P_log_array_float
  public :: vrx_cdf_rayleigh_Q_log, vrx_cdf_rayleigh_Q_log_c, vrx_cdf_rayleigh_Q_log_array, vrx_cdf_rayleigh_Q_log_array_float
  public :: vrx_pdf_rayleigh, vrx_pdf_rayleigh_c, vrx_pdf_rayleigh_array, vrx_pdf_rayleigh_array_float
  public :: vrx_pdf_rayleigh_log, vrx_pdf_rayleigh_log_c, vrx_pdf_rayleigh_log_array, vrx_pdf_rayleigh_log_array_float

  interface
    ! The companion library's scalar functions, by value.
    pure function vrx_cdf_rayleigh_P_c(x, sigma) result(y) &
        bind(C, name="vrx_cdf_rayleigh_P")
      import :: c_double
      real(c_double), value, intent(in) :: x, sigma
      real(c_double) :: y
    end function vrx_cdf_rayleigh_P_c

    pure function vrx_cdf_rayleigh_Q_c(x, sigma) result(y) &
        bind(C, name="vrx_cdf_rayleigh_Q")
      import :: c_double
      real(c_double), value, intent(in) :: x, sigma
      real(c_double) :: y
    end function vrx_cdf_rayleigh_Q_c

    pure function vrx_cdf_rayleigh_P_log_c(x, sigma) result(y) &
        bind(C, name="vrx_cdf_rayleigh_P_log")
      import :: c_double
      real(c_double), value, intent(in) :: x, sigma
      real(c_double) :: y
    end function vrx_cdf_rayleigh_P_log_c

    pure function vrx_cdf_rayleigh_Q_log_c(x, sigma) result(y) &
        bind(C, name="vrx_cdf_rayleigh_Q_log")
      import :: c_double
      real(c_double), value, intent(in) :: x, sigma
      real(c_double) :: y
    end function vrx_cdf_rayleigh_Q_log_c

    pure function vrx_pdf_rayleigh_c(x, sigma) result(y) &
        bind(C, name="vrx_pdf_rayleigh")
      import :: c_double
      real(c_double), value, intent(in) :: x, sigma
      real(c_double) :: y
    end function vrx_pdf_rayleigh_c

    pure function vrx_pdf_rayleigh_log_c(x, sigma) result(y) &
        bind(C, name="vrx_pdf_rayleigh_log")
      import :: c_double
      real(c_double), value, intent(in) :: x, sigma
      real(c_double) :: y
    end function vrx_pdf_rayleigh_log_c

    ! The array routines; counts and steps are C's ptrdiff_t (as intptr_t).
    pure subroutine vrx_cdf_rayleigh_P_array(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_P_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_double), intent(in) :: x(*), sigma(*)
      real(c_double), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_P_array

    pure subroutine vrx_cdf_rayleigh_P_array_float(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_P_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_float), intent(in) :: x(*), sigma(*)
      real(c_float), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_P_array_float

    pure subroutine vrx_cdf_rayleigh_Q_array(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_Q_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_double), intent(in) :: x(*), sigma(*)
      real(c_double), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_Q_array

    pure subroutine vrx_cdf_rayleigh_Q_array_float(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_Q_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_float), intent(in) :: x(*), sigma(*)
      real(c_float), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_Q_array_float

    pure subroutine vrx_cdf_rayleigh_P_log_array(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_P_log_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_double), intent(in) :: x(*), sigma(*)
      real(c_double), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_P_log_array

    pure subroutine vrx_cdf_rayleigh_P_log_array_float(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_P_log_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_float), intent(in) :: x(*), sigma(*)
      real(c_float), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_P_log_array_float

    pure subroutine vrx_cdf_rayleigh_Q_log_array(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_Q_log_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_double), intent(in) :: x(*), sigma(*)
      real(c_double), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_Q_log_array

    pure subroutine vrx_cdf_rayleigh_Q_log_array_float(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_cdf_rayleigh_Q_log_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_float), intent(in) :: x(*), sigma(*)
      real(c_float), intent(inout) :: y(*)
    end subroutine vrx_cdf_rayleigh_Q_log_array_float

    pure subroutine vrx_pdf_rayleigh_array(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_pdf_rayleigh_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_double), intent(in) :: x(*), sigma(*)
      real(c_double), intent(inout) :: y(*)
    end subroutine vrx_pdf_rayleigh_array

    pure subroutine vrx_pdf_rayleigh_array_float(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_pdf_rayleigh_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_float), intent(in) :: x(*), sigma(*)
      real(c_float), intent(inout) :: y(*)
    end subroutine vrx_pdf_rayleigh_array_float

    pure subroutine vrx_pdf_rayleigh_log_array(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_pdf_rayleigh_log_array")
      import :: c_double, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_double), intent(in) :: x(*), sigma(*)
      real(c_double), intent(inout) :: y(*)
    end subroutine vrx_pdf_rayleigh_log_array

    pure subroutine vrx_pdf_rayleigh_log_array_float(n, x, xs, sigma, ss, y, ys) &
        bind(C, name="vrx_pdf_rayleigh_log_array_float")
      import :: c_float, c_intptr_t
      integer(c_intptr_t), value, intent(in) :: n, xs, ss, ys
      real(c_float), intent(in) :: x(*), sigma(*)
      real(c_float), intent(inout) :: y(*)
    end subroutine vrx_pdf_rayleigh_log_array_float
  end interface

contains

  elemental function vrx_cdf_rayleigh_P(x, sigma) result(y)
    real(c_double), intent(in) :: x, sigma
    real(c_double) :: y
    y = vrx_cdf_rayleigh_P_c(x, sigma)
  end function vrx_cdf_rayleigh_P

  elemental function vrx_cdf_rayleigh_Q(x, sigma) result(y)
    real(c_double), intent(in) :: x, sigma
    real(c_double) :: y
    y = vrx_cdf_rayleigh_Q_c(x, sigma)
  end function vrx_cdf_rayleigh_Q

  elemental function vrx_cdf_rayleigh_P_log(x, sigma) result(y)
    real(c_double), intent(in) :: x, sigma
    real(c_double) :: y
    y = vrx_cdf_rayleigh_P_log_c(x, sigma)
  end function vrx_cdf_rayleigh_P_log

  elemental function vrx_cdf_rayleigh_Q_log(x, sigma) result(y)
    real(c_double), intent(in) :: x, sigma
    real(c_double) :: y
    y = vrx_cdf_rayleigh_Q_log_c(x, sigma)
  end function vrx_cdf_rayleigh_Q_log

  elemental function vrx_pdf_rayleigh(x, sigma) result(y)
    real(c_double), intent(in) :: x, sigma
    real(c_double) :: y
    y = vrx_pdf_rayleigh_c(x, sigma)
  end function vrx_pdf_rayleigh

  elemental function vrx_pdf_rayleigh_log(x, sigma) result(y)
    real(c_double), intent(in) :: x, sigma
    real(c_double) :: y
    y = vrx_pdf_rayleigh_log_c(x, sigma)
  end function vrx_pdf_rayleigh_log

end module vrx_rayleigh_distribution
