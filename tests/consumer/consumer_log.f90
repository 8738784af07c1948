! SPDX-License-Identifier: MIT
! A Fortran program of the companion library alone (the log-probability
! quantiles), linked --as-needed: it starts with its own run path only.
program consumer_log
  use, intrinsic :: iso_c_binding, only: c_double
  use vrx_cdf_rayleigh_log
  implicit none
  real(c_double) :: x
  x = vrx_cdf_rayleigh_Qinv_log(log(0.25_c_double), 2.0_c_double)
  print '(a, f14.10)', 'Fortran, companion library alone: ', x
  if (abs(x - 3.3302184446_c_double) > 1e-9_c_double) error stop 1
end program consumer_log
