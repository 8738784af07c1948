// SPDX-License-Identifier: MIT
// Quantile functions of the Rayleigh distribution with scale sigma.
//
// The lower tail P(x) = 1 - exp(-x^2 / (2 sigma^2)) and the upper tail
// Q(x) = exp(-x^2 / (2 sigma^2)) invert to
//
//     x = (sigma * sqrt2) * sqrt(-L),   L = log1p(-P)  or  L = log(Q),
//
// evaluated in binary64 in exactly this order: scale = sigma * sqrt2 first,
// then L, then root = sqrt(-L), then root * scale. log1p keeps the relative
// accuracy of tiny P, where 1 - P would round to 1. For 0 < P, Q < 1, -L is
// positive and finite, so the sign of x is the sign of sigma.
//
// When |sigma| >= 2^1023 the scale can overflow although x may not; there the
// result is twice the one for sigma / 2. Halving and doubling are exact in
// binary, so the result is the same rounding of the same product, and a true
// overflow still gives +-inf.
//
// When sigma is subnormal, sigma * sqrt2 would be rounded on the subnormal
// grid, an error that the root (up to 27.3) magnifies. There, for 0 < P, Q < 1,
// the result is 2^-64 times the one for sigma * 2^64, a normal number: the
// scaling up is exact and the scaling back rounds once, so the error bound of
// normal sigma holds.
//
// Where double expressions are carried wider (the x87 unit, FLT_EVAL_METHOD
// 2), every step is rounded to binary64 explicitly. The scale, the square
// root and the product are then rounded twice, to the wide format and to
// binary64, which now and then differs from one rounding by an ulp.

#include <vrx/cdf_rayleigh.h>

#include "rayleigh_common.hpp"

#if defined(__GNUC__)
#define VRX_COLD __attribute__((noinline, cold))
#define VRX_NOINLINE __attribute__((noinline))
#else
#define VRX_COLD
#define VRX_NOINLINE
#endif

namespace {

using vrx::detail::binary64;
using vrx::detail::inside;
using vrx::detail::is_huge;
using vrx::detail::is_special;
using vrx::detail::is_subnormal;
using vrx::detail::kDown;
using vrx::detail::kInfinity;
using vrx::detail::kUp;
using vrx::detail::lower;
using vrx::detail::Path;
using vrx::detail::upper;

}  // namespace

// NOLINTBEGIN(misc-no-recursion): huge and subnormal sigma recurse once.

// The slow paths: the boundary tests in order, then the closed form. For huge
// sigma the result is twice that of the public function for sigma / 2, which
// is below 2^1023; for subnormal sigma 2^-64 times that for sigma * 2^64,
// which is normal: either recursion stops there. Calling the public function,
// which is never inlined, runs the common path's very instructions: inlined
// into this size-optimised code, a compiler may expand sqrt differently (as a
// library call, which on mingw-w64 rounds differently from the instruction).
VRX_COLD static double special_Pinv(double P, double sigma) {
  if (P == 1.0) {
    return kInfinity;  // the pole: no call into log1p
  }
  if (P == 0.0) {
    return 0.0;  // also for P = -0; positive zero whatever sigma is
  }
  if (is_huge(sigma)) {
    return binary64(2.0 * vrx_cdf_rayleigh_Pinv(P, 0.5 * sigma));  // exact unless it overflows
  }
  if (is_subnormal(sigma) && inside(P)) {
    return binary64(kDown * vrx_cdf_rayleigh_Pinv(P, kUp * sigma));  // one rounding, if subnormal
  }
  return lower(P, sigma, Path::kSlow);  // P outside (0, 1) or NaN, or sigma +-0, infinite or NaN
}

VRX_COLD static double special_Qinv(double Q, double sigma) {
  if (Q == 0.0) {
    return kInfinity;  // the pole, also for Q = -0: no call into log
  }
  if (Q == 1.0) {
    return 0.0;  // positive zero whatever sigma is
  }
  if (is_huge(sigma)) {
    return binary64(2.0 * vrx_cdf_rayleigh_Qinv(Q, 0.5 * sigma));
  }
  if (is_subnormal(sigma) && inside(Q)) {
    return binary64(kDown * vrx_cdf_rayleigh_Qinv(Q, kUp * sigma));
  }
  return upper(Q, sigma, Path::kSlow);
}

extern "C" VRX_NOINLINE double vrx_cdf_rayleigh_Pinv(double P, double sigma) noexcept {
  if (is_special(P, sigma)) {
    return special_Pinv(P, sigma);
  }
  return lower(P, sigma, Path::kCommon);
}

extern "C" VRX_NOINLINE double vrx_cdf_rayleigh_Qinv(double Q, double sigma) noexcept {
  if (is_special(Q, sigma)) {
    return special_Qinv(Q, sigma);
  }
  return upper(Q, sigma, Path::kCommon);
}

// NOLINTEND(misc-no-recursion)
