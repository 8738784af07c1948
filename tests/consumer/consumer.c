/* SPDX-License-Identifier: MIT */
/* Built against an installed vrx, once with CMake and once with pkg-config. */
#include <vrx/cdf_rayleigh.h>

#include <math.h>
#include <stdio.h>

int main(void) {
  const double lower = vrx_cdf_rayleigh_Pinv(0.75, 2.0);
  const double upper = vrx_cdf_rayleigh_Qinv(0.25, 2.0);
  printf("Pinv(0.75, 2) = %.10f, Qinv(0.25, 2) = %.10f\n", lower, upper);
  return !(fabs(lower - 3.3302184446) < 1e-9 && fabs(upper - 3.3302184446) < 1e-9);
}
