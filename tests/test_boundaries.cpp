// SPDX-License-Identifier: MIT
// The four boundary probabilities return a constant before any arithmetic:
// exact bits whatever sigma holds, no flag raised, errno untouched, in every
// rounding mode.
#include "support.hpp"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace vrx_test;

// Two tests cross one table of boundary calls with one table of awkward sigmas. The first starts
// each call with clear flags and a sentinel in errno; the second starts with every flag raised, so
// a call that cleared them would show. Results are compared as bit patterns, which tells 0.0 from
// -0.0.
struct Boundary {
  Tail tail;
  double p;
  double expected;
};

// Both signs of zero are listed because -0.0 == 0.0: Pinv(-0.0) must still give +0.0.
const Boundary kBoundaries[] = {
    {kPinv, 1.0, kInf}, {kPinv, 0.0, 0.0},   {kPinv, -0.0, 0.0},
    {kQinv, 0.0, kInf}, {kQinv, -0.0, kInf}, {kQinv, 1.0, 0.0},
};

// Arithmetic on these would show: kSNaN raises invalid, kMax times sqrt2 overflows, and a zero
// root times kInf is NaN.
const double kSigmas[] = {1.0, -1.0, 0.0, -0.0, kInf, -kInf, kQNaN, kSNaN, kDenormMin, kMax, -kMax};

TEST(Boundaries, ExactResultNoFlagsNoErrno) {
  for (const RoundingMode& rm : kRoundingModes) {
    for (const Boundary& b : kBoundaries) {
      for (const double sigma : kSigmas) {
        SCOPED_TRACE(testing::Message()
                     << b.tail.name << "(" << b.p << ", " << sigma << ") rounding " << rm.name);
        double got = 0.0;
        int flags = 0;
        int err = 0;
        {
          // The guard's block ends before the expectations, so they run in the restored mode, on
          // values already copied out.
          const RoundingGuard guard(rm.mode);
          std::feclearexcept(FE_ALL_EXCEPT);
          errno = kErrnoSentinel;
          got = b.tail.fn(b.p, sigma);
          err = errno;
          flags = std::fetestexcept(FE_ALL_EXCEPT);
        }
        EXPECT_EQ(bits(got), bits(b.expected));  // +0.0, never -0.0
        EXPECT_EQ(flags, 0);
        EXPECT_EQ(err, kErrnoSentinel);
      }
    }
  }
}

TEST(Boundaries, RaisedFlagsStayRaised) {
  for (const Boundary& b : kBoundaries) {
    for (const double sigma : kSigmas) {
      std::feraiseexcept(FE_ALL_EXCEPT);
      const double got = b.tail.fn(b.p, sigma);
      const int flags = std::fetestexcept(FE_ALL_EXCEPT);
      std::feclearexcept(FE_ALL_EXCEPT);
      EXPECT_EQ(flags, FE_ALL_EXCEPT) << b.tail.name << "(" << b.p << ", " << sigma << ")";
      EXPECT_EQ(bits(got), bits(b.expected));
    }
  }
}

}  // namespace
