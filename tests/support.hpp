// Helpers shared by the unit tests.
#pragma once

#include <vrx/cdf_rayleigh.h>

#include "ulp.hpp"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vrx_test {

using Quantile = double (*)(double, double) noexcept;

struct Tail {
  const char* name;
  Quantile fn;
};
inline constexpr Tail kPinv{"Pinv", vrx_cdf_rayleigh_Pinv};
inline constexpr Tail kQinv{"Qinv", vrx_cdf_rayleigh_Qinv};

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

using vrx_ulp::kUlpBound;
using vrx_ulp::kUlpBoundTrue;
using vrx_ulp::ulp_error;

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
