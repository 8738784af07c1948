// SPDX-License-Identifier: MIT
// Properties of the closed form that a wrong implementation breaks.
#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace vrx_test;

// -log1p(-P) = P (1 + P/2 + ...), so a tiny P gives sigma * sqrt(2P). Taking
// log(1 - P) instead returns 0 below P = 2^-54.
TEST(Properties, TinyLowerTailIsSqrtTwoP) {
  for (const double p : {kDenormMin, 0x1p-1060, DBL_MIN, 1e-300, 1e-200, 1e-100, 1e-40, 0x1p-60}) {
    for (const double sigma : {1.0, 3.0, -0.25}) {
      const double expected = sigma * std::sqrt(2.0 * p);
      EXPECT_LE(vrx_ulp_error(vrx_cdf_rayleigh_Pinv(p, sigma), expected), vrx_ulp_bound)
          << "p = " << p << ", sigma = " << sigma;
    }
  }
}

// For p >= 1/2 the double 1 - p is exact, so both tails describe the same
// point; each is within vrx_ulp_bound_true of it.
TEST(Properties, LowerTailMatchesUpperTailOfComplement) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> half(0.5, 1.0);
  for (int i = 0; i < 20000; ++i) {
    const double p = i < 53 ? 1.0 - std::ldexp(1.0, -1 - i) : half(rng);
    const double lower = vrx_cdf_rayleigh_Pinv(p, 1.0);
    const double upper = vrx_cdf_rayleigh_Qinv(1.0 - p, 1.0);
    ASSERT_LE(vrx_ulp_error(lower, upper), 2.0 * vrx_ulp_bound_true)
        << std::hexfloat << "p = " << p;
  }
}

// Multiplying sigma by 2^k changes only the exponent of scale and of the
// result, so the result scales exactly, in the top binade of sigma too.
TEST(Properties, PowerOfTwoSigmaScalesExactly) {
  for (const Tail& tail : {kPinv, kQinv}) {
    for (const double p : {1e-300, 0.1, 0.5, 0.9, 1.0 - 0x1p-53}) {
      const double unit = tail.fn(p, 1.0);
      for (int k = -1000; k <= 1023; ++k) {
        const double expected = std::ldexp(unit, k);
        if (!std::isnormal(expected)) {
          continue;
        }
        ASSERT_EQ(tail.fn(p, std::ldexp(1.0, k)), expected)
            << tail.name << " p = " << p << " k = " << k;
        ASSERT_EQ(tail.fn(p, -std::ldexp(1.0, k)), -expected)
            << tail.name << " p = " << p << " k = " << k;
      }
    }
  }
}

// Walks 20000 adjacent doubles upward from `start` and checks monotonicity:
// Pinv non-decreasing, Qinv non-increasing.
void expect_monotone(double start) {
  constexpr int n = 20000;
  double p = start;
  double lower = vrx_cdf_rayleigh_Pinv(p, 1.0);
  double upper = vrx_cdf_rayleigh_Qinv(p, 1.0);
  for (int i = 0; i < n; ++i) {
    p = std::nextafter(p, 2.0);
    const double next_lower = vrx_cdf_rayleigh_Pinv(p, 1.0);
    const double next_upper = vrx_cdf_rayleigh_Qinv(p, 1.0);
    ASSERT_GE(next_lower, lower) << std::hexfloat << "Pinv at " << p;
    ASSERT_LE(next_upper, upper) << std::hexfloat << "Qinv at " << p;
    lower = next_lower;
    upper = next_upper;
  }
}

TEST(Properties, MonotoneAcrossAdjacentDoubles) {
  expect_monotone(0.0);                    // from 0 through the subnormals
  expect_monotone(DBL_MIN);                // the smallest normals
  expect_monotone(0.5 - 10000 * 0x1p-54);  // either side of 1/2
  expect_monotone(1.0 - 20000 * 0x1p-53);  // up to 1
}

// Random probabilities, uniform and log-uniform down to 2^-1074, with sigmas
// of both signs spread over the exponent range (or, with `huge`, in the top
// binade), drawn once so that every rounding mode sees the same inputs.
struct Input {
  double p;
  double sigma;
};

std::vector<Input> random_inputs(int count, unsigned seed, bool huge) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_real_distribution<double> exponent(-1000.0, 1000.0);
  std::vector<Input> inputs;
  for (int i = 0; i < count; ++i) {
    const double p = i % 2 == 0 ? unit(rng) : std::pow(2.0, -1074.0 * unit(rng));
    const double magnitude =
        huge ? 0x1p1023 * (1.0 + unit(rng)) : std::pow(2.0, exponent(rng) / 1.1);
    inputs.push_back({p, (i % 3 == 0 ? -1.0 : 1.0) * magnitude});
  }
  return inputs;
}

