/* SPDX-License-Identifier: MIT */
/*
 * The distribution functions (vrx/rayleigh_distribution.h), through the
 * bindings' internal kernels, in C so that every target runs them:
 *   - each is within 3 ulps of MPFR's exact value over the reference table
 *     (tools/gen_reference --distribution), an ulp no smaller than 2^-1074,
 *     and for the density's logarithm no smaller than 2^-52;
 *   - each gives the bits of tests/data/distribution-values.txt, the same
 *     on every target (x87 excepted, within 2 ulps), as its scalar function, its one-element
 * function and its array kernels (any steps, one sigma or an array of them, in place) do, and the
 * float form is the double result rounded once;
 *   - the boundaries (x <= 0, x = inf, NaN, sigma 0, inf, NaN or negative)
 *     give the documented values, raising no flag, and no element of an
 *     array raises a flag that its own call does not;
 *   - round trips through the quantiles give x back, the functions are
 *     monotone, P + Q = 1, and the density's integral is the CDF's
 *     difference;
 *   - the distribution's rule: f(x - loc, scale), NaN for scale <= 0.
 *
 *   vrx_distribution_test REFERENCE VALUES
 */
#include "rayleigh_kernels.h"

#include <fenv.h>
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_ROWS 4096
#define FUNCTIONS 6

typedef double (*scalar_fn)(double, double);

/* Each function: its name, scalar, one-element and array forms, its
 * distribution-rule kernel, its values at x = 0 and x = inf, and whether
 * its error near 0 is measured against 2^-52 (the density's logarithm). */
struct function {
  const char* name;
  scalar_fn f;
  scalar_fn one;
  vrx_cdf_rayleigh_kernel array;
  vrx_cdf_rayleigh_kernel_float array_float;
  vrx_cdf_rayleigh_dist_kernel rule;
  double at_zero;
  double at_infinity;
  int absolute_near_zero;
  int increasing; /* 1 increasing in x, -1 decreasing, 0 neither */
};

static const struct function kFunctions[FUNCTIONS] = {
    {"P", vrx_cdf_rayleigh_P, vrx_cdf_rayleigh_P_one, vrx_cdf_rayleigh_P_array,
     vrx_cdf_rayleigh_P_array_float, vrx_cdf_rayleigh_P_dist_array, 0.0, 1.0, 0, 1},
    {"Q", vrx_cdf_rayleigh_Q, vrx_cdf_rayleigh_Q_one, vrx_cdf_rayleigh_Q_array,
     vrx_cdf_rayleigh_Q_array_float, vrx_cdf_rayleigh_Q_dist_array, 1.0, 0.0, 0, -1},
    {"P_log", vrx_cdf_rayleigh_P_log, vrx_cdf_rayleigh_P_log_one, vrx_cdf_rayleigh_P_log_array,
     vrx_cdf_rayleigh_P_log_array_float, vrx_cdf_rayleigh_P_log_dist_array, -HUGE_VAL, 0.0, 0, 1},
    {"Q_log", vrx_cdf_rayleigh_Q_log, vrx_cdf_rayleigh_Q_log_one, vrx_cdf_rayleigh_Q_log_array,
     vrx_cdf_rayleigh_Q_log_array_float, vrx_cdf_rayleigh_Q_log_dist_array, 0.0, -HUGE_VAL, 0, -1},
    {"pdf", vrx_pdf_rayleigh, vrx_pdf_rayleigh_one, vrx_pdf_rayleigh_array,
     vrx_pdf_rayleigh_array_float, vrx_pdf_rayleigh_dist_array, 0.0, 0.0, 0, 0},
    {"pdf_log", vrx_pdf_rayleigh_log, vrx_pdf_rayleigh_log_one, vrx_pdf_rayleigh_log_array,
     vrx_pdf_rayleigh_log_array_float, vrx_pdf_rayleigh_log_dist_array, -HUGE_VAL, -HUGE_VAL, 1, 0},
};

static const double kBound = 3.0 + 0.5; /* against the exact value rounded once */

/* The rows, and the tally.
 * NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables) */
static double X[MAX_ROWS];
static double S[MAX_ROWS];
static double exact[FUNCTIONS][MAX_ROWS];
static double out[2 * MAX_ROWS];
static int rows;
static int failures;
/* NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables) */

static uint64_t bits(double x) {
  uint64_t u = 0;
  memcpy(&u, &x, sizeof u);
  return u;
}

static double from_bits(uint64_t u) {
  double x = 0;
  memcpy(&x, &u, sizeof x);
  return x;
}

