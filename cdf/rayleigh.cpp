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

// The results are those of IEEE 754 arithmetic in a fixed order; fast-math
// lets the compiler assume away NaN and infinity and reorder the steps.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "vrx must be compiled without -ffast-math and -ffinite-math-only"
#endif

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__GNUC__)
#define VRX_COLD __attribute__((noinline, cold))
#define VRX_NOINLINE __attribute__((noinline))
#else
#define VRX_COLD
#define VRX_NOINLINE
#endif

namespace {

constexpr double kRoot2 = 0x1.6a09e667f3bcdp+0;  // nearest binary64 to sqrt(2)
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kUp = 0x1p64;     // subnormal sigma times this is normal
constexpr double kDown = 0x1p-64;  // and the result times this is scaled back

// Rounds x to binary64. With FLT_EVAL_METHOD 0 or 1 every double expression
// already is; otherwise a value is rounded only when stored, and a volatile
// store is one the compiler can neither drop nor move.
inline double binary64(double x) {
#if FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1
  return x;
#else
  volatile double stored = x;
  return stored;
#endif
}

inline bool unlikely(bool cond) {
#if defined(__GNUC__)
  return __builtin_expect(static_cast<long>(cond), 0) != 0;
#else
  return cond;
#endif
}

inline std::uint64_t bits(double x) {
  std::uint64_t u = 0;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

constexpr std::uint64_t kOneBits = 0x3FF0000000000000;  // 1.0
constexpr std::uint64_t kMinBits = 0x0010000000000000;  // 2^-1022, the least normal
constexpr std::uint64_t kTopBits = 0x7FE0000000000000;  // 2^1023
constexpr std::uint64_t kInfBits = 0x7FF0000000000000;  // +inf
constexpr std::uint64_t kAbsMask = 0x7FFFFFFFFFFFFFFF;  // all but the sign

// 0 < p < 1, as one unsigned comparison: +-0, 1, negative p, p > 1, inf and
// NaN all fall outside.
inline bool inside(double p) { return bits(p) - 1U < kOneBits - 1U; }

// False exactly when 0 < p < 1 and 2^-1022 <= |sigma| < 2^1023, the common
// case. The integer test sends every other input to the slow path without
// touching the floating-point flags; the range of sigma is one unsigned
// comparison too.
inline bool is_special(double p, double sigma) {
  return unlikely(!inside(p) || (bits(sigma) & kAbsMask) - kMinBits >= kTopBits - kMinBits);
}

// |sigma| in (0, 2^-1022): subnormal, where sigma * sqrt2 loses precision.
inline bool is_subnormal(double sigma) { return (bits(sigma) & kAbsMask) - 1U < kMinBits - 1U; }

// |sigma| in [2^1023, DBL_MAX], where sigma * sqrt2 may overflow.
inline bool is_huge(double sigma) {
  return (bits(sigma) & kAbsMask) - kTopBits < kInfBits - kTopBits;
}

// The closed form. On the common path 0 < P < 1, so L < 0 in every rounding
// mode and -L is |L|, which spares a negation; elsewhere -L is kept, so that
// negative probabilities reach sqrt as negative numbers.
inline double lower(double P, double sigma, bool common) {
  const double scale = binary64(sigma * kRoot2);
  const double L = binary64(std::log1p(-P));
  const double root = binary64(std::sqrt(common ? std::fabs(L) : -L));
  return binary64(root * scale);
}

inline double upper(double Q, double sigma, bool common) {
  const double scale = binary64(sigma * kRoot2);
  const double L = binary64(std::log(Q));
  const double root = binary64(std::sqrt(common ? std::fabs(L) : -L));
  return binary64(root * scale);
}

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
  return lower(P, sigma, false);  // P outside (0, 1) or NaN, or sigma +-0, infinite or NaN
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
  return upper(Q, sigma, false);
}

extern "C" VRX_NOINLINE double vrx_cdf_rayleigh_Pinv(double P, double sigma) noexcept {
  if (is_special(P, sigma)) {
    return special_Pinv(P, sigma);
  }
  return lower(P, sigma, true);
}

extern "C" VRX_NOINLINE double vrx_cdf_rayleigh_Qinv(double Q, double sigma) noexcept {
  if (is_special(Q, sigma)) {
    return special_Qinv(Q, sigma);
  }
  return upper(Q, sigma, true);
}

// NOLINTEND(misc-no-recursion)
