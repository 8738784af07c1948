/* SPDX-License-Identifier: MIT */
/*
 * The companion library as its users link it (vrx/cdf_rayleigh_array.h,
 * vrx/cdf_rayleigh_log.h, -lvrx-array): the whole of tests/data/kernel-values.txt
 * and of logp-values.txt in one call of each tail, forwards, backwards (step
 * -1) and in place, with the tables' bits; the float forms give the double
 * forms' results rounded to float; the scalar log-probability functions
 * give each row's bits.
 *
 *   vrx_array_test KERNEL_VALUES LOGP_VALUES
 */
#include <vrx/cdf_rayleigh_array.h>
#include <vrx/cdf_rayleigh_log.h>

#include "table.h"

#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define ROWS 4096

/* The table and the results: one program's state.
 * NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables) */
static double P[ROWS];
static double S[ROWS];
static double want[2][ROWS];
static double got[ROWS];
static float pf[ROWS];
static float sf[ROWS];
static float xf[ROWS];
static double xd[ROWS];
static int failures = 0;
/* NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables) */

static uint64_t bits(double x) {
  uint64_t u = 0;
  memcpy(&u, &x, sizeof u);
  return u;
}

/* The same bits, or NaN for NaN; 32-bit x87 may differ by 2 ulps, as the
 * header says (neighbouring doubles of one sign differ by 1 in their bits). */
static int same(double a, double b) {
  const uint64_t u = bits(a);
  const uint64_t v = bits(b);
  if (u == v || (a != a && b != b)) {
    return 1;
  }
  return FLT_EVAL_METHOD == 2 && (u >> 63) == (v >> 63) && (u > v ? u - v : v - u) <= 2;
}

static void compare(const char* what, ptrdiff_t n, const double* x, ptrdiff_t step,
                    const double* expected) {
  ptrdiff_t i = 0;
  for (i = 0; i < n; ++i) {
    const double value = x[step > 0 ? i : n - 1 - i];
    if (!same(value, expected[i])) {
      fprintf(stderr, "%s: element %ld of (%a, %a) is %a, not %a\n", what, (long)i, P[i], S[i],
              value, expected[i]);
      ++failures;
    }
  }
}

typedef void (*kernel)(ptrdiff_t, const double*, ptrdiff_t, const double*, ptrdiff_t, double*,
                       ptrdiff_t);
typedef void (*kernel_float)(ptrdiff_t, const float*, ptrdiff_t, const float*, ptrdiff_t, float*,
                             ptrdiff_t);

/* The rows of a table of "input sigma lower upper" bits; their count. */
static ptrdiff_t read_table(const char* path) {
  double row[4];
  ptrdiff_t n = 0;
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    fprintf(stderr, "cannot read %s\n", path);
    return 0;
  }
  while (n < ROWS && vrx_read_bits_row(in, row)) {
    P[n] = row[0];
    S[n] = row[1];
    want[0][n] = row[2];
    want[1][n] = row[3];
    pf[n] = (float)P[n];
    sf[n] = (float)S[n];
    ++n;
  }
  fclose(in);
  return n;
}

/* The table's rows through both tails' kernels, as one call each. */
static void check(const char* path, ptrdiff_t min_rows, const kernel kernels[2],
                  const kernel_float floats[2], const char* const names[2]) {
  const ptrdiff_t n = read_table(path);
  ptrdiff_t i = 0;
  int t = 0;
  if (n < min_rows) {
    fprintf(stderr, "%s: %ld rows\n", path, (long)n);
    ++failures;
    return;
  }
  for (t = 0; t < 2; ++t) {
    kernels[t](n, P, 1, S, 1, got, 1);
    compare(names[t], n, got, 1, want[t]);
    /* Backwards: the last element first. */
    kernels[t](n, P + n - 1, -1, S + n - 1, -1, got + n - 1, -1);
    compare(names[t], n, got, 1, want[t]);
    /* In place over p. */
    memcpy(got, P, sizeof(double) * (size_t)n);
    kernels[t](n, got, 1, S, 1, got, 1);
    compare(names[t], n, got, 1, want[t]);

    floats[t](n, pf, 1, sf, 1, xf, 1);
    for (i = 0; i < n; ++i) {
      xd[i] = (double)pf[i];
      got[i] = (double)sf[i];
    }
    kernels[t](n, xd, 1, got, 1, xd, 1);
    for (i = 0; i < n; ++i) {
      const float expected = (float)xd[i];
      uint32_t got_bits = 0;
      uint32_t expected_bits = 0;
      memcpy(&got_bits, &xf[i], sizeof got_bits);
      memcpy(&expected_bits, &expected, sizeof expected_bits);
      if (got_bits != expected_bits && !(xf[i] != xf[i] && xd[i] != xd[i]) &&
          !(FLT_EVAL_METHOD == 2 && fabs((double)xf[i] - (double)expected) <=
                                        (double)FLT_EPSILON * fabs((double)expected))) {
        fprintf(stderr, "%s_float: element %ld of (%a, %a) is %a, not %a\n", names[t], (long)i,
                (double)pf[i], (double)sf[i], (double)xf[i], (double)expected);
        ++failures;
      }
    }
  }
  printf(
      "%s: %ld rows of each tail as the table gives them, forwards, backwards and in place; "
      "the float forms as the double ones\n",
      path, (long)n);
}

int main(int argc, char** argv) {
  static const kernel kernels[2] = {vrx_cdf_rayleigh_Pinv_array, vrx_cdf_rayleigh_Qinv_array};
  static const kernel_float floats[2] = {vrx_cdf_rayleigh_Pinv_array_float,
                                         vrx_cdf_rayleigh_Qinv_array_float};
  static const char* const names[2] = {"Pinv_array", "Qinv_array"};
  static const kernel log_kernels[2] = {vrx_cdf_rayleigh_Pinv_log_array,
                                        vrx_cdf_rayleigh_Qinv_log_array};
  static const kernel_float log_floats[2] = {vrx_cdf_rayleigh_Pinv_log_array_float,
                                             vrx_cdf_rayleigh_Qinv_log_array_float};
  static const char* const log_names[2] = {"Pinv_log_array", "Qinv_log_array"};
  ptrdiff_t i = 0;
  if (argc != 3) {
    fprintf(stderr, "usage: vrx_array_test KERNEL_VALUES LOGP_VALUES\n");
    return 2;
  }
  check(argv[1], 3000, kernels, floats, names);
  check(argv[2], 1500, log_kernels, log_floats, log_names);
  /* The scalar log-probability functions: each row's bits too. */
  const ptrdiff_t rows = read_table(argv[2]);
  for (i = 0; i < rows; ++i) {
    if (!same(vrx_cdf_rayleigh_Pinv_log(P[i], S[i]), want[0][i]) ||
        !same(vrx_cdf_rayleigh_Qinv_log(P[i], S[i]), want[1][i])) {
      fprintf(stderr, "row %ld of %s: the scalar functions differ\n", (long)i, argv[2]);
      ++failures;
    }
  }
  if (failures != 0) {
    fprintf(stderr, "%d failures\n", failures);
    return 1;
  }
  return 0;
}
