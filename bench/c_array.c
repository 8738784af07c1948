/* SPDX-License-Identifier: MIT */
/*
 * The companion library's array functions against the plain C loop over the
 * exported function, x[i] = f(u[i], s[i * ss]), in one process: 10^6 and
 * 10^7 uniform probabilities, one sigma (2) and an array of them, each in
 * rounds of passes after an untimed one, the two interleaved, the median
 * round's ns per element. LEVEL (avx512, avx2 or baseline) is the level the
 * array functions are capped at (VRX_ISA); a level the CPU lacks prints
 * nothing. Appends one record per line, as tools/performance_tables.py
 * reads them, to RECORDS.
 *
 *   VRX_ISA=LEVEL c_array LEVEL RECORDS
 */
#include <vrx/cdf_rayleigh.h>
#include <vrx/cdf_rayleigh_array.h>

#include "timing.h"

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kRounds = 7 };

typedef void (*Array)(ptrdiff_t, const double*, ptrdiff_t, const double*, ptrdiff_t, double*,
                      ptrdiff_t);
typedef double (*Scalar)(double, double);

/* One round of PASSES calls of the array function, or of the loop if ARRAY is NULL. */
static double round_ns(Array array, Scalar f, const double* u, const double* s, ptrdiff_t ss,
                       double* x, ptrdiff_t n, int passes) {
  const double start = vrx_bench_now();
  int pass = 0;
  for (pass = 0; pass < passes; ++pass) {
    if (array != NULL) {
      array(n, u, 1, s, ss, x, 1);
    } else {
      ptrdiff_t i = 0;
      for (i = 0; i < n; ++i) {
        x[i] = f(u[i], s[i * ss]);
      }
    }
  }
  return (vrx_bench_now() - start) / ((double)passes * (double)n) * 1e9;
}

/* The level's name where the CPU has it, else NULL. */
static const char* level_name(const char* level) {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (strcmp(level, "avx512") == 0) {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") ? "AVX-512"
                                                                                   : NULL;
  }
  if (strcmp(level, "avx2") == 0) {
    return __builtin_cpu_supports("avx2") ? "AVX2" : NULL;
  }
  return strcmp(level, "baseline") == 0 ? "SSE2" : NULL;
#else
  return strcmp(level, "baseline") == 0 ? "baseline" : NULL;
#endif
}

int main(int argc, char** argv) {
  static const struct {
    const char* tail;
    Array array;
    Scalar f;
  } kTails[] = {{"Pinv", vrx_cdf_rayleigh_Pinv_array, vrx_cdf_rayleigh_Pinv},
                {"Qinv", vrx_cdf_rayleigh_Qinv_array, vrx_cdf_rayleigh_Qinv}};
  const char* name = argc == 3 ? level_name(argv[1]) : NULL;
  FILE* out = NULL;
  const ptrdiff_t most = 10000000;
  double* u = malloc((size_t)most * sizeof *u);
  double* s = malloc((size_t)most * sizeof *s);
  double* x = malloc((size_t)most * sizeof *x);
  ptrdiff_t n = 0;
  if (name == NULL || u == NULL || s == NULL || x == NULL || (out = fopen(argv[2], "a")) == NULL) {
    free(x);
    free(s);
    free(u);
    return name == NULL && argc == 3 ? 0 : 1;
  }
  vrx_bench_inputs(u, s, most);
  for (n = 1000000; n <= most; n *= 10) {
    const int passes = n < most ? 10 : 2;
    size_t t = 0;
    for (t = 0; t < sizeof kTails / sizeof kTails[0]; ++t) {
      ptrdiff_t ss = 0;
      for (ss = 0; ss <= 1; ++ss) {
        double ours[kRounds];
        double loop[kRounds];
        int r = 0;
        (void)round_ns(kTails[t].array, NULL, u, s, ss, x, n, 1);
        (void)round_ns(NULL, kTails[t].f, u, s, ss, x, n, 1);
        for (r = 0; r < kRounds; ++r) {
          ours[r] = round_ns(kTails[t].array, NULL, u, s, ss, x, n, passes);
          loop[r] = round_ns(NULL, kTails[t].f, u, s, ss, x, n, passes);
        }
        fprintf(out,
                "{\"table\": \"loop\", \"front_end\": \"C\", \"elements\": %ld, \"call\": "
                "\"vrx_cdf_rayleigh_%s_array\", \"level\": \"%s\", \"sigma\": \"%s\", "
                "\"vrx\": %.3f, \"c_loop\": %.3f}\n",
                (long)n, kTails[t].tail, name, ss ? "array" : "one",
                vrx_bench_median(ours, kRounds), vrx_bench_median(loop, kRounds));
      }
    }
  }
  free(x);
  free(s);
  free(u);
  return fclose(out) != 0;
}
