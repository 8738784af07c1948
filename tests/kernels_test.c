/* SPDX-License-Identifier: MIT */
/*
 * The bindings' internal routines (cdf/rayleigh_kernels.h), in C so that
 * every target runs them, the C-only ones included:
 *   - the array kernels give the bits of tests/data/kernel-values.txt, the
 *     same on every target (x87 excepted, within 2 ulps), and are within
 *     the bound of ulp.h over the reference table's exact quantiles; every
 *     element of an array call has the bits of the one-element call, in
 *     every rounding mode, whatever the steps (1, -1, 0 for either input, 3
 *     in against 2 out), in place, for n = 0 and 1 and with out at step 0
 *     over an input (a running reduction), and an element that is not a
 *     result is never written; the elements whose result the contract fixes
 *     have the exported function's bits; the boundaries raise no flag, and
 *     no element raises one that the exported function would not, inexact
 *     and underflow aside;
 *   - the log-probability quantiles against the MPFR table of
 *     tools/gen_reference --log-p, within the bound of ulp.h where the exact
 *     quantile is normal and within an ulp where it is subnormal or zero;
 *     the upper tail has the bits of vrx_cdf_rayleigh_Qinv at lp = log(Q);
 *     their boundaries give the constant with no flag and errno untouched;
 *     their array forms are checked as the others are, over log-probabilities
 *     down to below log(2^-1022).
 *
 *   the log-probability forms give the bits of tests/data/logp-values.txt;
 *   the distribution-rule kernels give NaN, raising nothing, outside the
 *     rule, and loc + the kernel's element inside;
 *   vrx_cdf_rayleigh_any_nan finds a NaN of any sign and payload anywhere in
 *     an array, and nothing in one of infinities and other doubles, raising
 *     nothing;
 *   vrx_cdf_rayleigh_advise_result advises the whole 2 MB pages within a
 *     result of 4 MB or more as huge pages, and not the bytes before them
 *     (x86-64 Linux, where /proc/self/smaps shows it);
 *
 *   vrx_kernels_test REFERENCE_TABLE LOGP_REFERENCE_TABLE KERNEL_VALUES LOGP_VALUES
 */
#if defined(__linux__)
#define _DEFAULT_SOURCE /* NOLINT(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): mmap, \
                           madvise */
#endif
#include <vrx/cdf_rayleigh.h>

#include "rayleigh_kernels.h"
#include "table.h"
#include "ulp.h"

#include <errno.h>
#include <fenv.h>
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_INPUTS 4096

typedef double (*scalar_fn)(double, double);

/* A form of the kernels: its scalar definition, its array forms (no float
 * form for the log-probability ones), its one-element function and its
 * boundaries (p = 0 and 1, or lp = 0 and -inf). */
struct tail {
  const char* name;
  scalar_fn f;
  vrx_cdf_rayleigh_kernel array;
  vrx_cdf_rayleigh_kernel_float array_float;
  scalar_fn one;
  double boundaries[2];
};

static const int kModes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
static const char* const kModeNames[] = {"to nearest", "upward", "downward", "toward zero"};

/* The inputs, the results and the tally: one program's state.
 * NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables) */
static double P[MAX_INPUTS];
static double S[MAX_INPUTS];
static double X[3 * MAX_INPUTS];
static double Y[MAX_INPUTS];
static ptrdiff_t count;
static int failures;
/* NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables) */

static uint64_t bits(double x) {
  uint64_t u = 0;
  memcpy(&u, &x, sizeof u);
  return u;
}

static uint32_t float_bits(float x) {
  uint32_t u = 0;
  memcpy(&u, &x, sizeof u);
  return u;
}

/* x != x and the sign bit, rather than the isnan and signbit macros, which
 * warn under -Wconversion on some C libraries. */
static int is_nan(double x) { return x != x; }

static int sign_of(double x) { return (int)(bits(x) >> 63U); }

static double from_bits(uint64_t u) {
  double x = 0.0;
  memcpy(&x, &u, sizeof x);
  return x;
}

static void add(double p, double sigma) {
  if (count < MAX_INPUTS) {
    P[count] = p;
    S[count] = sigma;
    ++count;
  }
}

static uint64_t next(uint64_t* state) {
  *state = *state * 6364136223846793005U + 1442695040888963407U;
  return *state;
}

/* The reference table's inputs, every probability of a boundary grid with
 * every sigma of it, and random ones: uniform probabilities with random
 * sigma bits, and random bits for both. */
static int gather(const char* path) {
  static const double probabilities[] = {
      0.0,      -0.0,      1.0,      -1.0, 2.0, 0.5, 1e-300, 0x1p-1074, 0x1.fffffffffffffp-1,
      HUGE_VAL, -HUGE_VAL, 0x1p-1022};
  static const double sigmas[] = {1.0,       -1.0,   0.0,       -0.0,    HUGE_VAL, -HUGE_VAL,
                                  0x1p-1074, 1e-310, 0x1p-1022, DBL_MAX, -DBL_MAX, 0x1p1023};
  struct vrx_row r;
  uint64_t state = 7;
  size_t i = 0;
  size_t j = 0;
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    fprintf(stderr, "cannot read %s\n", path);
    return 1;
  }
  while (vrx_read_row(in, &r)) {
    add(r.p, r.sigma);
  }
  fclose(in);
  for (i = 0; i < sizeof probabilities / sizeof *probabilities; ++i) {
    for (j = 0; j < sizeof sigmas / sizeof *sigmas; ++j) {
      add(probabilities[i], sigmas[j]);
    }
  }
  add(from_bits(0x7FF8000000000001U), 1.0); /* NaNs with payloads */
  add(0.5, from_bits(0xFFF4000000000000U));
  while (count < MAX_INPUTS - 1) {
    add((double)(next(&state) >> 11U) * 0x1p-53, from_bits(next(&state)));
    add(from_bits(next(&state)), from_bits(next(&state)));
  }
  return count < 1000;
}

