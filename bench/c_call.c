/* SPDX-License-Identifier: MIT */
/*
 * The C call's cost per element, as the language packages' comparisons time
 * their functions: x[i] = f(u[i], 2) over 10^6 uniform probabilities, into an array
 * allocated once, in BLOCKS blocks of 10 passes (default 9); prints the
 * median block's ns per element for each function ("Pinv NS" and "Qinv NS").
 *
 *   c_call [BLOCKS]
 */
#include <vrx/cdf_rayleigh.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kCount = 1000000, kPasses = 10, kMaxBlocks = 99 };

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

static double time_per_element(double (*f)(double, double), const double* u, double* x, int count) {
  double blocks[kMaxBlocks];
  int b = 0;
  for (b = 0; b < count; ++b) {
    const double start = now();
    int pass = 0;
    for (pass = 0; pass < kPasses; ++pass) {
      int i = 0;
      for (i = 0; i < kCount; ++i) {
        x[i] = f(u[i], 2.0);
      }
    }
    blocks[b] = (now() - start) / ((double)kPasses * kCount) * 1e9;
  }
  qsort(blocks, (size_t)count, sizeof blocks[0], compare);
  return blocks[count / 2];
}

int main(int argc, char** argv) {
  const long requested = argc > 1 ? strtol(argv[1], NULL, 10) : 9;
  const int count = requested < 1 ? 1 : requested > kMaxBlocks ? kMaxBlocks : (int)requested;
  double* u = malloc(kCount * sizeof *u);
  double* x = malloc(kCount * sizeof *x);
  uint64_t s = 88172645463325252u;
  int i = 0;
  if (u == NULL || x == NULL) {
    free(x);
    free(u);
    return 1;
  }
  for (i = 0; i < kCount; ++i) { /* xorshift64: uniform on (0, 1) */
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    u[i] = ((double)(s >> 11) + 0.5) * 0x1p-53;
  }
  printf("Pinv %.3f\n", time_per_element(vrx_cdf_rayleigh_Pinv, u, x, count));
  printf("Qinv %.3f\n", time_per_element(vrx_cdf_rayleigh_Qinv, u, x, count));
  free(x);
  free(u);
  return 0;
}