// The result is exactly the documented order of operations, rounded at each
// step: scale = sigma * sqrt2, L, root = sqrt(-L), root * scale, in every
// rounding mode, the test's own order evaluated in the same mode. Directed
// rounding tells apart what round to nearest may not: a sqrt2 computed at run
// time, or a negative sigma's result formed as a negated positive one. Where
// arithmetic is wider than binary64 the count and size of the differences
// are printed.
TEST(Properties, BitForBitTheDocumentedOrder) {
  const std::vector<Input> inputs = random_inputs(100000, 11, false);
  for (const RoundingMode& rm : kRoundingModes) {
    int differ = 0;
    double worst = 0.0;
    const RoundingGuard guard(rm.mode);
    for (const Input& in : inputs) {
      for (const Tail& tail : {kPinv, kQinv}) {
        const double got = tail.fn(in.p, in.sigma);
        const double order = documented_order(tail, in.p, in.sigma);
        differ += static_cast<int>(bits(got) != bits(order));
        worst = std::max(worst, vrx_ulp_error(got, order));
        ASSERT_TRUE(same_as_documented_order(got, order))
            << tail.name << std::hexfloat << "(" << in.p << ", " << in.sigma << ") rounding "
            << rm.name;
      }
    }
    std::printf(
        "rounding %s: %d of %zu results differ from the binary64 order, by at most %.0f ulp\n",
        rm.name, differ, 2 * inputs.size(), worst);
  }
}

// True when sigma * sqrt2 does not overflow in the current rounding mode
// (rounded downward an overflow gives DBL_MAX, not infinity).
bool scale_is_finite(double sigma) {
  std::feclearexcept(FE_OVERFLOW);
  binary64(sigma * kRoot2);
  return std::fetestexcept(FE_OVERFLOW) == 0;
}

// The exact quantile, to a few units of long double's last place, computed
// for sigma scaled by 2^64 towards 1 and scaled back, so that neither a
// subnormal nor a huge sigma loses digits in a long double with double's
// exponent range (IBM's double-double); needs a long double wider than
// double.
constexpr bool kWideLongDouble = LDBL_MANT_DIG >= 64;

long double exact_quantile(const Tail& tail, double p, double sigma) {
  const long double l = tail.fn == kPinv.fn ? std::log1p(-static_cast<long double>(p))
                                            : std::log(static_cast<long double>(p));
  const long double root = std::sqrt(-2.0L * l);
  const int e = std::fabs(sigma) < 1.0 ? 64 : -64;
  return std::ldexp(root * std::ldexp(static_cast<long double>(sigma), e), -e);
}

// What a user relies on at the extremes of sigma: the result within the
// stated bound of the exact quantile, as for any other sigma; +-inf only
// where the exact value is within that bound of overflowing.
void expect_within_bound(const Tail& tail, double p, double sigma) {
  const double got = tail.fn(p, sigma);
  const long double exact = exact_quantile(tail, p, sigma);
  if (std::isinf(got)) {
    ASSERT_GE(std::fabs(exact),
              static_cast<long double>(DBL_MAX) *
                  (1.0L - static_cast<long double>(vrx_ulp_bound_true) * 0x1p-53L))
        << tail.name << std::hexfloat << "(" << p << ", " << sigma << ") overflows";
    return;
  }
  ASSERT_LE(vrx_ulp_error(got, static_cast<double>(exact)), vrx_ulp_bound)
      << tail.name << std::hexfloat << "(" << p << ", " << sigma << ") = " << got;
}

// In the top binade of sigma, where sigma * sqrt2 may overflow: every
// result is within the bound of the exact quantile, finite wherever that
// is finite by more than the bound, and the one the documented order gives
// wherever that order does not overflow, in every rounding mode.
TEST(Properties, TopBinadeOfSigmaIsAccurate) {
  const std::vector<Input> inputs = random_inputs(20000, 13, true);
  if (kWideLongDouble) {
    for (const Input& in : inputs) {
      for (const Tail& tail : {kPinv, kQinv}) {
        expect_within_bound(tail, in.p, in.sigma);
      }
    }
  }
  for (const RoundingMode& rm : kRoundingModes) {
    const RoundingGuard guard(rm.mode);
    for (const Input& in : inputs) {
      for (const Tail& tail : {kPinv, kQinv}) {
        if (scale_is_finite(in.sigma)) {
          const double got = tail.fn(in.p, in.sigma);
          ASSERT_TRUE(same_as_documented_order(got, documented_order(tail, in.p, in.sigma)))
              << tail.name << std::hexfloat << "(" << in.p << ", " << in.sigma << ") rounding "
              << rm.name;
        }
      }
    }
  }
  if (!kWideLongDouble) {
    GTEST_SKIP() << "long double is double here: no exact reference for the accuracy check";
  }
}

// Below the normal range sigma * sqrt2 would be rounded on the subnormal
// grid, losing up to all of its digits: the result must be as accurate as
// for normal sigma, within the same bound in ulps of the result, subnormal
// results included. Outside (0, 1) the result is NaN as for any sigma.
TEST(Properties, SubnormalSigmaIsAccurate) {
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (const Tail& tail : {kPinv, kQinv}) {
    for (const double p : {-0.25, 1.5, kInf, kQNaN}) {
      EXPECT_TRUE(std::isnan(tail.fn(p, kDenormMin))) << tail.name << "(" << p << ", 2^-1074)";
    }
  }
  if (!kWideLongDouble) {
    GTEST_SKIP() << "long double is double here: no exact reference for the accuracy check";
  }
  for (int i = 0; i < 20000; ++i) {
    const double p = i % 2 == 0 ? unit(rng) : std::pow(2.0, -1074.0 * unit(rng));
    const double sigma = std::pow(2.0, -1022.0 - 52.0 * unit(rng));  // 2^-1074 .. 2^-1022
    for (const Tail& tail : {kPinv, kQinv}) {
      expect_within_bound(tail, p, (i % 3 == 0 ? -1.0 : 1.0) * sigma);
    }
  }
}

}  // namespace