static void expect_bits(const char* what, const struct tail* t, int mode, ptrdiff_t i, double p,
                        double sigma, double got, double want) {
  if (bits(got) != bits(want)) {
    fprintf(stderr, "%s %s, rounding %s: element %ld of (%a, %a) is %a, the call gives %a\n",
            t->name, what, kModeNames[mode], (long)i, p, sigma, got, want);
    ++failures;
  }
}

/* The kernel's result for one element, which the one-element function
 * gives too (on x87, where the compiler decides which intermediate values
 * keep their extended precision, within 2 ulps). */
static double one(const struct tail* t, double p, double sigma) {
  double x = 0.0;
  t->array(1, &p, 1, &sigma, 1, &x, 1);
  if (bits(t->one(p, sigma)) != bits(x) && !(is_nan(x) && is_nan(t->one(p, sigma))) &&
      (FLT_EVAL_METHOD == 0 || !(vrx_ulp_error(t->one(p, sigma), x) <= 2.0))) {
    fprintf(stderr, "%s: the one-element function gives %a for (%a, %a), the array %a\n", t->name,
            t->one(p, sigma), p, sigma, x);
    ++failures;
  }
  return x;
}

/* X[k] for k >= from that no element may write. */
static void fill_sentinel(ptrdiff_t n) {
  ptrdiff_t k = 0;
  for (k = 0; k < n; ++k) {
    X[k] = -1234.5;
  }
}

static void check_steps(const struct tail* t, int mode) {
  const ptrdiff_t n = count;
  const ptrdiff_t m = n / 3;
  ptrdiff_t i = 0;
  ptrdiff_t j = 0;
  for (i = 0; i < n; ++i) {
    t->array(1, &P[i], 1, &S[i], 1, &Y[i], 1);
  }
  /* Steps 1, then -1 from the last element. */
  t->array(n, P, 1, S, 1, X, 1);
  for (i = 0; i < n; ++i) {
    expect_bits("step 1", t, mode, i, P[i], S[i], X[i], Y[i]);
  }
  t->array(n, P + n - 1, -1, S + n - 1, -1, X + n - 1, -1);
  for (i = 0; i < n; ++i) {
    expect_bits("step -1", t, mode, i, P[i], S[i], X[i], Y[i]);
  }
  /* Steps 3 in and 2 out: the odd elements of X stay as they were. */
  fill_sentinel(2 * m + 1);
  t->array(m, P, 3, S, 3, X, 2);
  for (i = 0; i < m; ++i) {
    expect_bits("step 3 to 2", t, mode, i, P[3 * i], S[3 * i], X[2 * i], Y[3 * i]);
    expect_bits("step 3 to 2, between", t, mode, i, 0.0, 0.0, X[2 * i + 1], -1234.5);
  }
  /* One sigma for every p, and one p for every sigma. */
  for (j = 0; j < n; j += 97) {
    t->array(n, P, 1, S + j, 0, X, 1);
    for (i = 0; i < n; ++i) {
      expect_bits("sigma step 0", t, mode, i, P[i], S[j], X[i], one(t, P[i], S[j]));
    }
    t->array(n, P + j, 0, S, 1, X, 1);
    for (i = 0; i < n; ++i) {
      expect_bits("p step 0", t, mode, i, P[j], S[i], X[i], one(t, P[j], S[i]));
    }
  }
  /* In place over p, then over sigma. */
  memcpy(X, P, (size_t)n * sizeof *X);
  t->array(n, X, 1, S, 1, X, 1);
  for (i = 0; i < n; ++i) {
    expect_bits("in place over p", t, mode, i, P[i], S[i], X[i], Y[i]);
  }
  memcpy(X, S, (size_t)n * sizeof *X);
  t->array(n, P, 1, X, 1, X, 1);
  for (i = 0; i < n; ++i) {
    expect_bits("in place over sigma", t, mode, i, P[i], S[i], X[i], Y[i]);
  }
  memcpy(X, P, (size_t)n * sizeof *X);
  t->array(n, X, 1, S + 7, 0, X, 1);
  for (i = 0; i < n; ++i) {
    expect_bits("in place over p, one sigma", t, mode, i, P[i], S[7], X[i], one(t, P[i], S[7]));
  }
  /* n = 0 writes nothing, n = 1 one element. */
  fill_sentinel(2);
  t->array(0, P, 1, S, 1, X, 1);
  expect_bits("n = 0", t, mode, 0, P[0], S[0], X[0], -1234.5);
  t->array(1, P + 1, 1, S + 1, 1, X, 1);
  expect_bits("n = 1", t, mode, 0, P[1], S[1], X[0], Y[1]);
  expect_bits("n = 1, past the end", t, mode, 1, P[1], S[1], X[1], -1234.5);
}

/* Arrays of ordinary elements alone (p in [2^-1022, 1), or lp in
 * (-700, -2^-1022], and |sigma| normal below 2^1023), which the kernels
 * take block by block with no element set aside: each element has the
 * one-element call's bits, starting at every offset within a cache line
 * (in and out at the same offset, and out one element further), with one
 * sigma and with an array of them. */
