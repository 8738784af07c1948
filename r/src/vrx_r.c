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
 * The arguments are only read.
 */
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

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

static const R_CallMethodDef kCallMethods[] = {
    {"vrx_Pinv", (DL_FUNC)&vrx_Pinv, 2},
    {"vrx_Qinv", (DL_FUNC)&vrx_Qinv, 2},
    {NULL, NULL, 0},
};

void R_init_vrx(DllInfo* dll) {
  R_registerRoutines(dll, NULL, kCallMethods, NULL, NULL);
  R_useDynamicSymbols(dll, FALSE);
  R_forceSymbols(dll, TRUE);
}
