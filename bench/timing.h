/* SPDX-License-Identifier: MIT */
/*
 * What the C timing programs (c_call.c, c_array.c) share: the clock, the
 * median of the rounds, and their inputs, the same uniform probabilities on
 * (0, 1) from a fixed xorshift64 sequence with sigma = 2.
 */
#ifndef VRX_BENCH_TIMING_H
#define VRX_BENCH_TIMING_H

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <time.h>

static double vrx_bench_now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

static int vrx_bench_compare(const void* a, const void* b) {
  const double x = *(const double*)a;
  const double y = *(const double*)b;
  return (x > y) - (x < y);
}

/* The median of the COUNT rounds in V, which it sorts. */
static double vrx_bench_median(double* v, int count) {
  qsort(v, (size_t)count, sizeof v[0], vrx_bench_compare);
  return v[count / 2];
}

/* u[i] uniform on (0, 1) and s[i] = 2 for i < n. */
static void vrx_bench_inputs(double* u, double* s, ptrdiff_t n) {
  uint64_t state = 88172645463325252u;
  ptrdiff_t i = 0;
  for (i = 0; i < n; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    u[i] = ((double)(state >> 11) + 0.5) * 0x1p-53;
    s[i] = 2.0;
  }
}

#endif /* VRX_BENCH_TIMING_H */