static void check_ordinary(const struct tail* t, int mode) {
  static double a[MAX_INPUTS + 8];
  static double s[MAX_INPUTS + 8];
  static double x[MAX_INPUTS + 16];
  static double want[MAX_INPUTS + 8];
  const int log_form = t->boundaries[1] < 0.0; /* lp = -inf */
  ptrdiff_t m = 0;
  ptrdiff_t i = 0;
  ptrdiff_t offset = 0;
  ptrdiff_t shift = 0;
  for (i = 0; i < count; ++i) {
    const int ordinary_a =
        log_form ? P[i] > -700.0 && P[i] <= -0x1p-1022 : P[i] >= 0x1p-1022 && P[i] < 1.0;
    if (ordinary_a && fabs(S[i]) >= 0x1p-1022 && fabs(S[i]) < 0x1p1023) {
      a[8 + m] = P[i];
      s[8 + m] = S[i];
      ++m;
    }
  }
  for (offset = 0; offset < 8; ++offset) {
    const ptrdiff_t n = m - offset;
    const double* in = a + 8 + offset;
    const double* sigma = s + 8 + offset;
    for (shift = 0; shift < 2; ++shift) {
      double* out = x + 8 + offset + shift;
      for (i = 0; i < n; ++i) {
        want[i] = one(t, in[i], sigma[i]);
      }
      t->array(n, in, 1, sigma, 1, out, 1);
      for (i = 0; i < n; ++i) {
        expect_bits("ordinary", t, mode, i, in[i], sigma[i], out[i], want[i]);
      }
      t->array(n, in, 1, sigma, 0, out, 1);
      for (i = 0; i < n; ++i) {
        expect_bits("ordinary, one sigma", t, mode, i, in[i], sigma[0], out[i],
                    one(t, in[i], sigma[0]));
      }
    }
  }
  failures += m < 1000;
}

/* Out at step 0 over p, a running reduction (x = f(x, sigma[i]) in turn),
 * and the elements whose result is fixed: the exported function's bits. */
static void check_reduction_and_fixed(const struct tail* t, int mode) {
  double running = 0.25;
  double want = 0.25;
  ptrdiff_t i = 0;
  t->array(16, &running, 0, S, 1, &running, 0);
  for (i = 0; i < 16; ++i) {
    want = one(t, want, S[i]);
  }
  expect_bits("out at step 0 over p", t, mode, 15, 0.25, S[0], running, want);
  /* (The log-probability forms are their own scalar function, which one()
   * compares already.) */
  for (i = 0; i < count && t->f != t->one; ++i) {
    if (!(P[i] > 0.0 && P[i] < 1.0) || !(fabs(S[i]) > 0.0 && fabs(S[i]) < HUGE_VAL)) {
      expect_bits("fixed element", t, mode, i, P[i], S[i], one(t, P[i], S[i]), t->f(P[i], S[i]));
    }
  }
}

/* float32 through binary64: the inputs widened, the result rounded once. */
static void check_float(const struct tail* t, int mode) {
  static float pf[MAX_INPUTS];
  static float sf[MAX_INPUTS];
  static float xf[MAX_INPUTS];
  const ptrdiff_t n = count;
  ptrdiff_t i = 0;
  for (i = 0; i < n; ++i) {
    pf[i] = (float)P[i];
    sf[i] = (float)S[i];
  }
  t->array_float(n, pf + n - 1, -1, sf, 1, xf, 1);
  for (i = 0; i < n; ++i) {
    const float want = (float)one(t, (double)pf[n - 1 - i], (double)sf[i]);
    if (float_bits(xf[i]) != float_bits(want)) {
      fprintf(stderr, "%s float, rounding %s: element %ld of (%a, %a) is %a, not %a\n", t->name,
              kModeNames[mode], (long)i, (double)pf[n - 1 - i], (double)sf[i], (double)xf[i],
              (double)want);
      ++failures;
    }
  }
}

/* A table of the kernels' bits, computed once (tests/data/kernel-values.txt
 * for the probability forms, logp-values.txt for the log-probability ones):
 * every target gives them (where double arithmetic is binary64), and x87
 * within 2 ulps. */
static void check_kernel_values(const char* path, vrx_cdf_rayleigh_kernel lower,
                                vrx_cdf_rayleigh_kernel upper, long min_rows) {
  double row[4];
  long rows = 0;
  long differ = 0;
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    fprintf(stderr, "cannot read %s\n", path);
    ++failures;
    return;
  }
  while (vrx_read_bits_row(in, row)) {
    const double p = row[0];
    const double sigma = row[1];
    const double want[2] = {row[2], row[3]};
    double got[2] = {0.0, 0.0};
    int k = 0;
    lower(1, &p, 1, &sigma, 1, &got[0], 1);
    upper(1, &p, 1, &sigma, 1, &got[1], 1);
    for (k = 0; k < 2; ++k) {
      if (bits(got[k]) == bits(want[k]) || (is_nan(got[k]) && is_nan(want[k]))) {
        continue;
      }
      ++differ;
      if (FLT_EVAL_METHOD == 0 || !(vrx_ulp_error(got[k], want[k]) <= 2.0)) {
        fprintf(stderr, "%s(%a, %a) = %a, the kernel values give %a\n", k == 0 ? "Pinv" : "Qinv", p,
                sigma, got[k], want[k]);
        ++failures;
      }
    }
    ++rows;
  }
  fclose(in);
  printf("%s: %ld rows, %ld results differ (x87 only, by 2 ulps at most)\n", path, rows, differ);
  failures += rows < min_rows;
}

/* The flags: none at the boundaries, as the exported function; elsewhere
 * no invalid, divide-by-zero or overflow that it does not raise (inexact,
 * underflow and a platform's own, such as x86's denormal-operand flag, may
 * differ: the two logarithms' steps differ). */
