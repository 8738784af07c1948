// SPDX-License-Identifier: MIT
// Helpers shared by the unit tests.
#pragma once

#include <vrx/cdf_rayleigh.h>

#include "ulp.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vrx_test {

using Quantile = double (*)(double, double) noexcept;

struct Tail {
  const char* name;
  Quantile fn;
  bool lower;
};
inline constexpr Tail kPinv{"Pinv", vrx_cdf_rayleigh_Pinv, true};
inline constexpr Tail kQinv{"Qinv", vrx_cdf_rayleigh_Qinv, false};

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kQNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kSNaN = std::numeric_limits<double>::signaling_NaN();
inline constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
inline constexpr double kMax = std::numeric_limits<double>::max();
inline constexpr double kRoot2 = 0x1.6a09e667f3bcdp+0;

// A value of errno that no math function sets.
inline constexpr int kErrnoSentinel = 12345;

inline std::uint64_t bits(double x) {
  std::uint64_t u = 0;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

// True where every double expression is evaluated in binary64; false where
// intermediates are wider (the x87 unit, FLT_EVAL_METHOD 2).
inline constexpr bool kBinary64Eval = FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1;

// Rounds x to binary64 where the compiler would carry it wider.
inline double binary64(double x) {
  const volatile double stored = x;
  return stored;
}

// a * b rounded once to binary64. Where arithmetic is wider the hardware
// rounds the product to the wide format first, and rounding that again may
// differ in the last bit; fma rounds the exact product once.
inline double mul_binary64(double a, double b) {
  return kBinary64Eval ? a * b : binary64(std::fma(a, b, 0.0));
}

// sqrt(x) rounded once to binary64, for finite x > 0. Where arithmetic is
// wider, r = sqrt(x) is rounded twice and, to nearest, may be one ulp off;
// rounding twice in one direction is rounding once, so only round to nearest
// needs the correction. The residual
// e = x - r^2 is exact through fma, and the midpoints r -+ d/2 (d the gap to
// the next double down or up) square to r^2 -+ r d + d^2/4; e and r d are
// multiples of d^2, so comparing e with -+r d decides. Tiny x is scaled by
// 2^700 first (and the root by 2^-350 after), so that nothing underflows.
inline double sqrt_binary64(double x) {
  if (kBinary64Eval || std::fegetround() != FE_TONEAREST || !(x > 0.0 && x <= DBL_MAX)) {
    return binary64(std::sqrt(x));
  }
  const bool tiny = x < 0x1p-600;
  const double xs = tiny ? x * 0x1p700 : x;
  const double r = binary64(std::sqrt(xs));
  const double e = binary64(std::fma(-r, r, xs));
  const double up = std::nextafter(r, kInf);
  const double down = std::nextafter(r, 0.0);
  double root = r;
  if (e > binary64(r * (up - r))) {
    root = up;
  } else if (e <= -binary64(r * (r - down))) {
    root = down;
  }
  return tiny ? root * 0x1p-350 : root;  // exact scalings
}

// The documented order of operations, every step rounded once to binary64:
// scale = sigma * sqrt2, L = log1p(-p) or log(p), root = sqrt(-L),
// root * scale.
inline double documented_order(const Tail& tail, double p, double sigma) {
  const double scale = mul_binary64(sigma, kRoot2);
  const double L = binary64(tail.lower ? std::log1p(-p) : std::log(p));
  const double root = sqrt_binary64(-L);
  return mul_binary64(root, scale);
}

// A result against documented_order: the same bits where arithmetic is
// binary64. Where it is wider (x87), the library rounds the scale, the root
// and the product to the 64-bit x87 significand and then to binary64, and
// such a double rounding is one ulp off now and then. Over 7.8 million normal
// results on i686, 0.067% differed from the binary64 order, 0.0067% by two
// ulps and none by more: kWideOrderUlps.
inline constexpr double kWideOrderUlps = 2.0;

inline testing::AssertionResult same_as_documented_order(double got, double order) {
  if (kBinary64Eval ? bits(got) == bits(order) : vrx_ulp_error(got, order) <= kWideOrderUlps) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << std::hexfloat << got << " against the documented order's " << order << std::defaultfloat
         << " (" << vrx_ulp_error(got, order) << " ulp)";
}

struct RoundingMode {
  const char* name;
  int mode;
};
inline constexpr RoundingMode kRoundingModes[] = {
    {"to nearest", FE_TONEAREST},
    {"upward", FE_UPWARD},
    {"downward", FE_DOWNWARD},
    {"toward zero", FE_TOWARDZERO},
};

// Sets the rounding mode for its scope.
class RoundingGuard {
 public:
  explicit RoundingGuard(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
  ~RoundingGuard() { std::fesetround(saved_); }
  RoundingGuard(const RoundingGuard&) = delete;
  RoundingGuard& operator=(const RoundingGuard&) = delete;
  RoundingGuard(RoundingGuard&&) = delete;
  RoundingGuard& operator=(RoundingGuard&&) = delete;

 private:
  int saved_;
};

}  // namespace vrx_test