/* By the bits, rather than the isnan and isinf macros, which some C
 * libraries (mingw-w64's) define through conversions to float. */
static int is_nan(double x) { return (bits(x) & 0x7FFFFFFFFFFFFFFF) > 0x7FF0000000000000; }
static int is_finite(double x) { return (bits(x) & 0x7FFFFFFFFFFFFFFF) < 0x7FF0000000000000; }

static int same(double a, double b) { return bits(a) == bits(b) || (is_nan(a) && is_nan(b)); }

static void fail(const char* what, const struct function* f, double x, double s, double got,
                 double want) {
  if (failures < 40) {
    fprintf(stderr, "%s: %s(%a, %a) = %a, not %a\n", what, f->name, x, s, got, want);
  }
  ++failures;
}

/* |got - want| in ulps of want, an ulp no smaller than 2^-1074 (2^-52 for
 * the density's logarithm); 0 for equal values, infinite for a different
 * infinity or zero. */
static double ulps(const struct function* f, double got, double want) {
  int e = 0;
  double ulp = 0;
  if (same(got, want)) {
    return 0.0;
  }
  if (!is_finite(want) || !is_finite(got)) {
    return HUGE_VAL;
  }
  frexp(want, &e);
  ulp = ldexp(1.0, (e - 53 < -1074 ? -1074 : e - 53));
  if (f->absolute_near_zero && ulp < 0x1p-52) {
    ulp = 0x1p-52;
  }
  return fabs(got - want) / ulp;
}

static int read_reference(const char* path) {
  char line[512];
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    perror(path);
    return -1;
  }
  while (fgets(line, sizeof line, in) != NULL && rows < MAX_ROWS) {
    char* at = line;
    int k = 0;
    if (line[0] == '#') {
      continue;
    }
    X[rows] = strtod(at, &at);
    S[rows] = strtod(at, &at);
    for (k = 0; k < FUNCTIONS; ++k) {
      exact[k][rows] = strtod(at, &at);
    }
    ++rows;
  }
  fclose(in);
  return rows > 0 ? 0 : -1;
}

/* Accuracy, and the scalar, one-element and array forms' bits. */
static void check_reference(void) {
  int k = 0;
  for (k = 0; k < FUNCTIONS; ++k) {
    const struct function* f = &kFunctions[k];
    double worst = 0;
    int i = 0;
    f->array(rows, X, 1, S, 1, out, 2);
    for (i = 0; i < rows; ++i) {
      const double got = f->one(X[i], S[i]);
      const double e = ulps(f, got, exact[k][i]);
      worst = e > worst ? e : worst;
      if (e > kBound) {
        fail("accuracy", f, X[i], S[i], got, exact[k][i]);
      }
      if (!same(f->f(X[i], S[i]), got) || !same(out[2 * (ptrdiff_t)i], got)) {
        fail("scalar or array", f, X[i], S[i], out[2 * (ptrdiff_t)i], got);
      }
    }
    printf("%-8s %d rows, worst %.3f ulps\n", f->name, rows, worst);
  }
}

/* Every row's bits as the values table has them (tools/.. writes it). */
static void check_values(const char* path) {
  char line[512];
  int checked = 0;
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    perror(path);
    ++failures;
    return;
  }
  while (fgets(line, sizeof line, in) != NULL) {
    char* at = line;
    double x = 0;
    double s = 0;
    int k = 0;
    if (line[0] == '#') {
      continue;
    }
    x = from_bits(strtoull(at, &at, 16));
    s = from_bits(strtoull(at, &at, 16));
    for (k = 0; k < FUNCTIONS; ++k) {
      const double want = from_bits(strtoull(at, &at, 16));
      const double got = kFunctions[k].one(x, s);
      /* x87 carries double expressions wider, as the compiler spills them:
       * within 2 ulps of the table there (as the quantiles' kernels) */
      const int x87 = !(FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1);
      if (!same(got, want) && (!x87 || !(ulps(&kFunctions[k], got, want) <= 2.0))) {
        fail("values table", &kFunctions[k], x, s, got, want);
      }
    }
    ++checked;
  }
  fclose(in);
  if (checked < 100) {
    fprintf(stderr, "%s: %d rows\n", path, checked);
    ++failures;
  }
}