static void check_flags(const struct tail* t) {
  const int loose = FE_ALL_EXCEPT & ~(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  ptrdiff_t i = 0;
  for (i = 0; i < count; ++i) {
    int ours = 0;
    int theirs = 0;
    feclearexcept(FE_ALL_EXCEPT);
    (void)one(t, P[i], S[i]);
    ours = fetestexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    (void)t->f(P[i], S[i]);
    theirs = fetestexcept(FE_ALL_EXCEPT);
    if ((ours & ~theirs & ~loose) != 0 ||
        ((P[i] == t->boundaries[0] || P[i] == t->boundaries[1]) && ours != 0)) {
      fprintf(stderr, "%s flags for (%a, %a): %d, the exported function raises %d\n", t->name, P[i],
              S[i], ours, theirs);
      ++failures;
    }
  }
  /* A whole array of boundaries raises nothing. */
  for (i = 0; i < 600; ++i) {
    X[i] = t->boundaries[i % 2];
    Y[i] = i % 3 == 0 ? HUGE_VAL : 2.5;
  }
  feclearexcept(FE_ALL_EXCEPT);
  t->array(600, X, 1, Y, 1, X + 600, 1);
  if (fetestexcept(FE_ALL_EXCEPT) != 0) {
    fprintf(stderr, "%s: an array of boundaries raised flags %d\n", t->name,
            fetestexcept(FE_ALL_EXCEPT));
    ++failures;
  }
}

/* One case of check_lanes: n elements of A and S (one of them special)
 * into OUT. */
static void check_lane_case(const struct tail* t, ptrdiff_t n, const double* a, const double* s,
                            double* out, const char* what) {
  const int strict = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  int want = 0;
  int got = 0;
  ptrdiff_t i = 0;
  for (i = 0; i < n; ++i) {
    feclearexcept(FE_ALL_EXCEPT);
    (void)t->one(a[i], s[i]);
    want |= fetestexcept(strict);
  }
  feclearexcept(FE_ALL_EXCEPT);
  t->array(n, a, 1, s, 1, out, 1);
  got = fetestexcept(strict);
  if (got != want) {
    fprintf(stderr, "%s: %s of %ld raises flags %d, its elements' calls %d\n", t->name, what,
            (long)n, got, want);
    ++failures;
  }
  for (i = 0; i < n; ++i) {
    const double one_x = t->one(a[i], s[i]);
    if (bits(out[i]) != bits(one_x) && !(is_nan(out[i]) && is_nan(one_x))) {
      expect_bits("lanes", t, 0, i, a[i], s[i], out[i], one_x);
    }
  }
}

/* Each special value at every lane of an 8- and a 16-element vector (and
 * of three of them), and about the end of the first 256-element block, as
 * the first argument and as sigma among ordinary elements, with x aligned
 * to a cache line and one element past it: every element has the
 * one-element function's bits, and the call raises invalid, divide-by-zero
 * and overflow exactly where some element's one-element call does. A
 * vectorized quiet comparison compiled as a signalling one raises invalid
 * for a quiet NaN here, which no element owes. */
static void check_lanes(const struct tail* t, double ordinary) {
  static const uint64_t kSpecials[] = {
      0x7FF8000000000000U, 0xFFF8000000000000U, /* quiet NaN, both signs */
      0x7FF4000000000000U,                      /* a signalling NaN */
      0x0000000000000000U, 0x8000000000000000U, 0x7FF0000000000000U, 0xFFF0000000000000U,
      0x0000000000000001U, 0x8000000000000001U, /* the least subnormal, both signs */
      0x000FFFFFFFFFFFFFU, 0x0010000000000000U, 0x3FF0000000000000U, 0xBFF0000000000000U,
      0x3FF8000000000000U, 0xBFD0000000000000U, 0x7FEFFFFFFFFFFFFFU, 0xC086280000000000U, /* -709 */
      0xC0874CCCCCCCCCCDU, /* -745.6 */
  };
  static const struct {
    ptrdiff_t n;
    ptrdiff_t from;
  } kShapes[] = {{8, 0}, {16, 0}, {24, 0}, {300, 244}};
  static double a[320];
  static double s[320];
  static double x[328];
  /* x + aligned: the first element on a cache line */
  const ptrdiff_t aligned = (ptrdiff_t)((64U - (uintptr_t)x % 64U) % 64U / sizeof(double));
  size_t v = 0;
  size_t shape = 0;
  for (v = 0; v < sizeof kSpecials / sizeof *kSpecials; ++v) {
    for (shape = 0; shape < sizeof kShapes / sizeof *kShapes; ++shape) {
      const ptrdiff_t n = kShapes[shape].n;
      ptrdiff_t k = 0;
      for (k = kShapes[shape].from; k < n; ++k) {
        int where = 0;
        int offset = 0;
        for (where = 0; where < 2; ++where) {
          for (offset = 0; offset < 2; ++offset) {
            char what[96];
            ptrdiff_t i = 0;
            for (i = 0; i < n; ++i) {
              a[i] = ordinary;
              s[i] = 1.5;
            }
            (where == 0 ? a : s)[k] = from_bits(kSpecials[v]);
            snprintf(what, sizeof what, "%a as %s at %ld", from_bits(kSpecials[v]),
                     where == 0 ? "the argument" : "sigma", (long)k);
            check_lane_case(t, n, a, s, x + aligned + offset, what);
          }
        }
      }
    }
  }
}

/* The forms over the inputs P and S: the probability forms over the
 * gathered ones, the log-probability forms over their logarithms. */
static const struct tail kTails[] = {
    {"Pinv_array",
     vrx_cdf_rayleigh_Pinv,
     vrx_cdf_rayleigh_Pinv_array,
     vrx_cdf_rayleigh_Pinv_array_float,
     vrx_cdf_rayleigh_Pinv_one,
     {0.0, 1.0}},
    {"Qinv_array",
     vrx_cdf_rayleigh_Qinv,
     vrx_cdf_rayleigh_Qinv_array,
     vrx_cdf_rayleigh_Qinv_array_float,
     vrx_cdf_rayleigh_Qinv_one,
     {1.0, 0.0}},
    {"Pinv_log_array",
     vrx_cdf_rayleigh_Pinv_log,
     vrx_cdf_rayleigh_Pinv_log_array,
     NULL,
     vrx_cdf_rayleigh_Pinv_log,
     {0.0, -HUGE_VAL}},
    {"Qinv_log_array",
     vrx_cdf_rayleigh_Qinv_log,
     vrx_cdf_rayleigh_Qinv_log_array,
     NULL,
     vrx_cdf_rayleigh_Qinv_log,
     {0.0, -HUGE_VAL}},
};

static void check_kernels(const struct tail* tails) {
  const int saved = fegetround();
  size_t t = 0;
  int mode = 0;
  for (mode = 0; mode < 4; ++mode) {
    if (fesetround(kModes[mode]) != 0) {
      fprintf(stderr, "cannot set rounding %s\n", kModeNames[mode]);
      ++failures;
      continue;
    }
    for (t = 0; t < 2; ++t) {
      check_steps(&tails[t], mode);
      check_ordinary(&tails[t], mode);
      check_reduction_and_fixed(&tails[t], mode);
      if (tails[t].array_float != NULL) {
        check_float(&tails[t], mode);
      }
    }
  }
  fesetround(saved);
  for (t = 0; t < 2; ++t) {
    check_flags(&tails[t]);
    check_lanes(&tails[t], tails == kTails ? 0.3 : -1.2);
  }
}

/* An MPFR table's rows against LOWER and UPPER (its P and Q rows), to
 * nearest: within BOUND where the exact quantile is normal and within
 * SUBNORMAL_BOUND where it is subnormal or zero (its neighbourhood on the
 * subnormal grid), never 0 for a quantile that is not, and at least
 * MIN_ROWS rows. */
static void check_table(const char* path, const char* what, scalar_fn lower, scalar_fn upper,
                        double bound, double subnormal_bound, int min_rows) {
  struct vrx_row r;
  int rows = 0;
  double worst = 0.0;
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    fprintf(stderr, "cannot read %s\n", path);
    ++failures;
    return;
  }
  while (vrx_read_row(in, &r)) {
    const double got = (r.tail == 'P' ? lower : upper)(r.p, r.sigma);
    const double err = vrx_ulp_error(got, r.exact);
    worst = err > worst ? err : worst;
    ++rows;
    if (!(err <= (fabs(r.exact) < DBL_MIN ? subnormal_bound : bound)) ||
        (r.exact != 0.0 && got == 0.0)) {
      fprintf(stderr, "%s, %cinv(%a, %a) = %a, exact %a: %.3f ulp\n", what, r.tail, r.p, r.sigma,
              got, r.exact, err);
      ++failures;
    }
  }
  fclose(in);
  printf("%s: worst error on %d rows %.3f ulp (bound %.2f)\n", what, rows, worst, bound);
  failures += rows < min_rows;
}

