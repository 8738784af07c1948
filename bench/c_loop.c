/* SPDX-License-Identifier: MIT */
/* The plain C loop of c_loop.h. */
#include "c_loop.h"

#include <vrx/cdf_rayleigh.h>

void vrx_bench_c_loop(int tail, ptrdiff_t n, const double* p, const double* sigma, ptrdiff_t ss,
                      double* x) {
  double (*const f)(double, double) = tail == 'P' ? vrx_cdf_rayleigh_Pinv : vrx_cdf_rayleigh_Qinv;
  ptrdiff_t i = 0;
  for (i = 0; i < n; ++i) {
    x[i] = f(p[i], sigma[i * ss]);
  }
}
