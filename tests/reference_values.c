/* SPDX-License-Identifier: MIT */
/*
 * Writes random inputs and the array kernels' results (the bits every
 * language package gives, on every platform), for the packages' bit-for-bit
 * checks and tests/data/kernel-values.txt: one line per input, "P sigma
 * Pinv Qinv" as the 16 hex digits of each binary64. Probabilities uniform
 * and log-uniform down to 2^-1074, sigmas of both signs over the exponent
 * range, and every 50th line
 * a boundary, an out-of-range or NaN probability, every 97th a huge sigma and
 * every 89th a subnormal one.
 *
 *   reference_values COUNT > file
 */
#include "rayleigh_kernels.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* xorshift64*: uniform on [0, 1) with 53 random bits. */
static double uniform(uint64_t* state) {
  *state ^= *state >> 12;
  *state ^= *state << 25;
  *state ^= *state >> 27;
  return (double)((*state * 0x2545F4914F6CDD1Du) >> 11) * 0x1p-53;
}

static uint64_t bits(double x) {
  union {
    double d;
    uint64_t u;
  } v;
  v.d = x;
  return v.u;
}

int main(int argc, char** argv) {
  static const double special[] = {0.0, -0.0, 1.0, 1.5, -0.25, 1e-300};
  const long count = argc > 1 ? strtol(argv[1], NULL, 10) : 100000;
  uint64_t state = 0x9E3779B97F4A7C15u;
  long i = 0;
  for (i = 0; i < count; ++i) {
    double p = i % 2 == 0 ? uniform(&state) : pow(2.0, -1074.0 * uniform(&state));
    double sigma =
        (uniform(&state) < 0.3 ? -1.0 : 1.0) * pow(2.0, 1900.0 * uniform(&state) - 950.0);
    if (i % 50 == 0) {
      p = i % 350 == 0 ? nan("") : special[(i / 50) % 6];
    }
    if (i % 97 == 0) {
      sigma = 1.7e308;
    }
    if (i % 89 == 0) {
      sigma = (i % 178 == 0 ? -1.0 : 1.0) * pow(2.0, -1022.0 - 52.0 * uniform(&state));
    }
    printf("%016llx %016llx %016llx %016llx\n", (unsigned long long)bits(p),
           (unsigned long long)bits(sigma),
           (unsigned long long)bits(vrx_cdf_rayleigh_Pinv_one(p, sigma)),
           (unsigned long long)bits(vrx_cdf_rayleigh_Qinv_one(p, sigma)));
  }
  return 0;
}
