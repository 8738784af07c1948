/* SPDX-License-Identifier: MIT */
/* Built against an installed vrx, calling the companion library alone, so
 * that a linker with --as-needed drops libvrx from the program, which must
 * still start with nothing but its own run path: libvrx-array finds libvrx
 * through its own. */
#include <vrx/cdf_rayleigh_array.h>
#include <vrx/cdf_rayleigh_log.h>

#include <math.h>
#include <stdio.h>

int main(void) {
  const double q = 0.25;
  const double sigma = 2.0;
  double x = 0.0;
  const double from_log = vrx_cdf_rayleigh_Qinv_log(log(0.25), 2.0);
  vrx_cdf_rayleigh_Qinv_array(1, &q, 1, &sigma, 0, &x, 1);
  printf("companion library alone: Qinv_array %.10f, Qinv_log %.10f\n", x, from_log);
  return !(fabs(x - 3.3302184446) < 1e-9 && fabs(from_log - 3.3302184446) < 1e-9);
}
