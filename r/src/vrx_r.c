/* SPDX-License-Identifier: MIT */
/*
 * The R entry points: cdf_rayleigh_Pinv(P, sigma), cdf_rayleigh_Qinv(Q,
 * sigma), the log-probability forms cdf_rayleigh_Pinv_log(lp, sigma) and
 * cdf_rayleigh_Qinv_log(lp, sigma) and the distribution functions
 * cdf_rayleigh_P(x, sigma), ..., pdf_rayleigh_log(x, sigma), one for each
 * function of rayleigh_functions.def, compute element by element through the library's
 * array kernels (rayleigh_kernels.h: the same bits on every platform), with
 * the conventions of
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
#include <stddef.h>

#include "rayleigh_kernels.h"

/* A missing value: R's NA, a NaN with a payload of its own. */
static int is_na(double x) { return ISNAN(x) && R_IsNA(x); }

/* y[i] = f(x[i % nx], s[i % ns]) for begin <= i < end by the library's
 * kernel f, in runs over which neither argument wraps around. */
static void recycle(vrx_cdf_rayleigh_kernel f, double* y, R_xlen_t begin, R_xlen_t end,
                    const double* x, R_xlen_t nx, const double* s, R_xlen_t ns) {
  R_xlen_t i = begin;
  R_xlen_t ix = begin % nx;
  R_xlen_t is = begin % ns;
  while (i < end) {
    R_xlen_t run = end - i;
    if (nx > 1 && nx - ix < run) {
      run = nx - ix;
    }
    if (ns > 1 && ns - is < run) {
      run = ns - is;
    }
    f(run, x + ix, nx > 1, s + is, ns > 1, y + i, 1);
    i += run;
    ix = nx > 1 && ix + run < nx ? ix + run : 0;
    is = ns > 1 && is + run < ns ? is + run : 0;
  }
}

/* After the kernel, on the same elements: NA where either argument is NA.
 * Returns whether a NaN came from arguments that are not NaN. */
static int finish(double* y, R_xlen_t n, R_xlen_t begin, R_xlen_t end, const double* x, R_xlen_t nx,
                  const double* s, R_xlen_t ns) {
  int nan_produced = 0;
  R_xlen_t i = 0;
  R_xlen_t ix = begin % nx;
  R_xlen_t is = begin % ns;
  if ((nx == n || nx == 1) && (ns == n || ns == 1)) {
    /* The usual case, in the kernels' vectorized passes: no NaN among the
     * arguments or the results. Then nothing is left to do. */
    const R_xlen_t m = end - begin;
    const int any = (nx == 1 ? ISNAN(x[0]) : vrx_cdf_rayleigh_any_nan(m, x + begin)) ||
                    (ns == 1 ? ISNAN(s[0]) : vrx_cdf_rayleigh_any_nan(m, s + begin)) ||
                    vrx_cdf_rayleigh_any_nan(m, y + begin);
    if (!any) {
      return 0;
    }
  }
  for (i = begin; i < end; ++i) {
    const double a = x[ix];
    const double b = s[is];
    if (is_na(a) || is_na(b)) {
      y[i] = NA_REAL;
    }
    nan_produced |= ISNAN(y[i]) && !ISNAN(a) && !ISNAN(b);
    ix = ix + 1 == nx ? 0 : ix + 1;
    is = is + 1 == ns ? 0 : is + 1;
  }
  return nan_produced;
}

/* The result a block at a time, each finished while it is in the cache (the
 * arguments and the result of a block, 24 KB, in L1). */
enum { kBlock = 1024 };

static int fill(vrx_cdf_rayleigh_kernel f, double* y, R_xlen_t n, const double* x, R_xlen_t nx,
                const double* s, R_xlen_t ns) {
  int nan_produced = 0;
  R_xlen_t begin = 0;
  for (begin = 0; begin < n; begin += kBlock) {
    const R_xlen_t end = n - begin < kBlock ? n : begin + kBlock;
    recycle(f, y, begin, end, x, nx, s, ns);
    nan_produced |= finish(y, n, begin, end, x, nx, s, ns);
  }
  return nan_produced;
}

static SEXP quantile(SEXP p, SEXP sigma, vrx_cdf_rayleigh_kernel f) {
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
  vrx_cdf_rayleigh_advise_result(REAL(result), (size_t)n * sizeof(double));
  if (fill(f, REAL(result), n, REAL_RO(p), np, REAL_RO(sigma), ns)) {
    warning("NaNs produced");
  }
  SHALLOW_DUPLICATE_ATTRIB(result, n == np ? p : sigma);
  UNPROTECT(3);
  return result;
}

