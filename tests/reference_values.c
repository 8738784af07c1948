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
 * With --log, the table of log-probability cases that every package checks
 * bit for bit (tests/data/logp-values.txt): "lp sigma Pinv_log Qinv_log",
 * for lp at every decade from -1e-300 to -1e300 (1 and 3 times each), dense
 * about each value where the evaluation switches branch, deep in the tail
 * and at the boundaries, each with a sigma of the list in turn from the
 * least subnormal to DBL_MAX, and the boundaries and lp > 0 with every
 * sigma. The inputs are made by exact steps (strtod rounds correctly, the
 * neighbours are bit steps), so that every C library writes the same table.
 *
 * With --distribution REFERENCE, the table of the distribution functions
 * that every package checks bit for bit (tests/data/distribution-values.txt):
 * "x sigma P Q P_log Q_log pdf pdf_log" for the inputs of REFERENCE
 * (tools/gen_reference --distribution), and the boundaries: x of each sign
 * at 0, 1, inf and NaN with sigma of each sign at 0, 1, inf and NaN.
 *
 *   reference_values COUNT > file
 *   reference_values --log > file
 *   reference_values --distribution tests/data/distribution-reference.txt > file
 */
#include "rayleigh_kernels.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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

static double from_bits(uint64_t u) {
  union {
    double d;
    uint64_t u;
  } v;
  v.u = u;
  return v.d;
}

static void log_row(double lp, double sigma) {
  printf("%016llx %016llx %016llx %016llx\n", (unsigned long long)bits(lp),
         (unsigned long long)bits(sigma),
         (unsigned long long)bits(vrx_cdf_rayleigh_Pinv_log_one(lp, sigma)),
         (unsigned long long)bits(vrx_cdf_rayleigh_Qinv_log_one(lp, sigma)));
}

/* Every 1/20 from -707 to -711, across the end of the vectorized range
 * (-708), log(2^-1022) and the deep tail's start below it, the sigmas
 * taken in turn from ROW on. */
static void log_deep_start(size_t row, const double* sigmas, size_t ns) {
  int k = 0;
  for (k = 0; k <= 80; ++k) {
    log_row(-707.0 - 0.05 * (double)k, sigmas[(row + (size_t)k) % ns]);
  }
}

static void log_table(void) {
  /* Where the evaluation switches: ln2 at the high-word test and itself,
   * ln2/2 (e^x - 1's reduction), 2^-54 (its tiny arguments), 708 (the
   * vectorized range), log(2^-1022) (e^lp subnormal below), 2^-1022 (lp
   * subnormal) and 2920 (the deep tail's floor). */
  static const double switches[] = {0x1.62e42p-1, 0x1.62e42fefa39efp-1, 0x1.62e42p-2, 0x1p-54,
                                    708.0,        0x1.6232bdd7abcd2p+9, 0x1p-1022,    2920.0};
  static const double sigmas[] = {0x1p-1074,
                                  0x1p-1060,
                                  0x1.7p-1030,
                                  0x1p-1022,
                                  0x1.2p-997,
                                  1e-10,
                                  0.5,
                                  1.0,
                                  -1.0,
                                  3.0,
                                  1e10,
                                  1e300,
                                  0x1p1023,
                                  0x1.fffffffffffffp+1023,
                                  -0x1.fffffffffffffp+1023};
  static const double every[] = {0.0,       -0.0,     -HUGE_VAL,  1.0,
                                 0x1p-1074, HUGE_VAL, -0x1p-1074, -0x1.fffffffffffffp+1023};
  const size_t ns = sizeof sigmas / sizeof *sigmas;
  size_t row = 0;
  size_t i = 0;
  size_t j = 0;
  int k = 0;
  char text[16];
  for (k = -300; k <= 300; ++k) {
    int m = 0;
    for (m = 1; m <= 3; m += 2) {
      /* Bounded by the buffer's size.
       * NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.DeprecatedOrUnsafeBufferHandling) */
      snprintf(text, sizeof text, "-%de%d", m, k);
      log_row(strtod(text, NULL), sigmas[row++ % ns]);
    }
  }
  for (i = 0; i < sizeof switches / sizeof *switches; ++i) {
    for (k = -8; k <= 8; ++k) {
      log_row(-from_bits(bits(switches[i]) + (uint64_t)(int64_t)k), sigmas[row++ % ns]);
    }
  }
  for (k = 700; k <= 3000; k += 23) {
    log_row(-(double)k - 0.375, sigmas[row++ % ns]);
  }
  log_deep_start(row, sigmas, ns);
  for (i = 0; i < sizeof every / sizeof *every; ++i) {
    for (j = 0; j < ns; ++j) {
      log_row(every[i], sigmas[j]);
    }
  }
  log_row(-1.0, 0.0);
  log_row(-1.0, -0.0);
  log_row(-1.0, HUGE_VAL);
  log_row(-1.0, nan(""));
  log_row(nan(""), 1.0);
}

static void distribution_row(double x, double sigma) {
  printf("%016llx %016llx %016llx %016llx %016llx %016llx %016llx %016llx\n",
         (unsigned long long)bits(x), (unsigned long long)bits(sigma),
         (unsigned long long)bits(vrx_cdf_rayleigh_P_one(x, sigma)),
         (unsigned long long)bits(vrx_cdf_rayleigh_Q_one(x, sigma)),
         (unsigned long long)bits(vrx_cdf_rayleigh_P_log_one(x, sigma)),
         (unsigned long long)bits(vrx_cdf_rayleigh_Q_log_one(x, sigma)),
         (unsigned long long)bits(vrx_pdf_rayleigh_one(x, sigma)),
         (unsigned long long)bits(vrx_pdf_rayleigh_log_one(x, sigma)));
}

static int distribution_table(const char* reference) {
  static const double edges[] = {0.0, 1.0, HUGE_VAL};
  char line[512];
  size_t i = 0;
  size_t j = 0;
  FILE* in = fopen(reference, "r");
  if (in == NULL) {
    perror(reference);
    return 1;
  }
  printf(
      "# x sigma P Q P_log Q_log pdf pdf_log, binary64 bits, written by reference_values "
      "--distribution\n");
  while (fgets(line, sizeof line, in) != NULL) {
    char* at = line;
    double x = 0;
    if (line[0] == '#') {
      continue;
    }
    x = strtod(at, &at);
    distribution_row(x, strtod(at, &at));
  }
  fclose(in);
  for (i = 0; i < 4; ++i) {
    for (j = 0; j < 4; ++j) {
      const double x = i < 3 ? edges[i] : nan("");
      const double sigma = j < 3 ? edges[j] : nan("");
      distribution_row(x, sigma);
      distribution_row(-x, sigma);
      distribution_row(x, -sigma);
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  static const double special[] = {0.0, -0.0, 1.0, 1.5, -0.25, 1e-300};
  long count = 0;
  if (argc > 1 && strcmp(argv[1], "--log") == 0) {
    log_table();
    return 0;
  }
  if (argc > 2 && strcmp(argv[1], "--distribution") == 0) {
    return distribution_table(argv[2]);
  }
  count = argc > 1 ? strtol(argv[1], NULL, 10) : 100000;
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
