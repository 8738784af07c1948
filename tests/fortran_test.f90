! SPDX-License-Identifier: MIT
! The Fortran module against the library: the worked values, keyword calls,
! scalars and arrays, and the boundaries with exact bits; the companion
! library's array routines through the module's interfaces.
program fortran_test
  use, intrinsic :: iso_c_binding, only: c_double, c_float, c_int64_t, c_intptr_t
  use, intrinsic :: ieee_arithmetic, only: ieee_value, ieee_positive_inf, ieee_quiet_nan, ieee_is_nan
  use vrx_cdf_rayleigh
  use vrx_cdf_rayleigh_log
  use vrx_rayleigh_distribution
  implicit none
  integer :: failures = 0
  real(c_double) :: inf, nan, sigmas(6), p(4), x(4)
  real(c_float) :: pf(2), xf(2)
  include 'worked_values.inc'
  integer :: i

  inf = ieee_value(1.0_c_double, ieee_positive_inf)
  nan = ieee_value(1.0_c_double, ieee_quiet_nan)
  sigmas = [1.0_c_double, -1.0_c_double, 0.0_c_double, -0.0_c_double, inf, nan]

  ! The worked values of tests/data/worked-values.txt (worked_values.inc).
  do i = 1, worked_count
    if (worked_tail(i) == 'P') then
      call near('worked value, Pinv', vrx_cdf_rayleigh_Pinv(worked_p(i), worked_sigma(i)), worked_x(i), &
                worked_tolerance(i))
    else
      call near('worked value, Qinv', vrx_cdf_rayleigh_Qinv(worked_p(i), worked_sigma(i)), worked_x(i), &
                worked_tolerance(i))
    end if
  end do

  ! By keyword, in the other order: the dummies' names and their order in the
  ! interfaces are part of the module's interface.
  call near('Pinv(sigma=2, P=0.75)', vrx_cdf_rayleigh_Pinv(sigma=2.0_c_double, P=0.75_c_double), &
            3.33021844463_c_double)
  call near('Qinv(sigma=2, Q=0.25)', vrx_cdf_rayleigh_Qinv(sigma=2.0_c_double, Q=0.25_c_double), &
            3.33021844463_c_double)
  call near('Pinv_c(sigma=2, P=0.75)', vrx_cdf_rayleigh_Pinv_c(sigma=2.0_c_double, P=0.75_c_double), &
            3.33021844463_c_double)
  call near('Qinv_c(sigma=2, Q=0.25)', vrx_cdf_rayleigh_Qinv_c(sigma=2.0_c_double, Q=0.25_c_double), &
            3.33021844463_c_double)
  call near('Pinv_c(P=0.75, sigma=2)', vrx_cdf_rayleigh_Pinv_c(P=0.75_c_double, sigma=2.0_c_double), &
            3.33021844463_c_double)
  call near('Qinv_c(Q=0.25, sigma=2)', vrx_cdf_rayleigh_Qinv_c(Q=0.25_c_double, sigma=2.0_c_double), &
            3.33021844463_c_double)

  ! Elemental: an array of probabilities with one sigma, and array with array.
  p = [0.1_c_double, 0.5_c_double, 0.75_c_double, 0.9_c_double]
  x = vrx_cdf_rayleigh_Pinv(p, 2.0_c_double)
  do i = 1, size(p)
    call same('Pinv(array, 2)', x(i), vrx_cdf_rayleigh_Pinv_c(p(i), 2.0_c_double))
  end do
  x = vrx_cdf_rayleigh_Qinv(p, [1.0_c_double, 2.0_c_double, 3.0_c_double, 4.0_c_double])
  do i = 1, size(p)
    call same('Qinv(array, array)', x(i), vrx_cdf_rayleigh_Qinv_c(p(i), real(i, c_double)))
  end do

  ! The boundaries: +Inf and +0.0 (never -0.0) whatever sigma holds.
  do i = 1, size(sigmas)
    call same('Pinv(1, sigma)', vrx_cdf_rayleigh_Pinv(1.0_c_double, sigmas(i)), inf)
    call same('Pinv(0, sigma)', vrx_cdf_rayleigh_Pinv(0.0_c_double, sigmas(i)), 0.0_c_double)
    call same('Pinv(-0, sigma)', vrx_cdf_rayleigh_Pinv(-0.0_c_double, sigmas(i)), 0.0_c_double)
    call same('Qinv(0, sigma)', vrx_cdf_rayleigh_Qinv(0.0_c_double, sigmas(i)), inf)
    call same('Qinv(-0, sigma)', vrx_cdf_rayleigh_Qinv(-0.0_c_double, sigmas(i)), inf)
    call same('Qinv(1, sigma)', vrx_cdf_rayleigh_Qinv(1.0_c_double, sigmas(i)), 0.0_c_double)
  end do
  if (.not. all(ieee_is_nan(vrx_cdf_rayleigh_Pinv([1.5_c_double, -0.25_c_double, nan], 1.0_c_double)))) then
    print '(a)', 'Pinv outside [0, 1]: not NaN'
    failures = failures + 1
  end if

  ! The companion library's array routines: one sigma (step 0) over the
  ! probabilities, within the bound of the elemental functions, and the
  ! boundaries exact; the float forms likewise.
  p = [0.1_c_double, 0.5_c_double, 1.0_c_double, 0.0_c_double]
  call vrx_cdf_rayleigh_Pinv_array(4_c_intptr_t, p, 1_c_intptr_t, [2.0_c_double], 0_c_intptr_t, &
                                   x, 1_c_intptr_t)
  call near('Pinv_array(0.1, 2)', x(1), vrx_cdf_rayleigh_Pinv(0.1_c_double, 2.0_c_double))
  call near('Pinv_array(0.5, 2)', x(2), vrx_cdf_rayleigh_Pinv(0.5_c_double, 2.0_c_double))
  call same('Pinv_array(1, 2)', x(3), inf)
  call same('Pinv_array(0, 2)', x(4), 0.0_c_double)
  call vrx_cdf_rayleigh_Qinv_array(4_c_intptr_t, p, 1_c_intptr_t, [2.0_c_double], 0_c_intptr_t, &
                                   x, 1_c_intptr_t)
  call near('Qinv_array(0.1, 2)', x(1), vrx_cdf_rayleigh_Qinv(0.1_c_double, 2.0_c_double))
  call same('Qinv_array(1, 2)', x(3), 0.0_c_double)
  call same('Qinv_array(0, 2)', x(4), inf)
  pf = [0.25_c_float, 0.75_c_float]
  call vrx_cdf_rayleigh_Pinv_array_float(2_c_intptr_t, pf, 1_c_intptr_t, [2.0_c_float], &
                                         0_c_intptr_t, xf, 1_c_intptr_t)
  call near('Pinv_array_float(0.75, 2)', real(xf(2), c_double), 3.33021844463_c_double, 1e-6_c_double)
  call vrx_cdf_rayleigh_Qinv_array_float(2_c_intptr_t, pf, 1_c_intptr_t, [2.0_c_float], &
                                         0_c_intptr_t, xf, 1_c_intptr_t)
  call near('Qinv_array_float(0.25, 2)', real(xf(1), c_double), 3.33021844463_c_double, 1e-6_c_double)

  ! The log-probability quantiles (module vrx_cdf_rayleigh_log): elemental,
  ! the boundaries exact, and the array routine as the elemental function.
  call near('Pinv_log(log(0.75), 2)', vrx_cdf_rayleigh_Pinv_log(log(0.75_c_double), 2.0_c_double), &
            3.33021844463_c_double)
  call near('Qinv_log(-1000, 1)', vrx_cdf_rayleigh_Qinv_log(-1000.0_c_double, 1.0_c_double), &
            44.721359549995796_c_double)
  do i = 1, size(sigmas)
    call same('Pinv_log(0, sigma)', vrx_cdf_rayleigh_Pinv_log(0.0_c_double, sigmas(i)), inf)
    call same('Pinv_log(-inf, sigma)', vrx_cdf_rayleigh_Pinv_log(-inf, sigmas(i)), 0.0_c_double)
    call same('Qinv_log(0, sigma)', vrx_cdf_rayleigh_Qinv_log(0.0_c_double, sigmas(i)), 0.0_c_double)
    call same('Qinv_log(-inf, sigma)', vrx_cdf_rayleigh_Qinv_log(-inf, sigmas(i)), inf)
  end do
  p = [-1000.0_c_double, -1.0_c_double, -1e-300_c_double, 0.0_c_double]
  call vrx_cdf_rayleigh_Pinv_log_array(4_c_intptr_t, p, 1_c_intptr_t, [3.0_c_double], &
                                       0_c_intptr_t, x, 1_c_intptr_t)
  do i = 1, size(p)
    call same('Pinv_log_array', x(i), vrx_cdf_rayleigh_Pinv_log(p(i), 3.0_c_double))
  end do

  ! The distribution functions (module vrx_rayleigh_distribution): elemental,
  ! by keyword, the boundaries with exact bits, and the array routines.
  call near('Q(x=7.433844377699677, sigma=1)', vrx_cdf_rayleigh_Q(sigma=1.0_c_double, &
            x=7.433844377699677_c_double), 1.0e-12_c_double, 1.0e-13_c_double)
  call near('Q_log(40, 1)', vrx_cdf_rayleigh_Q_log(40.0_c_double, 1.0_c_double), -800.0_c_double)
  call near('pdf(1, 1)', vrx_pdf_rayleigh(1.0_c_double, 1.0_c_double), exp(-0.5_c_double))
  call near('P_log(10, 1)', vrx_cdf_rayleigh_P_log(10.0_c_double, 1.0_c_double), -exp(-50.0_c_double))
  do i = 1, 6
    call same('P(0, sigma)', vrx_cdf_rayleigh_P(0.0_c_double, sigmas(i)), 0.0_c_double)
    call same('Q(inf, sigma)', vrx_cdf_rayleigh_Q(inf, sigmas(i)), 0.0_c_double)
    call same('pdf_log(-1, sigma)', vrx_pdf_rayleigh_log(-1.0_c_double, sigmas(i)), -inf)
    call same('Q_log(0, sigma)', vrx_cdf_rayleigh_Q_log(0.0_c_double, sigmas(i)), 0.0_c_double)
  end do
  p = [0.5_c_double, 1.0_c_double, 2.0_c_double, 30.0_c_double]
  x = vrx_pdf_rayleigh(p, 2.0_c_double)  ! elemental over an array
  call vrx_pdf_rayleigh_array(4_c_intptr_t, p, 1_c_intptr_t, [2.0_c_double], 0_c_intptr_t, x, &
                              1_c_intptr_t)
  do i = 1, 4
    call same('pdf_array', x(i), vrx_pdf_rayleigh(p(i), 2.0_c_double))
  end do
  pf = [0.5_c_float, 3.0_c_float]
  call vrx_cdf_rayleigh_Q_array_float(2_c_intptr_t, pf, 1_c_intptr_t, [1.0_c_float], 0_c_intptr_t, &
                                      xf, 1_c_intptr_t)
  do i = 1, 2  ! the double result, rounded once
    call same('Q_array_float', real(xf(i), c_double), &
              real(real(vrx_cdf_rayleigh_Q(real(pf(i), c_double), 1.0_c_double), c_float), c_double))
  end do

  if (failures /= 0) error stop 1
  print '(a)', 'Fortran module: ok'

contains

  subroutine near(what, got, expected, tolerance)
    character(*), intent(in) :: what
    real(c_double), intent(in) :: got, expected
    real(c_double), intent(in), optional :: tolerance
    real(c_double) :: within
    within = 1e-10_c_double
    if (present(tolerance)) within = tolerance
    ! Written so that a NaN fails too.
    if (.not. (abs(got - expected) <= within * abs(expected))) then
      print '(a, 2es25.16)', what, got, expected
      failures = failures + 1
    end if
  end subroutine near

  subroutine same(what, got, expected)
    character(*), intent(in) :: what
    real(c_double), intent(in) :: got, expected
    if (transfer(got, 0_c_int64_t) /= transfer(expected, 0_c_int64_t)) then
      print '(a, 2z17)', what, transfer(got, 0_c_int64_t), transfer(expected, 0_c_int64_t)
      failures = failures + 1
    end if
  end subroutine same

end program fortran_test