/* Qinv_log(log(Q), sigma) is Qinv(Q, sigma), bit for bit (on x87, which
 * keeps some intermediate values wider, within 2 ulps). */
static void check_log_upper_is_qinv(void) {
  ptrdiff_t i = 0;
  for (i = 0; i < count; ++i) {
    if (P[i] > 0.0 && P[i] < 1.0) {
      volatile double lq = log(P[i]);
      const double got = vrx_cdf_rayleigh_Qinv_log(lq, S[i]);
      const double want = vrx_cdf_rayleigh_Qinv(P[i], S[i]);
      if (bits(got) != bits(want) && (FLT_EVAL_METHOD == 0 || !(vrx_ulp_error(got, want) <= 2.0))) {
        fprintf(stderr, "Qinv_log(log(%a), %a) = %a, Qinv gives %a\n", P[i], S[i], got, want);
        ++failures;
      }
    }
  }
}

/* Each NaN at each place of arrays of 0 to 40 elements of every other
 * class, and none. */
static void check_any_nan(void) {
  static const uint64_t kNaNs[] = {0x7FF8000000000000U, 0xFFF8000000000000U, 0x7FF0000000000001U,
                                   0xFFF4000000000000U, 0x7FFFFFFFFFFFFFFFU};
  static const double kOthers[] = {0.0,       -0.0,      1.0,      -1.0,    HUGE_VAL,
                                   -HUGE_VAL, 0x1p-1074, -DBL_MAX, DBL_MAX, 0x1.fffffffffffffp-1};
  double a[40] = {0.0};
  ptrdiff_t n = 0;
  ptrdiff_t i = 0;
  size_t k = 0;
  feclearexcept(FE_ALL_EXCEPT);
  for (n = 0; n <= 40; ++n) {
    for (i = 0; i < n; ++i) {
      a[i] = kOthers[(size_t)i % (sizeof kOthers / sizeof *kOthers)];
    }
    if (vrx_cdf_rayleigh_any_nan(n, a) != 0) {
      fprintf(stderr, "any_nan: a NaN found among %ld doubles that are not\n", (long)n);
      ++failures;
    }
    for (i = 0; i < n; ++i) {
      const double saved = a[i];
      for (k = 0; k < sizeof kNaNs / sizeof *kNaNs; ++k) {
        a[i] = from_bits(kNaNs[k]);
        if (vrx_cdf_rayleigh_any_nan(n, a) != 1) {
          fprintf(stderr, "any_nan: %016llx at %ld of %ld not found\n",
                  (unsigned long long)kNaNs[k], (long)i, (long)n);
          ++failures;
        }
      }
      a[i] = saved;
    }
  }
  if (fetestexcept(FE_ALL_EXCEPT) != 0) {
    fputs("any_nan raised a flag\n", stderr);
    ++failures;
  }
}

/* lp = +-0 and -inf: the constants whatever sigma is, no flag, errno
 * untouched; lp > 0 and NaN: NaN; the sign of sigma otherwise. */
