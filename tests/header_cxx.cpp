// SPDX-License-Identifier: MIT
// The public headers as a C++ program of any dialect from C++98 on includes
// them, built with -pedantic and warnings as errors: the worked values of
// both functions, called through them, one by one and as arrays.
#include <vrx/cdf_rayleigh.h>
#include <vrx/cdf_rayleigh_array.h>

#include <cstdio>

static bool worked(double x) { return x > 3.3302184446 && x < 3.3302184447; }

int main() {
  const double lower = vrx_cdf_rayleigh_Pinv(0.75, 2.0);
  const double upper = vrx_cdf_rayleigh_Qinv(0.25, 2.0);
  const double p[2] = {0.75, 0.25};
  const double sigma = 2.0;
  double x[2] = {0.0, 0.0};
  vrx_cdf_rayleigh_Pinv_array(1, p, 1, &sigma, 0, x, 1);
  vrx_cdf_rayleigh_Qinv_array(1, p + 1, 1, &sigma, 0, x + 1, 1);
  std::printf("C++ %ld: Pinv(0.75, 2) = %.17g, Qinv(0.25, 2) = %.17g\n",
              static_cast<long>(__cplusplus), lower, upper);
  return worked(lower) && worked(upper) && worked(x[0]) && worked(x[1]) ? 0 : 1;
}
