// SPDX-License-Identifier: MIT
// The common path of the Rayleigh quantile functions, inline: the exported
// functions' (rayleigh.cpp), and the helpers the array kernels
// (rayleigh_array.cpp) share with them. The mathematics and the order of operations are stated in
// rayleigh.cpp.
#ifndef VRX_CDF_RAYLEIGH_COMMON_HPP
#define VRX_CDF_RAYLEIGH_COMMON_HPP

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

namespace vrx::detail {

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

// Which path the closed form is on. On the common path 0 < P < 1, so L < 0
// in every rounding mode and -L is |L|, which spares a negation; on the slow
// path -L is kept, so that negative probabilities reach sqrt as negative
// numbers.
enum class Path { kCommon, kSlow };

// The closed form.
inline double lower(double P, double sigma, Path path) {
  const double scale = binary64(sigma * kRoot2);
  const double L = binary64(std::log1p(-P));
  const double root = binary64(std::sqrt(path == Path::kCommon ? std::fabs(L) : -L));
  return binary64(root * scale);
}

inline double upper(double Q, double sigma, Path path) {
  const double scale = binary64(sigma * kRoot2);
  const double L = binary64(std::log(Q));
  const double root = binary64(std::sqrt(path == Path::kCommon ? std::fabs(L) : -L));
  return binary64(root * scale);
}

}  // namespace vrx::detail

#endif  // VRX_CDF_RAYLEIGH_COMMON_HPP