/* The boundaries and sigma's rules, raising no flag. */
static void check_boundaries(void) {
  static const double kSigmas[] = {1.0,  0x1p-1074, 1e300,     -2.0,       0.0,
                                   -0.0, HUGE_VAL,  -HUGE_VAL, (double)NAN};
  static const double kLow[] = {0.0, -0.0, -1.0, -0x1p-1074, -HUGE_VAL};
  int k = 0;
  for (k = 0; k < FUNCTIONS; ++k) {
    const struct function* f = &kFunctions[k];
    size_t i = 0;
    size_t j = 0;
    for (j = 0; j < sizeof kSigmas / sizeof kSigmas[0]; ++j) {
      const double s = kSigmas[j];
      for (i = 0; i < sizeof kLow / sizeof kLow[0]; ++i) {
        feclearexcept(FE_ALL_EXCEPT);
        if (!same(f->one(kLow[i], s), f->at_zero) || fetestexcept(FE_ALL_EXCEPT) != 0) {
          fail("x <= 0 (or a flag)", f, kLow[i], s, f->one(kLow[i], s), f->at_zero);
        }
      }
      feclearexcept(FE_ALL_EXCEPT);
      if (!same(f->one(HUGE_VAL, s), f->at_infinity) || fetestexcept(FE_ALL_EXCEPT) != 0) {
        fail("x = inf (or a flag)", f, HUGE_VAL, s, f->one(HUGE_VAL, s), f->at_infinity);
      }
      feclearexcept(FE_ALL_EXCEPT);
      if (!is_nan(f->one((double)NAN, s)) || fetestexcept(FE_INVALID) != 0) {
        fail("a quiet NaN", f, (double)NAN, s, f->one((double)NAN, s), (double)NAN);
      }
    }
    for (i = 0; i < 3; ++i) {
      const double x = i == 0 ? 1.5 : i == 1 ? 0x1p-1074 : 1e300;
      feclearexcept(FE_ALL_EXCEPT);
      if (!same(f->one(x, 0.0), f->at_infinity) || !same(f->one(x, -0.0), f->at_infinity) ||
          !same(f->one(x, HUGE_VAL), f->at_zero) || !same(f->one(x, -HUGE_VAL), f->at_zero) ||
          !is_nan(f->one(x, (double)NAN)) || fetestexcept(FE_ALL_EXCEPT) != 0) {
        fail("sigma 0, inf or NaN (or a flag)", f, x, 0.0, f->one(x, 0.0), f->at_infinity);
      }
      if (!same(f->one(x, -3.0), f->one(x, 3.0)) || !same(f->one(x, -1e-310), f->one(x, 1e-310))) {
        fail("a negative sigma", f, x, -3.0, f->one(x, -3.0), f->one(x, 3.0));
      }
    }
  }
}

/* Arrays of every length to 40 and over a block's edge, mixing ordinary
 * elements with the special ones at each place, with one sigma, an array of
 * them and in place: every element has its own call's bits, and the call
 * raises "invalid", "divide-by-zero" and "overflow" exactly where one of
 * its elements' calls does. */
static void check_arrays(void) {
  static const double kSpecial[] = {0.0,         -0.0,         -1.0,      HUGE_VAL, -HUGE_VAL,
                                    (double)NAN, -(double)NAN, 0x1p-1074, 1e-300,   38.0,
                                    60.0,        1e200,        2.0};
  static const int kLengths[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 40, 255, 256, 257, 300};
  static double a[320];
  static double s[320];
  static double y[320];
  const int flags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  int k = 0;
  for (k = 0; k < FUNCTIONS; ++k) {
    const struct function* f = &kFunctions[k];
    size_t v = 0;
    size_t l = 0;
    for (l = 0; l < sizeof kLengths / sizeof kLengths[0]; ++l) {
      const int n = kLengths[l];
      for (v = 0; v < sizeof kSpecial / sizeof kSpecial[0] * 2; ++v) {
        int raised = 0;
        int i = 0;
        int place = (int)(v * 7) % n;
        for (i = 0; i < n; ++i) {
          a[i] = 0.25 + 0.5 * i;
          s[i] = 1.25;
        }
        (v % 2 == 0 ? a : s)[place] = kSpecial[v / 2];
        for (i = 0; i < n; ++i) {
          feclearexcept(FE_ALL_EXCEPT);
          (void)f->one(a[i], s[i]);
          raised |= fetestexcept(flags);
        }
        feclearexcept(FE_ALL_EXCEPT);
        f->array(n, a, 1, s, 1, y, 1);
        if (fetestexcept(flags) != raised) {
          fail("the array's flags", f, a[place], s[place], (double)fetestexcept(flags),
               (double)raised);
        }
        for (i = 0; i < n; ++i) {
          if (!same(y[i], f->one(a[i], s[i]))) {
            fail("an array's element", f, a[i], s[i], y[i], f->one(a[i], s[i]));
          }
        }
        f->array(n, a, 1, s, 0, y, 1); /* one sigma */
        for (i = 0; i < n; ++i) {
          if (!same(y[i], f->one(a[i], s[0]))) {
            fail("one sigma's element", f, a[i], s[0], y[i], f->one(a[i], s[0]));
          }
        }
        memcpy(y, a, sizeof a[0] * (size_t)n);
        f->array(n, y, 1, s, 1, y, 1); /* in place */
        for (i = 0; i < n; ++i) {
          if (!same(y[i], f->one(a[i], s[i]))) {
            fail("in place", f, a[i], s[i], y[i], f->one(a[i], s[i]));
          }
        }
      }
    }
  }
}

