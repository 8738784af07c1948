/* SPDX-License-Identifier: MIT */
/* Built against an installed vrx, once with CMake and once with pkg-config:
 * the two functions and the companion library's array forms. */
#include <vrx/cdf_rayleigh.h>
#include <vrx/cdf_rayleigh_array.h>

#include <math.h>
#include <stdio.h>

static int worked(double x) { return fabs(x - 3.3302184446) < 1e-9; }

int main(void) {
  const double lower = vrx_cdf_rayleigh_Pinv(0.75, 2.0);
  const double upper = vrx_cdf_rayleigh_Qinv(0.25, 2.0);
  const double p[2] = {0.75, 0.25};
  const double sigma = 2.0;
  double x[2] = {0.0, 0.0};
  vrx_cdf_rayleigh_Pinv_array(1, p, 1, &sigma, 0, x, 1);
  vrx_cdf_rayleigh_Qinv_array(1, p + 1, 1, &sigma, 0, x + 1, 1);
  printf("Pinv(0.75, 2) = %.10f, Qinv(0.25, 2) = %.10f, as arrays %.10f, %.10f\n", lower, upper,
         x[0], x[1]);
  return !(worked(lower) && worked(upper) && worked(x[0]) && worked(x[1]));
}