static void check_log_boundaries(void) {
  static const double sigmas[] = {1.0,       -1.0,    0.0,      -0.0,  HUGE_VAL,   -HUGE_VAL,
                                  0x1p-1074, DBL_MAX, -DBL_MAX, 1e300, (double)NAN};
  static const struct {
    double lp;
    double lower;
    double upper;
  } boundaries[] = {{0.0, HUGE_VAL, 0.0}, {-0.0, HUGE_VAL, 0.0}, {-HUGE_VAL, 0.0, HUGE_VAL}};
  static const double outside[] = {0x1p-1074, 1.0, HUGE_VAL, (double)NAN};
  size_t i = 0;
  size_t j = 0;
  for (j = 0; j < sizeof sigmas / sizeof *sigmas; ++j) {
    const double s = sigmas[j];
    for (i = 0; i < sizeof boundaries / sizeof *boundaries; ++i) {
      double lower = 0.0;
      double upper = 0.0;
      int flags = 0;
      feclearexcept(FE_ALL_EXCEPT);
      errno = 4242;
      lower = vrx_cdf_rayleigh_Pinv_log(boundaries[i].lp, s);
      upper = vrx_cdf_rayleigh_Qinv_log(boundaries[i].lp, s);
      flags = fetestexcept(FE_ALL_EXCEPT);
      if (bits(lower) != bits(boundaries[i].lower) || bits(upper) != bits(boundaries[i].upper) ||
          flags != 0 || errno != 4242) {
        fprintf(stderr, "log boundary lp = %a, sigma = %a: %a, %a, flags %d, errno %d\n",
                boundaries[i].lp, s, lower, upper, flags, errno);
        ++failures;
      }
    }
    for (i = 0; i < sizeof outside / sizeof *outside; ++i) {
      /* lp > 0 raises "invalid", as a probability above 1 does; a quiet
       * NaN raises nothing */
      const int owed = is_nan(outside[i]) ? 0 : FE_INVALID;
      int k = 0;
      for (k = 0; k < 2; ++k) {
        double x = 0.0;
        feclearexcept(FE_ALL_EXCEPT);
        x = k == 0 ? vrx_cdf_rayleigh_Pinv_log(outside[i], s)
                   : vrx_cdf_rayleigh_Qinv_log(outside[i], s);
        if (!is_nan(x) || fetestexcept(FE_INVALID) != owed) {
          fprintf(stderr, "log %s: lp = %a, sigma = %a gives %a, invalid %d\n", k == 0 ? "P" : "Q",
                  outside[i], s, x, fetestexcept(FE_INVALID) != 0);
          ++failures;
        }
      }
    }
    for (i = 0; i < 2; ++i) {
      const double lp = i == 0 ? -1.0 : -2000.0;
      const double lower = vrx_cdf_rayleigh_Pinv_log(lp, s);
      const double upper = vrx_cdf_rayleigh_Qinv_log(lp, s);
      if (!is_nan(s) && (sign_of(lower) != sign_of(s) || sign_of(upper) != sign_of(s))) {
        fprintf(stderr, "log: the sign of (%a, %a) is not sigma's: %a, %a\n", lp, s, lower, upper);
        ++failures;
      }
    }
  }
}

/* Blocks of ordinary elements under the rule, for the form K: strided
 * (scale at step 2, x backwards) with loc 0, and contiguous with one loc
 * that is not 0. */
static void check_rule_ordinary(vrx_cdf_rayleigh_dist_kernel rule, vrx_cdf_rayleigh_kernel array,
                                int log_form, size_t k) {
  static const double one_scale = 2.0;
  static const double shift = 1.5;
  static double scale[600];
  static double a_array[300];
  const double zero = 0.0;
  const double a = log_form ? -1.2 : 0.3;
  double f = 0.0;
  ptrdiff_t i = 0;
  /* one scale that does not follow the rule in each block: -1 in the
   * first, -0 in the second */
  for (i = 0; i < 600; ++i) {
    scale[i] = i == 200 ? -1.0 : i == 560 ? -0.0 : 2.0;
  }
  for (i = 0; i < 300; ++i) {
    a_array[i] = a;
  }
  array(1, &a, 1, &one_scale, 1, &f, 1);
  rule(300, &a, 0, &zero, 0, scale, 2, X + 299, -1);
  rule(300, a_array, 1, &shift, 0, scale, 1, Y, 1);
  for (i = 0; i < 300; ++i) {
    if (scale[2 * i] > 0.0 ? bits(X[299 - i]) != bits(f) : !is_nan(X[299 - i])) {
      fprintf(stderr, "rule %lu, strided: (%a, %a) gives %a\n", (unsigned long)k, a, scale[2 * i],
              X[299 - i]);
      ++failures;
    }
    if (scale[i] > 0.0 ? bits(Y[i]) != bits(shift + f) : !is_nan(Y[i])) {
      fprintf(stderr, "rule %lu, loc 1.5: (%a, %a) gives %a\n", (unsigned long)k, a, scale[i],
              Y[i]);
      ++failures;
    }
  }
}

/* The distribution's rule: for each function, NaN with no flag where scale
 * is not positive or the probability is outside its domain (or NaN), and
 * loc + the kernel's element elsewhere, its very bits where loc is 0; with
 * one loc of 0 and one scale (the kernel in place) and with arrays of both
 * (the copies), at steps 1 and -1. */
/* With loc 0, contiguous, with a scale per element and with one scale:
 * blocks that all follow the rule (which take the kernel's arithmetic alone)
 * beside blocks with one element that does not, as the probability or as
 * the scale (-0, or a negative one that is otherwise common), or with a
 * scale that the kernel scales; no flag raised. */