/* The float forms: the double result of the widened inputs, rounded once;
 * and steps other than 1. */
static void check_float_and_steps(void) {
  static float xf[64];
  static float sf[64];
  static float yf[64];
  int k = 0;
  int i = 0;
  for (i = 0; i < 64; ++i) {
    xf[i] = (float)(0.1 * i * i);
    sf[i] = (float)(0.5 + 0.25 * (i % 7));
  }
  for (k = 0; k < FUNCTIONS; ++k) {
    const struct function* f = &kFunctions[k];
    f->array_float(64, xf, 1, sf, 1, yf, 1);
    for (i = 0; i < 64; ++i) {
      const float want = (float)f->one((double)xf[i], (double)sf[i]);
      if (!same((double)want, (double)yf[i])) {
        fail("float", f, (double)xf[i], (double)sf[i], (double)yf[i], (double)want);
      }
    }
    f->array(rows / 2, X + rows - 1, -2, S, 0, out, 3); /* backwards, one sigma, 3 apart */
    for (i = 0; i < rows / 2; ++i) {
      const ptrdiff_t at = 3 * (ptrdiff_t)i;
      const double x = X[rows - 1 - 2 * (ptrdiff_t)i];
      if (!same(out[at], f->one(x, S[0]))) {
        fail("steps", f, x, S[0], out[at], f->one(x, S[0]));
      }
    }
  }
}

/* The quantiles give x back, at every decade of u = x / sigma where the
 * probability or its logarithm is normal and not 1: within the quantile's
 * bound (6.06 ulps for the log forms) plus the function's 3 times the
 * condition number of x in it, 1/2 for Q_log, below 1/2 for Q and for P
 * where P is tiny, and |lp| / 2 for P_log there (x = sigma sqrt2 e^(lp/2)),
 * which the trips keep to. */
static void check_round_trips(void) {
  int e = 0;
  for (e = -300; e <= 154; ++e) {
    const double sigma = e % 3 == 0 ? 1.0 : e % 3 == 1 ? 1e-200 : 3e150;
    const double x = pow(10.0, e) * sigma;
    const double q = vrx_cdf_rayleigh_Q(x, sigma);
    const double p = vrx_cdf_rayleigh_P(x, sigma);
    const double lq = vrx_cdf_rayleigh_Q_log(x, sigma);
    const double lp = vrx_cdf_rayleigh_P_log(x, sigma);
    const struct {
      const char* name;
      double back;
      int usable;
      double ulps;
    } trips[] = {
        {"Qinv_log(Q_log)", vrx_cdf_rayleigh_Qinv_log(lq, sigma), is_finite(lq) && lq < -DBL_MIN,
         6.07 + 1.5},
        {"Qinv(Q)", vrx_cdf_rayleigh_Qinv(q, sigma), q >= DBL_MIN && q < 0.5, 4.62 + 1.5},
        {"Pinv(P)", vrx_cdf_rayleigh_Pinv(p, sigma), p >= DBL_MIN && p < 0.5, 4.62 + 1.5},
        {"Pinv_log(P_log)", vrx_cdf_rayleigh_Pinv_log(lp, sigma), lp < -0.7 && lp > -1400.0,
         6.07 + 1.5 * fabs(lp)},
    };
    size_t t = 0;
    if (x == 0.0 || !is_finite(x)) {
      continue;
    }
    for (t = 0; t < sizeof trips / sizeof trips[0]; ++t) {
      /* an ulp of x is at least x 2^-53 */
      if (trips[t].usable && fabs(trips[t].back - x) > trips[t].ulps * x * DBL_EPSILON) {
        fprintf(stderr, "round trip %s at x = %a, sigma = %a: %a\n", trips[t].name, x, sigma,
                trips[t].back);
        ++failures;
      }
    }
  }
}