/* The entry point r_NAME of each function of the list
 * (rayleigh_functions.def), registered as vrx_NAME, NAME in R. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  static SEXP r_##name(SEXP a, SEXP sigma) { return quantile(a, sigma, vrx_##name##_array); }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION

/*
 * qrayleigh(p, sigma, lower.tail, log.p): R's convention for quantile
 * functions over the same kernels. A NaN in either argument gives NaN (NA
 * stays NA), sigma <= 0 gives NaN, and so does a probability outside [0, 1]
 * or a log-probability above 0; each draws "NaNs produced". With log.p the
 * kernels of the log-probability quantiles take lp = log(p) itself, so that
 * the upper tail reaches below the least double.
 */
/* TRUE or FALSE as R's own quantile functions take lower.tail and log.p:
 * the first element, coerced (1, 0L, "FALSE" and "T" as well); NA, or
 * nothing coercible, is an error that names the argument. */
static int flag(SEXP x, const char* name) {
  const int value = asLogical(x);
  if (value == NA_LOGICAL) {
    error("'%s' must be TRUE or FALSE", name);
  }
  return value;
}

/* Each function's kernel under the distribution's rule, with loc 0: NaN,
 * silently, for sigma <= 0 and a probability outside [0, 1] (or a
 * log-probability above 0); finish() then draws the warning. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                        \
  static void rule_##name(ptrdiff_t n, const double* p, ptrdiff_t ps, const double* sigma, \
                          ptrdiff_t ss, double* x, ptrdiff_t xs) {                         \
    static const double zero = 0.0;                                                        \
    vrx_##name##_dist_array(n, p, ps, &zero, 0, sigma, ss, x, xs);                         \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION

static SEXP vrx_qrayleigh(SEXP p, SEXP sigma, SEXP lower_tail, SEXP log_p) {
  const int lower = flag(lower_tail, "lower.tail");
  if (flag(log_p, "log.p")) {
    return quantile(p, sigma, lower ? rule_cdf_rayleigh_Pinv_log : rule_cdf_rayleigh_Qinv_log);
  }
  return quantile(p, sigma, lower ? rule_cdf_rayleigh_Pinv : rule_cdf_rayleigh_Qinv);
}

/*
 * prayleigh(q, sigma, lower.tail, log.p) and drayleigh(x, sigma, log): R's
 * conventions for distribution functions and densities over the kernels of
 * the distribution functions, under the distribution's rule: sigma <= 0
 * gives NaN with "NaNs produced"; NA and NaN stay NA and NaN; x below 0 is
 * the value at 0.
 */
static SEXP vrx_prayleigh(SEXP q, SEXP sigma, SEXP lower_tail, SEXP log_p) {
  const int lower = flag(lower_tail, "lower.tail");
  if (flag(log_p, "log.p")) {
    return quantile(q, sigma, lower ? rule_cdf_rayleigh_P_log : rule_cdf_rayleigh_Q_log);
  }
  return quantile(q, sigma, lower ? rule_cdf_rayleigh_P : rule_cdf_rayleigh_Q);
}

static SEXP vrx_drayleigh(SEXP x, SEXP sigma, SEXP log) {
  return quantile(x, sigma, flag(log, "log") ? rule_pdf_rayleigh_log : rule_pdf_rayleigh);
}

static SEXP vrx_isa(void) { return Rf_mkString(vrx_cdf_rayleigh_isa()); }

static const R_CallMethodDef kCallMethods[] = {
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  {"vrx_" #name, (DL_FUNC)&r_##name, 2},
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
    {"vrx_qrayleigh", (DL_FUNC)&vrx_qrayleigh, 4},
    {"vrx_prayleigh", (DL_FUNC)&vrx_prayleigh, 4},
    {"vrx_drayleigh", (DL_FUNC)&vrx_drayleigh, 3},
    {"vrx_isa", (DL_FUNC)&vrx_isa, 0},
    {NULL, NULL, 0},
};

void R_init_vrx(DllInfo* dll) {
  R_registerRoutines(dll, NULL, kCallMethods, NULL, NULL);
  R_useDynamicSymbols(dll, FALSE);
  R_forceSymbols(dll, TRUE);
}
