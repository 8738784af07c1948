// SPDX-License-Identifier: MIT
// Worked values, the sigma rules, sigma * sqrt(2) beyond DBL_MAX, and
// probabilities outside [0, 1].
#include "support.hpp"
#include "worked_values.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <vector>

namespace {

using namespace vrx_test;

struct Worked {
  Tail tail;
  double p;
  double sigma;
  double expected;
};

// tests/data/worked-values.txt, as CMake writes it for C.
TEST(WorkedValues, MatchTheClosedForm) {
  for (const vrx_worked_value& w : vrx_worked_values) {
    const Tail& tail = w.tail == 'P' ? kPinv : kQinv;
    const double got = tail.fn(w.p, w.sigma);
    EXPECT_NEAR(got / w.x, 1.0, w.tolerance) << tail.name << "(" << w.p << ", " << w.sigma << ")";
  }
}

struct Exact {
  double sigma;
  double expected;
};

// For 0 < p < 1 the root is positive and finite, so sigma's special values
// pass straight through the final product.
TEST(SigmaRules, ZerosInfinitiesAndNaNPassThrough) {
  const Exact kCases[] = {{0.0, 0.0}, {-0.0, -0.0}, {kInf, kInf}, {-kInf, -kInf}};
  for (const Tail& tail : {kPinv, kQinv}) {
    for (const double p : {kDenormMin, 0.5, 1.0 - 0x1p-53}) {
      for (const Exact& c : kCases) {
        EXPECT_EQ(bits(tail.fn(p, c.sigma)), bits(c.expected))
            << tail.name << "(" << p << ", " << c.sigma << ")";
      }
      EXPECT_TRUE(std::isnan(tail.fn(p, kQNaN))) << tail.name << "(" << p << ", NaN)";
      EXPECT_TRUE(std::isnan(tail.fn(p, -kQNaN))) << tail.name << "(" << p << ", -NaN)";
    }
  }
}

// sigma * sqrt(2) overflows for |sigma| above DBL_MAX / sqrt(2), although the
// quantile itself may be finite: the scale is formed from sigma / 2 instead.
// Exact quantiles from MPFR; the bits are those of the documented order with
// the scale halved and the product doubled.
TEST(HugeSigma, FiniteQuantileStaysFinite) {
  const Worked kHuge[] = {
      {kPinv, 0.3, 1.5e308, 1.2669006463508872e308},
      {kPinv, 0.3, -1.5e308, -1.2669006463508872e308},
      {kQinv, 0.7, 1.5e308, 1.2669006463508874e308},
      {kPinv, 1e-300, DBL_MAX, 2.5423220123072924e158},
  };
  for (const Worked& w : kHuge) {
    const double got = w.tail.fn(w.p, w.sigma);
    EXPECT_LE(vrx_ulp_error(got, w.expected), vrx_ulp_bound)
        << w.tail.name << "(" << w.p << ", " << w.sigma << ")";
    EXPECT_TRUE(same_as_documented_order(got, 2.0 * documented_order(w.tail, w.p, 0.5 * w.sigma)))
        << w.tail.name << "(" << w.p << ", " << w.sigma << ")";
  }
}

TEST(HugeSigma, TrueOverflowIsInfinite) {
  EXPECT_EQ(vrx_cdf_rayleigh_Pinv(0.5, DBL_MAX), kInf);
  EXPECT_EQ(vrx_cdf_rayleigh_Pinv(0.5, -DBL_MAX), -kInf);
  EXPECT_EQ(vrx_cdf_rayleigh_Qinv(0.5, DBL_MAX), kInf);
  EXPECT_EQ(vrx_cdf_rayleigh_Qinv(1e-300, 0x1p1023), kInf);
}

#if defined(__STDC_IEC_559__)
constexpr bool kAnnexF = true;
#else
constexpr bool kAnnexF = false;
#endif

// IEEE 754's five exception flags; FE_ALL_EXCEPT may hold more, such as the
// x87 unit's denormal-operand flag.
constexpr int kIeeeFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

// What a call leaves behind: the result, the five flags and errno.
struct Outcome {
  double result;
  int flags;
  int err;
};

template <typename Steps>
Outcome outcome_of(Steps steps) {
  std::feclearexcept(FE_ALL_EXCEPT);
  errno = kErrnoSentinel;
  const double result = steps();
  const int flags = std::fetestexcept(kIeeeFlags);
  const int err = errno;
  return {result, flags, err};
}

// The math library's functions, always called: a compiler may expand sqrt
// into an instruction, and that leaves errno alone for a NaN where the
// library function may not (mingw-w64's sets EDOM).
using MathFunction = double (*)(double);
const volatile MathFunction kLog1p = ::log1p;
const volatile MathFunction kLog = ::log;
const volatile MathFunction kSqrt = ::sqrt;

// The steps of the closed form, with the platform's own log1p or log and
// sqrt, each rounded to binary64 as the library rounds it.
Outcome outcome_of_the_steps(const Tail& tail, double p, double sigma) {
  return outcome_of([&] {
    const double scale = binary64(sigma * kRoot2);
    const double L = binary64(tail.lower ? kLog1p(-p) : kLog(p));
    const double root = binary64(kSqrt(-L));
    return binary64(root * scale);
  });
}

Outcome outcome_of_the_call(const Tail& tail, double p, double sigma) {
  return outcome_of([&] { return tail.fn(p, sigma); });
}

// No quantile exists: NaN. An IEEE 754 math library (Annex F) raises
// "invalid" in log1p, log or sqrt; elsewhere the flags are the ones the
// platform's functions raise for the same steps (mingw-w64's log and log1p
// raise none).
TEST(OutOfRange, NaNAndInvalid) {
  const double kOutside[] = {
      -kDenormMin,       -DBL_MIN, -0.25, -1.0,  -2.0,    -DBL_MAX, -kInf,  // below 0
      1.0 + DBL_EPSILON, 1.5,      2.0,   1e300, DBL_MAX, kInf,             // above 1
  };
  for (const Tail& tail : {kPinv, kQinv}) {
    for (const double p : kOutside) {
      const int expected =
          kAnnexF ? FE_INVALID
                  : outcome_of_the_steps(tail, p, 1.0).flags & (FE_INVALID | FE_DIVBYZERO);
      for (const double sigma : {1.0, -2.0, 1.5e308}) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const double got = tail.fn(p, sigma);
        const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO);
        EXPECT_TRUE(std::isnan(got)) << tail.name << "(" << p << ", " << sigma << ")";
        EXPECT_EQ(flags, expected) << tail.name << "(" << p << ", " << sigma << ")";
      }
    }
  }
}

