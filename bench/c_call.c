/* SPDX-License-Identifier: MIT */
/*
 * The C call's cost per element, as the language packages' comparisons time
 * their functions: x[i] = f(u[i], 2) over N uniform probabilities (default
 * 10^6), into an array allocated once, in BLOCKS blocks of 10 passes
 * (default 9); prints the median block's ns per element for each function
 * ("Pinv NS" and "Qinv NS"), then the same with an array of sigmas, x[i] =
 * f(u[i], s[i]) ("Pinv_array NS" and "Qinv_array NS").
 *
 *   c_call [BLOCKS [N]]
 */
#include <vrx/cdf_rayleigh.h>

#include "timing.h"

#include <stdio.h>
#include <stdlib.h>

enum { kPasses = 10, kMaxBlocks = 99 };

static double time_per_element(double (*f)(double, double), const double* u, const double* s,
                               long ss, double* x, long n, int count) {
  double blocks[kMaxBlocks];
  int b = 0;
  for (b = 0; b < count; ++b) {
    const double start = vrx_bench_now();
    int pass = 0;
    for (pass = 0; pass < kPasses; ++pass) {
      long i = 0;
      for (i = 0; i < n; ++i) {
        x[i] = f(u[i], s[i * ss]);
      }
    }
    blocks[b] = (vrx_bench_now() - start) / ((double)kPasses * (double)n) * 1e9;
  }
  return vrx_bench_median(blocks, count);
}

int main(int argc, char** argv) {
  const long requested = argc > 1 ? strtol(argv[1], NULL, 10) : 9;
  const int count = requested < 1 ? 1 : requested > kMaxBlocks ? kMaxBlocks : (int)requested;
  const long n = argc > 2 && strtol(argv[2], NULL, 10) > 0 ? strtol(argv[2], NULL, 10) : 1000000;
  double* u = malloc((size_t)n * sizeof *u);
  double* s = malloc((size_t)n * sizeof *s);
  double* x = malloc((size_t)n * sizeof *x);
  if (u == NULL || s == NULL || x == NULL) {
    free(x);
    free(s);
    free(u);
    return 1;
  }
  vrx_bench_inputs(u, s, n);
  printf("Pinv %.3f\n", time_per_element(vrx_cdf_rayleigh_Pinv, u, s, 0, x, n, count));
  printf("Qinv %.3f\n", time_per_element(vrx_cdf_rayleigh_Qinv, u, s, 0, x, n, count));
  printf("Pinv_array %.3f\n", time_per_element(vrx_cdf_rayleigh_Pinv, u, s, 1, x, n, count));
  printf("Qinv_array %.3f\n", time_per_element(vrx_cdf_rayleigh_Qinv, u, s, 1, x, n, count));
  free(x);
  free(s);
  free(u);
  return 0;
}