static void check_rule_blocks(vrx_cdf_rayleigh_dist_kernel rule, vrx_cdf_rayleigh_kernel array,
                              int log_form) {
  static const double scales[] = {2.0, 1e-310, 1.7e308, HUGE_VAL};
  static const double one_scales[] = {2.0, 1e-310, -2.0};
  static double a[MAX_INPUTS];
  static double scale[MAX_INPUTS];
  const double zero = 0.0;
  ptrdiff_t i = 0;
  size_t k = 0;
  int flags = 0;
  for (i = 0; i < count; ++i) {
    const double step = (double)(i % 997);
    a[i] = i % 1000 == 999 ? (log_form ? 0x1p-1074 : -0x1p-1074)
                           : (log_form ? -step * 1e-3 : step / 996.0);
    scale[i] = i % 1500 == 1499 ? (i % 3000 == 1499 ? -0.0 : -2.0) : scales[i % 4];
  }
  feclearexcept(FE_ALL_EXCEPT);
  rule(count, a, 1, &zero, 0, scale, 1, X, 1);
  flags |= fetestexcept(FE_INVALID | FE_DIVBYZERO);
  for (i = 0; i < count; ++i) {
    double f = 0.0;
    array(1, &a[i], 1, &scale[i], 1, &f, 1);
    if (i % 1000 == 999 || i % 1500 == 1499 ? !is_nan(X[i]) : bits(X[i]) != bits(f)) {
      fprintf(stderr, "rule, blocks: (%a, %a) gives %a\n", a[i], scale[i], X[i]);
      ++failures;
    }
  }
  for (k = 0; k < sizeof one_scales / sizeof *one_scales; ++k) {
    feclearexcept(FE_ALL_EXCEPT);
    rule(count, a, 1, &zero, 0, &one_scales[k], 0, X, 1);
    flags |= fetestexcept(FE_INVALID | FE_DIVBYZERO);
    for (i = 0; i < count; ++i) {
      double f = 0.0;
      array(1, &a[i], 1, &one_scales[k], 1, &f, 1);
      if (i % 1000 == 999 || one_scales[k] < 0.0 ? !is_nan(X[i]) : bits(X[i]) != bits(f)) {
        fprintf(stderr, "rule, blocks, one scale: (%a, %a) gives %a\n", a[i], one_scales[k], X[i]);
        ++failures;
      }
    }
  }
  if (flags != 0) {
    fputs("rule, blocks: a flag was raised\n", stderr);
    ++failures;
  }
}

static void check_rule(void) {
  static const struct {
    vrx_cdf_rayleigh_dist_kernel rule;
    vrx_cdf_rayleigh_kernel array;
    int log;
  } forms[] = {{vrx_cdf_rayleigh_Pinv_dist_array, vrx_cdf_rayleigh_Pinv_array, 0},
               {vrx_cdf_rayleigh_Qinv_dist_array, vrx_cdf_rayleigh_Qinv_array, 0},
               {vrx_cdf_rayleigh_Pinv_log_dist_array, vrx_cdf_rayleigh_Pinv_log_array, 1},
               {vrx_cdf_rayleigh_Qinv_log_dist_array, vrx_cdf_rayleigh_Qinv_log_array, 1}};
  static const double scales[] = {2.0, 1e-310, 1.7e308, 0.0, -1.0, -0.0, (double)NAN, HUGE_VAL};
  static double loc[MAX_INPUTS];
  static double scale[MAX_INPUTS];
  size_t k = 0;
  ptrdiff_t i = 0;
  for (k = 0; k < sizeof forms / sizeof *forms; ++k) {
    const double zero = 0.0;
    for (i = 0; i < count; ++i) {
      loc[i] = i % 3 == 0 ? 0.0 : (double)(i % 5) - 2.0;
      scale[i] = scales[i % 8];
      Y[i] = forms[k].log && P[i] > 0.0 && P[i] <= 1.0 ? log(P[i]) : P[i];
    }
    feclearexcept(FE_ALL_EXCEPT);
    forms[k].rule(count, Y, 1, loc, 1, scale, 1, X, 1);
    forms[k].rule(count, Y + count - 1, -1, &zero, 0, scales, 0, X + (ptrdiff_t)2 * MAX_INPUTS - 1,
                  -1);
    if (fetestexcept(FE_INVALID | FE_DIVBYZERO) != 0) {
      fprintf(stderr, "rule %lu: a flag was raised\n", (unsigned long)k);
      ++failures;
    }
    for (i = 0; i < count; ++i) {
      const double a = Y[i];
      const int in = (forms[k].log ? a <= 0.0 : a >= 0.0 && a <= 1.0) && scale[i] > 0.0;
      const int in_plain = (forms[k].log ? a <= 0.0 : a >= 0.0 && a <= 1.0);
      double f = 0.0;
      double plain = 0.0;
      forms[k].array(1, &a, 1, &scale[i], 1, &f, 1);
      forms[k].array(1, &a, 1, &scales[0], 1, &plain, 1);
      if (in ? bits(X[i]) != bits(loc[i] + f) : !is_nan(X[i])) {
        fprintf(stderr, "rule %lu: (%a, %a, %a) gives %a\n", (unsigned long)k, a, loc[i], scale[i],
                X[i]);
        ++failures;
      }
      if (in_plain ? bits(X[(ptrdiff_t)2 * MAX_INPUTS - count + i]) != bits(plain)
                   : !is_nan(X[(ptrdiff_t)2 * MAX_INPUTS - count + i])) {
        fprintf(stderr, "rule %lu, one scale: (%a) gives %a\n", (unsigned long)k, a,
                X[(ptrdiff_t)2 * MAX_INPUTS - count + i]);
        ++failures;
      }
    }
    check_rule_ordinary(forms[k].rule, forms[k].array, forms[k].log, k);
    check_rule_blocks(forms[k].rule, forms[k].array, forms[k].log);
  }
}

/* The inputs as log-probabilities: lp from -1e300 to 0 (log(P) times 1 to
 * 7), the boundaries, lp > 0 and NaN; and lp deep below log(2^-1022). */
static void to_log_probabilities(void) {
  ptrdiff_t i = 0;
  for (i = 0; i < count; ++i) {
    P[i] = P[i] > 0.0 && P[i] <= 1.0 ? log(P[i]) * (double)(1 + i % 7) : P[i];
    if (i % 11 == 0 && P[i] < 0.0) {
      P[i] -= 700.0 + (double)(i % 3000);
    }
  }
}

#if defined(__linux__) && defined(__x86_64__)
#include <sys/mman.h>