/* Monotone in x on a fine grid; P + Q = 1 within 4 ulps of 1 where both
 * are normal; the density's integral over each step (Simpson's rule, its
 * error far below the bound at this step) is the difference of P. */
static void check_properties(void) {
  int k = 0;
  int i = 0;
  for (k = 0; k < FUNCTIONS; ++k) {
    const struct function* f = &kFunctions[k];
    double before = f->one(0x1p-1074, 1.0);
    if (f->increasing == 0) {
      continue;
    }
    for (i = 1; i <= 40000; ++i) {
      const double now = f->one(i * 1e-3, 1.0);
      if ((f->increasing > 0 && now < before) || (f->increasing < 0 && now > before)) {
        fail("monotone", f, i * 1e-3, 1.0, now, before);
      }
      before = now;
    }
  }
  for (i = 1; i <= 4000; ++i) {
    const double x = i * 1e-2;
    const double p = vrx_cdf_rayleigh_P(x, 1.0);
    const double q = vrx_cdf_rayleigh_Q(x, 1.0);
    if (p >= DBL_MIN && q >= DBL_MIN && fabs(p + q - 1.0) > 4.0 * DBL_EPSILON) {
      fprintf(stderr, "P + Q at x = %a: %a\n", x, p + q);
      ++failures;
    }
  }
  for (i = 0; i < 2000; ++i) {
    const double sigma = 2.5;
    const double a = i * 1e-2;
    const double h = 1e-2;
    const double integral = h / 6.0 *
                            (vrx_pdf_rayleigh(a, sigma) + 4.0 * vrx_pdf_rayleigh(a + h / 2, sigma) +
                             vrx_pdf_rayleigh(a + h, sigma));
    const double difference = vrx_cdf_rayleigh_P(a + h, sigma) - vrx_cdf_rayleigh_P(a, sigma);
    if (fabs(integral - difference) > 1e-12 * h) {
      fprintf(stderr, "the density over [%g, %g]: %a, P's difference %a\n", a, a + h, integral,
              difference);
      ++failures;
    }
  }
}

/* The distribution's rule: f(x - loc, scale), NaN for scale <= 0 or NaN,
 * raising nothing there; x below loc is x <= 0. */
static void check_rule(void) {
  static const double kX[] = {3.0, 0.5, -1.0, 2.0, (double)NAN, 7.0, 4.0, HUGE_VAL};
  static const double kLoc[] = {1.0, 1.0, 0.0, 2.0, 0.0, -1.0, 0.0, 0.0};
  static const double kScale[] = {2.0, 2.0, 1.0, 1.0, 1.0, 0.0, -1.0, (double)NAN};
  const int n = (int)(sizeof kX / sizeof kX[0]);
  int k = 0;
  for (k = 0; k < FUNCTIONS; ++k) {
    const struct function* f = &kFunctions[k];
    int i = 0;
    feclearexcept(FE_ALL_EXCEPT);
    f->rule(n, kX, 1, kLoc, 1, kScale, 1, out, 1);
    if (fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
      fail("the rule's flags", f, 0, 0, 0, 0);
    }
    for (i = 0; i < n; ++i) {
      const double want =
          kScale[i] > 0.0 ? f->one(kX[i] - kLoc[i], kScale[i]) : from_bits(0x7FF8000000000000);
      if (!same(out[i], want)) {
        fail("the rule", f, kX[i], kScale[i], out[i], want);
      }
    }
    /* loc 0, the kernel's bits */
    {
      static const double zero = 0.0;
      f->rule(rows, X, 1, &zero, 0, S, 1, out, 1);
      for (i = 0; i < rows; ++i) {
        const double want = S[i] > 0.0 ? f->one(X[i], S[i]) : from_bits(0x7FF8000000000000);
        if (!same(out[i], want)) {
          fail("the rule at loc 0", f, X[i], S[i], out[i], want);
        }
      }
    }
  }
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: vrx_distribution_test REFERENCE VALUES\n", stderr);
    return 2;
  }
  if (read_reference(argv[1]) != 0) {
    fprintf(stderr, "%s: no rows\n", argv[1]);
    return 1;
  }
  check_reference();
  check_values(argv[2]);
  check_boundaries();
  check_arrays();
  check_float_and_steps();
  check_round_trips();
  check_properties();
  check_rule();
  if (failures == 0) {
    printf("distribution functions (%s): %d rows: ok\n", vrx_cdf_rayleigh_isa(), rows);
  }
  return failures != 0;
}
