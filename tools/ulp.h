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
static const double vrx_ulp_bound_true = 1.0 + 3.62;  /* k = 1 */
static const double vrx_ulp_bound = 1.0 + 3.62 + 0.5; /* against a rounded reference */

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
