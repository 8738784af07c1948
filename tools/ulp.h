/* SPDX-License-Identifier: MIT */
/*
 * Error measure and error bound shared by the tests (C and C++), the
 * accuracy sweep and the fuzzer.
 */
#ifndef VRX_TOOLS_ULP_H
#define VRX_TOOLS_ULP_H

/* NOLINTBEGIN(modernize-deprecated-headers): also included from C */
#include <float.h>
#include <math.h>
/* NOLINTEND(modernize-deprecated-headers) */

/*
 * Error bound of either function against the exact quantile, in ulps of the
 * result, first order in u = 2^-53 (every rounding is at most u relative):
 *   log1p or log, k <= 1 ulp of L (glibc), is at most 2k u relative;
 *     the square root halves it to k u and adds its own rounding, u;
 *   the binary64 sqrt(2) is 0.62 u from the true root;
 *   scale = sigma * sqrt(2) and root * scale round once each, u + u.
 * The sum, (k + 3.62) u relative, is below (k + 3.62) ulps of a result in
 * [2^e, 2^(e+1)). Against the exact value already rounded to binary64 (the
 * reference table, the sweep) add 0.5 ulp: 5.12 ulps for k = 1. Subnormal
 * results only do better: the relative errors shrink to at most half an ulp
 * each and the last rounding is half an ulp. The huge-sigma path halves and
 * doubles exactly and has the same bound. Where the root and the product are
 * carried in the x87 format, each of those two roundings becomes one to 64
 * bits (2^-11 u) plus, for the product, the final one to binary64 (u): the
 * bound only shrinks.
 */
/* vrx_ulp_bound_true (k = 1) and vrx_ulp_bound (against a rounded reference)
 * are the numbers of tests/data/ulp-bounds.txt, which every language's tests
 * read; CMake writes them into ulp_bounds.h. */
#include "ulp_bounds.h"

/*
 * The same for the quantiles from a log-probability lp (rayleigh_kernels.h).
 * Upper tail: -L = -lp is exact, so the bound is 3.62 ulps. Lower tail:
 * -L = -log(-expm1(lp)) or -log1p(-exp(lp)). An error of k ulps (2k u
 * relative) in expm1(lp) or exp(lp) moves L by at most 2k u / ln 2 relative
 * (the worst case is P = 1/2, where |L| = ln 2 is least against the slope),
 * and the logarithm adds its own 2k u: 2k (1 + 1/ln 2) u in L, half of it
 * in the root, then the 3.62 of sqrt(2), the scale and the product: 6.07
 * ulps for k = 1. Below log(2^-1022) the root is e^(lp/2) from one exp of an
 * exactly reduced argument: 2k + 2.62 ulps.
 */
/* (vrx_ulp_bound_log_true and vrx_ulp_bound_log, from ulp_bounds.h.) */

/*
 * Error of `got` in units in the last place of `exact`:
 * |got - exact| / 2^(max(e, -1022) - 52), e the binary exponent of exact.
 */
static inline double vrx_ulp_error(double got, double exact) {
  int e = 0;
  if (got == exact) { /* also equal infinities and zeros */
    return 0.0;
  }
  if (!(fabs(got) <= DBL_MAX) || !(fabs(exact) <= DBL_MAX)) { /* not finite */
    return HUGE_VAL;
  }
  e = exact == 0.0 ? -1022 : ilogb(exact);
  return fabs(got - exact) / ldexp(1.0, (e < -1022 ? -1022 : e) - 52);
}

#endif /* VRX_TOOLS_ULP_H */
