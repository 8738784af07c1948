// SPDX-License-Identifier: MIT
// The public header as a C++ program of any dialect from C++98 on includes
// it, built with -pedantic and warnings as errors: the worked values of both
// functions, called through it.
#include <vrx/cdf_rayleigh.h>

#include <cstdio>

int main() {
  const double lower = vrx_cdf_rayleigh_Pinv(0.75, 2.0);
  const double upper = vrx_cdf_rayleigh_Qinv(0.25, 2.0);
  const bool right =
      lower > 3.3302184446 && lower < 3.3302184447 && upper > 3.3302184446 && upper < 3.3302184447;
  std::printf("C++ %ld: Pinv(0.75, 2) = %.17g, Qinv(0.25, 2) = %.17g\n",
              static_cast<long>(__cplusplus), lower, upper);
  return right ? 0 : 1;
}