/* Whether the mapping that holds address is advised as huge pages ("hg"
 * among its VmFlags in /proc/self/smaps), or -1 where that cannot be read. */
static int advised_huge(uintptr_t address) {
  char line[512];
  int inside = 0;
  int found = -1;
  FILE* smaps = fopen("/proc/self/smaps", "r");
  if (smaps == NULL) {
    return -1;
  }
  while (found < 0 && fgets(line, sizeof line, smaps) != NULL) {
    char* end = NULL;
    const unsigned long lo = strtoul(line, &end, 16);
    if (strncmp(line, "VmFlags:", 8) == 0) {
      if (inside) {
        found = strstr(line, " hg") != NULL;
      }
    } else if (end != line && *end == '-') { /* a mapping's first line: lo-hi ... */
      const unsigned long hi = strtoul(end + 1, NULL, 16);
      inside = address >= lo && address < hi;
    }
  }
  fclose(smaps);
  return found;
}

/* Each row a result at an offset from a 2 MB boundary, and the bytes
 * that must and must not be advised, in MB from that boundary: 4 MB or more
 * get the whole huge pages within them, and nothing else, neither the
 * bytes before nor those past the result; less than 4 MB gets nothing. Each
 * on fresh memory. Where the system does not show an advice of the test's
 * own (qemu-user ignores it), there is nothing to see. */
static void check_advise(void) {
  static const struct {
    double from, size, advised[2], not_advised[3];
  } kRows[] = {
      {0.5, 5.0, {2.0, 4.0}, {0.5, 4.0, 5.0}}, /* [2, 4) of [0.5, 5.5) */
      {1.0, 5.0, {2.0, 6.0}, {1.0, 6.0, 7.5}}, /* [2, 6) of [1, 6), nothing past it */
      {0.0, 3.0, {0.0, 0.0}, {0.0, 1.5, 2.5}}, /* below 4 MB: nothing */
      {0.0, 4.0, {0.0, 4.0}, {4.0, 5.0, 6.0}}, /* [0, 4) exactly */
  };
  const size_t huge = (size_t)1 << 21;
  const size_t span = 8 * huge;
  size_t r = 0;
  for (r = 0; r < sizeof kRows / sizeof *kRows; ++r) {
    char* map = (char*)mmap(NULL, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    char* base = NULL;
    size_t k = 0;
    if (map == MAP_FAILED) {
      return;
    }
    base = map + (huge - (uintptr_t)map % huge) % huge; /* 6 MB or more after it */
    if (r == 0) { /* the control: the test's own advice, past the rows' bytes */
      if (madvise(base + 6 * huge, huge, MADV_HUGEPAGE) != 0 ||
          advised_huge((uintptr_t)(base + 6 * huge)) != 1) {
        munmap(map, span);
        return;
      }
    }
    vrx_cdf_rayleigh_advise_result(base + (size_t)(kRows[r].from * (double)huge / 2),
                                   (size_t)(kRows[r].size * (double)huge / 2));
    if (kRows[r].advised[1] > kRows[r].advised[0] &&
        (advised_huge((uintptr_t)(base + (size_t)(kRows[r].advised[0] * (double)huge / 2))) != 1 ||
         advised_huge((uintptr_t)(base + (size_t)(kRows[r].advised[1] * (double)huge / 2) - 1)) !=
             1)) {
      fprintf(stderr, "advise_result: %g MB at %g: the whole huge pages within are not advised\n",
              kRows[r].size, kRows[r].from);
      ++failures;
    }
    for (k = 0; k < 3; ++k) {
      const double at = kRows[r].not_advised[k];
      if (advised_huge((uintptr_t)(base + (size_t)(at * (double)huge / 2))) != 0) {
        fprintf(stderr, "advise_result: %g MB at %g: advised the byte at %g MB\n", kRows[r].size,
                kRows[r].from, at);
        ++failures;
      }
    }
    munmap(map, span);
  }
}
#else
static void check_advise(void) {}
#endif

int main(int argc, char** argv) {
  if (argc != 5) {
    fputs(
        "usage: vrx_kernels_test REFERENCE_TABLE LOGP_REFERENCE_TABLE KERNEL_VALUES LOGP_VALUES\n",
        stderr);
    return 2;
  }
  if (gather(argv[1]) != 0) {
    return 1;
  }
  /* The level asked for, where the caller knows the CPU (check_isa.sh). */
  {
    const char* expected = getenv("VRX_EXPECT_ISA");
    if (expected != NULL && strcmp(expected, vrx_cdf_rayleigh_isa()) != 0) {
      fprintf(stderr, "the kernels run %s, not %s\n", vrx_cdf_rayleigh_isa(), expected);
      ++failures;
    }
  }
  check_kernel_values(argv[3], vrx_cdf_rayleigh_Pinv_array, vrx_cdf_rayleigh_Qinv_array, 3000);
  check_kernel_values(argv[4], vrx_cdf_rayleigh_Pinv_log_array, vrx_cdf_rayleigh_Qinv_log_array,
                      1500);
  check_table(argv[1], "kernels", vrx_cdf_rayleigh_Pinv_one, vrx_cdf_rayleigh_Qinv_one,
              vrx_ulp_bound, vrx_ulp_bound, 500);
  check_kernels(kTails);
  check_rule();
  check_any_nan();
  check_advise();
  check_log_upper_is_qinv();
  check_log_boundaries();
  /* lp in place of p */
  check_table(argv[2], "log-probabilities", vrx_cdf_rayleigh_Pinv_log, vrx_cdf_rayleigh_Qinv_log,
              vrx_ulp_bound_log, 1.0, 3000);
  to_log_probabilities();
  check_kernels(kTails + 2);
  if (failures == 0) {
    printf("kernels (%s): %ld inputs, 4 rounding modes: ok\n", vrx_cdf_rayleigh_isa(), (long)count);
  }
  return failures != 0;
}
