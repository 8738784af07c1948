// Helpers shared by the unit tests.
#pragma once

#include <vrx/cdf_rayleigh.h>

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

// Error of `got` in units in the last place of `exact`:
// |got - exact| / 2^(max(e, -1022) - 52), e the binary exponent of exact.
inline double ulp_error(double got, double exact) {
  if (got == exact) {  // also equal infinities and zeros
    return 0.0;
  }
  if (!std::isfinite(got) || !std::isfinite(exact)) {
    return kInf;
  }
  const int e = exact == 0.0 ? -1022 : std::ilogb(exact);
  return std::fabs(got - exact) / std::ldexp(1.0, (e < -1022 ? -1022 : e) - 52);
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

// Error bound of either function against the exact quantile, in ulps of the
// result, first order in u = 2^-53 (every rounding is at most u relative):
//   log1p or log, k <= 1 ulp of L (glibc), is at most 2k u relative;
//     the square root halves it to k u and adds its own rounding, u;
//   the binary64 sqrt(2) is 0.62 u from the true root;
//   scale = sigma * sqrt(2) and root * scale round once each, u + u.
// The sum, (k + 3.62) u relative, is below (k + 3.62) ulps of a result in
// [2^e, 2^(e+1)). Against the exact value already rounded to binary64, as the
// reference table stores it, add 0.5 ulp: 5.12 ulps for k = 1. (sigma = 1 and
// powers of two drop the rounding of the scale, 4.12.)
inline constexpr double kUlpBoundTrue = 1.0 + 3.62;
inline constexpr double kUlpBound = kUlpBoundTrue + 0.5;

}  // namespace vrx_test
