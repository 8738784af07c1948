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

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kPasses = 10, kMaxBlocks = 99 };

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

static int compare(const void* a, const void* b) {
  const double x = *(const double*)a;
  const double y = *(const double*)b;
  return (x > y) - (x < y);
}

static double time_per_element(double (*f)(double, double), const double* u, const double* s,
                               long ss, double* x, long n, int count) {
  double blocks[kMaxBlocks];
  int b = 0;
  for (b = 0; b < count; ++b) {
    const double start = now();
    int pass = 0;
    for (pass = 0; pass < kPasses; ++pass) {
      long i = 0;
      for (i = 0; i < n; ++i) {
        x[i] = f(u[i], s[i * ss]);
      }
    }
    blocks[b] = (now() - start) / ((double)kPasses * (double)n) * 1e9;
  }
  qsort(blocks, (size_t)count, sizeof blocks[0], compare);
  return blocks[count / 2];
}

int main(int argc, char** argv) {
  const long requested = argc > 1 ? strtol(argv[1], NULL, 10) : 9;
  const int count = requested < 1 ? 1 : requested > kMaxBlocks ? kMaxBlocks : (int)requested;
  const long n = argc > 2 && strtol(argv[2], NULL, 10) > 0 ? strtol(argv[2], NULL, 10) : 1000000;
  double* u = malloc((size_t)n * sizeof *u);
  double* s = malloc((size_t)n * sizeof *s);
  double* x = malloc((size_t)n * sizeof *x);
  uint64_t state = 88172645463325252u;
  long i = 0;
  if (u == NULL || s == NULL || x == NULL) {
    free(x);
    free(s);
    free(u);
    return 1;
  }
  for (i = 0; i < n; ++i) { /* xorshift64: uniform on (0, 1) */
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    u[i] = ((double)(state >> 11) + 0.5) * 0x1p-53;
    s[i] = 2.0;
  }
  printf("Pinv %.3f\n", time_per_element(vrx_cdf_rayleigh_Pinv, u, s, 0, x, n, count));
  printf("Qinv %.3f\n", time_per_element(vrx_cdf_rayleigh_Qinv, u, s, 0, x, n, count));
  printf("Pinv_array %.3f\n", time_per_element(vrx_cdf_rayleigh_Pinv, u, s, 1, x, n, count));
  printf("Qinv_array %.3f\n", time_per_element(vrx_cdf_rayleigh_Qinv, u, s, 1, x, n, count));
  free(x);
  free(s);
  free(u);
  return 0;
}
