/* SPDX-License-Identifier: MIT */
/*
 * The R entry points: cdf_rayleigh_Pinv(P, sigma) and cdf_rayleigh_Qinv(Q,
 * sigma) apply the C functions element by element with the conventions of
 * R's own two-argument math functions (atan2 is the model):
 *   - integer and logical arguments are taken as double; anything else that
 *     is not numeric is the error "non-numeric argument to mathematical
 *     function";
 *   - a zero-length argument gives numeric(0); otherwise the shorter argument
 *     is recycled to the longer's length, with R's warning when that length
 *     is not a multiple of the shorter;
 *   - the attributes are those of the first argument if it is as long as the
 *     result, else those of the second;
 *   - NA in either argument gives NA, also at the boundary probabilities;
 *     any other NaN goes to the C function as it is;
 *   - a NaN result from arguments that are not NaN draws one "NaNs produced"
 *     warning per call.
 * qrayleigh() further down follows R's quantile functions instead. The
 * arguments are only read.
 */
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>
#include <math.h>

#include <vrx/cdf_rayleigh.h>

/* A missing value: R's NA, a NaN with a payload of its own. */
static int is_na(double x) { return ISNAN(x) && R_IsNA(x); }

/* y[i] = f(x[i % nx], s[i % ns]) for i < n, NA where either is NA; returns
 * whether a NaN came from arguments that are not NaN. One sigma that is not
 * NA, the common case, takes a loop of its own. */
static int fill(double* y, R_xlen_t n, const double* x, R_xlen_t nx, const double* s, R_xlen_t ns,
                double (*f)(double, double)) {
  int nan_produced = 0;
  R_xlen_t i = 0;
  if (ns == 1 && !is_na(s[0])) {
    const double b = s[0];
    for (i = 0; i < n; ++i) {
      const double a = x[i];
      y[i] = is_na(a) ? NA_REAL : f(a, b);
      nan_produced |= ISNAN(y[i]) && !ISNAN(a) && !ISNAN(b);
    }
  } else {
    R_xlen_t ix = 0;
    R_xlen_t is = 0;
    for (i = 0; i < n; ++i) {
      const double a = x[ix];
      const double b = s[is];
      y[i] = is_na(a) || is_na(b) ? NA_REAL : f(a, b);
      nan_produced |= ISNAN(y[i]) && !ISNAN(a) && !ISNAN(b);
      ix = ix + 1 == nx ? 0 : ix + 1;
      is = is + 1 == ns ? 0 : is + 1;
    }
  }
  return nan_produced;
}

static SEXP quantile(SEXP p, SEXP sigma, double (*f)(double, double)) {
  R_xlen_t np = 0;
  R_xlen_t ns = 0;
  R_xlen_t n = 0;
  SEXP result = NULL;
  if (!isNumeric(p) || !isNumeric(sigma)) {
    error("non-numeric argument to mathematical function");
  }
  np = XLENGTH(p);
  ns = XLENGTH(sigma);
  if (np == 0 || ns == 0) { /* a zero-length first argument keeps its attributes */
    PROTECT(result = allocVector(REALSXP, 0));
    if (np == 0) {
      SHALLOW_DUPLICATE_ATTRIB(result, p);
    }
    UNPROTECT(1);
    return result;
  }
  n = np > ns ? np : ns;
  if (n % np != 0 || n % ns != 0) {
    warning("longer object length is not a multiple of shorter object length");
  }
  PROTECT(p = coerceVector(p, REALSXP));
  PROTECT(sigma = coerceVector(sigma, REALSXP));
  PROTECT(result = allocVector(REALSXP, n));
  if (fill(REAL(result), n, REAL_RO(p), np, REAL_RO(sigma), ns, f)) {
    warning("NaNs produced");
  }
  SHALLOW_DUPLICATE_ATTRIB(result, n == np ? p : sigma);
  UNPROTECT(3);
  return result;
}

static SEXP vrx_Pinv(SEXP p, SEXP sigma) { return quantile(p, sigma, vrx_cdf_rayleigh_Pinv); }

static SEXP vrx_Qinv(SEXP q, SEXP sigma) { return quantile(q, sigma, vrx_cdf_rayleigh_Qinv); }