TEST(OutOfRange, NaNPropagates) {
  for (const Tail& tail : {kPinv, kQinv}) {
    for (const double p : {kQNaN, -kQNaN, kSNaN}) {
      for (const double sigma : {1.0, 0.0, kInf, kQNaN, 1.5e308}) {
        EXPECT_TRUE(std::isnan(tail.fn(p, sigma))) << tail.name << "(NaN, " << sigma << ")";
      }
    }
  }
}

// IEEE 754 operations deliver a quiet NaN for a signaling one: so must the
// functions, for a signaling probability and, inside (0, 1), a signaling
// sigma (at the boundaries sigma is not read at all).
bool is_quiet_nan(double x) {
  constexpr std::uint64_t kQuietBit = 0x0008000000000000;
  return std::isnan(x) && (bits(x) & kQuietBit) != 0;
}

TEST(OutOfRange, SignalingNaNComesBackQuiet) {
  for (const Tail& tail : {kPinv, kQinv}) {
    for (const double sigma : {1.0, -2.0, 0.0, kInf, 1.5e308}) {
      EXPECT_TRUE(is_quiet_nan(tail.fn(kSNaN, sigma))) << tail.name << "(sNaN, " << sigma << ")";
    }
    for (const double p : {kDenormMin, 0.5, 1.0 - 0x1p-53}) {
      EXPECT_TRUE(is_quiet_nan(tail.fn(p, kSNaN))) << tail.name << "(" << p << ", sNaN)";
    }
  }
}

// Where no quantile exists the functions report nothing themselves: every
// flag and errno are what the steps leave with the platform's log1p, log and
// sqrt, neither more (nothing raised, errno not saved or restored) nor less
// (the steps are not skipped: the scale's product raises inexact).
TEST(OutOfRange, FlagsAndErrnoAreThoseOfTheSteps) {
  struct Case {
    double p;
    double sigma;
  };
  std::vector<Case> cases;
  for (const double p :
       {kQNaN, -kQNaN, kSNaN, -kDenormMin, -0.25, -kInf, 1.0 + DBL_EPSILON, 1.5, DBL_MAX, kInf}) {
    for (const double sigma : {3.0, -0.1, 0.0, kDenormMin, kInf, kQNaN}) {  // 3 sqrt2 is inexact
      cases.push_back({p, sigma});
    }
  }
  for (const double p : {kDenormMin, 0.5, 1.0 - 0x1p-53}) {
    cases.push_back({p, kQNaN});
    cases.push_back({p, kSNaN});
  }
  for (const Tail& tail : {kPinv, kQinv}) {
    for (const Case& c : cases) {
      const Outcome got = outcome_of_the_call(tail, c.p, c.sigma);
      const Outcome steps = outcome_of_the_steps(tail, c.p, c.sigma);
      EXPECT_TRUE(std::isnan(got.result)) << tail.name << "(" << c.p << ", " << c.sigma << ")";
      EXPECT_EQ(got.flags, steps.flags) << tail.name << "(" << c.p << ", " << c.sigma << ")";
      EXPECT_EQ(got.err, steps.err) << tail.name << "(" << c.p << ", " << c.sigma << ")";
    }
  }
#if defined(__GLIBC__)
  // glibc's log1p sets EDOM below -1: the steps do reach the math library.
  EXPECT_EQ(outcome_of_the_call(kPinv, 1.5, 1.0).err, EDOM);
  EXPECT_EQ(outcome_of_the_call(kQinv, -1.0, 1.0).err, EDOM);
#endif
}

}  // namespace
