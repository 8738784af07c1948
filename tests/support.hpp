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

// The documented order of operations, every step rounded to binary64:
// scale = sigma * sqrt2, L = log1p(-p) or log(p), root = sqrt(-L),
// root * scale.
inline double documented_order(const Tail& tail, double p, double sigma) {
  const double scale = binary64(sigma * kRoot2);
  const double L = binary64(tail.lower ? std::log1p(-p) : std::log(p));
  const double root = binary64(std::sqrt(-L));
  return binary64(root * scale);
}

// A result against documented_order: the same bits where arithmetic is
// binary64. Where the root and the product are carried wider, the root is
// rounded once less and the product twice (to the wide format, then to
// binary64), so the last bit may differ: within one ulp.
inline testing::AssertionResult same_as_documented_order(double got, double order) {
  if (kBinary64Eval ? bits(got) == bits(order) : vrx_ulp_error(got, order) <= 1.0) {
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

}  // namespace vrx_test