/*
 * qrayleigh(p, sigma, lower.tail, log.p): R's convention for quantile
 * functions over the same C functions. A NaN in either argument gives NaN
 * (NA stays NA, as fill() sees to), sigma <= 0 gives NaN, and so does a
 * probability outside [0, 1]; each draws "NaNs produced".
 *
 * With log.p the probability is given by its logarithm lp <= 0, so that the
 * upper tail reaches below the smallest double:
 *   upper tail: x = sigma sqrt2 sqrt(-lp);
 *   lower tail: x = sigma sqrt2 sqrt(-L), L = log(1 - e^lp), taken as
 *     log(-expm1(lp)) for lp > -ln 2 and log1p(-exp(lp)) below, each free of
 *     cancellation; where e^lp leaves the normal range, -L = e^lp to double
 *     precision and the root is e^(lp/2) itself, which stays exact where
 *     e^lp would underflow (lp = -750 gives 1.95e-163 for sigma = 1).
 * The scale sigma sqrt2 is formed as the library forms it: for sigma in the
 * top binade from sigma / 2 and doubled, for subnormal sigma from
 * sigma 2^64 and scaled back once.
 */
static const double kRoot2 = 0x1.6a09e667f3bcdp+0; /* nearest binary64 to sqrt(2) */
static const double kLn2 = 0x1.62e42fefa39efp-1;
static const double kLogMinNormal = -0x1.6232bdd7abcd2p+9; /* log(2^-1022) */

/* root * (sigma * sqrt2) for sigma > 0 */
static double scaled(double root, double sigma) {
  if (sigma >= 0x1p1023) {
    return 2.0 * (root * (0.5 * sigma * kRoot2));
  }
  if (sigma < 0x1p-1022) {
    return 0x1p-64 * (root * (0x1p64 * sigma * kRoot2));
  }
  return root * (sigma * kRoot2);
}

static double q_lower(double p, double sigma) {
  return sigma > 0 ? vrx_cdf_rayleigh_Pinv(p, sigma) : R_NaN;
}

static double q_upper(double q, double sigma) {
  return sigma > 0 ? vrx_cdf_rayleigh_Qinv(q, sigma) : R_NaN;
}

static double q_lower_log(double lp, double sigma) {
  double root = 0.0;
  if (!(sigma > 0) || !(lp <= 0)) {
    return R_NaN;
  }
  if (lp == 0.0) {
    return R_PosInf; /* P = 1 */
  }
  if (lp == R_NegInf) {
    return 0.0; /* P = 0 */
  }
  if (lp < kLogMinNormal) {
    root = exp(0.5 * lp);
  } else {
    root = sqrt(-(lp > -kLn2 ? log(-expm1(lp)) : log1p(-exp(lp))));
  }
  return scaled(root, sigma);
}

static double q_upper_log(double lp, double sigma) {
  if (!(sigma > 0) || !(lp <= 0)) {
    return R_NaN;
  }
  if (lp == 0.0) {
    return 0.0; /* Q = 1 */
  }
  if (lp == R_NegInf) {
    return R_PosInf; /* Q = 0 */
  }
  return scaled(sqrt(-lp), sigma);
}

/* A single TRUE or FALSE, else an error that names the argument. */
static int flag(SEXP x, const char* name) {
  if (!isLogical(x) || XLENGTH(x) != 1 || LOGICAL_ELT(x, 0) == NA_LOGICAL) {
    error("'%s' must be TRUE or FALSE", name);
  }
  return LOGICAL_ELT(x, 0);
}

static SEXP vrx_qrayleigh(SEXP p, SEXP sigma, SEXP lower_tail, SEXP log_p) {
  const int lower = flag(lower_tail, "lower.tail");
  if (flag(log_p, "log.p")) {
    return quantile(p, sigma, lower ? q_lower_log : q_upper_log);
  }
  return quantile(p, sigma, lower ? q_lower : q_upper);
}

static const R_CallMethodDef kCallMethods[] = {
    {"vrx_Pinv", (DL_FUNC)&vrx_Pinv, 2},
    {"vrx_Qinv", (DL_FUNC)&vrx_Qinv, 2},
    {"vrx_qrayleigh", (DL_FUNC)&vrx_qrayleigh, 4},
    {NULL, NULL, 0},
};

void R_init_vrx(DllInfo* dll) {
  R_registerRoutines(dll, NULL, kCallMethods, NULL, NULL);
  R_useDynamicSymbols(dll, FALSE);
  R_forceSymbols(dll, TRUE);
}
