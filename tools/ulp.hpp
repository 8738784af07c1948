// Error measure and error bound shared by the tests and the accuracy sweep.
#pragma once

#include <cmath>
#include <limits>

namespace vrx_ulp {

// Error of `got` in units in the last place of `exact`:
// |got - exact| / 2^(max(e, -1022) - 52), e the binary exponent of exact.
inline double ulp_error(double got, double exact) {
  if (got == exact) {  // also equal infinities and zeros
    return 0.0;
  }
  if (!std::isfinite(got) || !std::isfinite(exact)) {
    return std::numeric_limits<double>::infinity();
  }
  const int e = exact == 0.0 ? -1022 : std::ilogb(exact);
  return std::fabs(got - exact) / std::ldexp(1.0, (e < -1022 ? -1022 : e) - 52);
}

// Error bound of either function against the exact quantile, in ulps of the
// result, first order in u = 2^-53 (every rounding is at most u relative):
//   log1p or log, k <= 1 ulp of L (glibc), is at most 2k u relative;
//     the square root halves it to k u and adds its own rounding, u;
//   the binary64 sqrt(2) is 0.62 u from the true root;
//   scale = sigma * sqrt(2) and root * scale round once each, u + u.
// The sum, (k + 3.62) u relative, is below (k + 3.62) ulps of a result in
// [2^e, 2^(e+1)). Against the exact value already rounded to binary64 (the
// reference table, the sweep) add 0.5 ulp: 5.12 ulps for k = 1. Subnormal
// results only do better: the relative errors shrink to at most half an ulp
// each and the last rounding is half an ulp. The huge-sigma path halves and
// doubles exactly and has the same bound.
inline constexpr double kLogUlps = 1.0;
inline constexpr double kUlpBoundTrue = kLogUlps + 3.62;
inline constexpr double kUlpBound = kUlpBoundTrue + 0.5;

}  // namespace vrx_ulp
