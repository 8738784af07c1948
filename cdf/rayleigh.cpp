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
// scale is formed from sigma / 2 and the product doubled. Both steps are exact
// in binary, so the result is the same rounding of the same product, and a
// true overflow still gives +-inf.

#include <vrx/cdf_rayleigh.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kRoot2 = 0x1.6a09e667f3bcdp+0;  // nearest binary64 to sqrt(2)

// The bits of |x|, shifted left by one so that the sign drops out.
inline std::uint64_t abs_bits2(double x) {
  std::uint64_t u = 0;
  std::memcpy(&u, &x, sizeof u);
  return u << 1U;
}

constexpr std::uint64_t kOne2 = std::uint64_t{0x3FF0000000000000} << 1U;        // |1.0|
constexpr std::uint64_t kTopBinade2 = std::uint64_t{0x7FE0000000000000} << 1U;  // 2^1023
constexpr std::uint64_t kInf2 = std::uint64_t{0x7FF0000000000000} << 1U;

// False exactly when 0 < |p| < 1 and |sigma| < 2^1023 (the common case). The
// integer test sends +-0, 1, |p| > 1, inf, NaN and the top binade of sigma
// to the slow path without touching the floating-point flags.
inline bool is_special(double p, double sigma) {
  return abs_bits2(p) - 1U >= kOne2 - 1U || abs_bits2(sigma) >= kTopBinade2;
}

// |sigma| in [2^1023, DBL_MAX]: sigma * sqrt2 may overflow.
inline bool is_huge(double sigma) {
  const std::uint64_t s2 = abs_bits2(sigma);
  return s2 >= kTopBinade2 && s2 < kInf2;
}

}  // namespace

extern "C" double vrx_cdf_rayleigh_Pinv(double P, double sigma) noexcept {
  if (is_special(P, sigma)) {
    if (P == 1.0) {
      return INFINITY;  // the pole: no call into log1p
    }
    if (P == 0.0) {
      return 0.0;  // also for P = -0; positive zero whatever sigma is
    }
    if (is_huge(sigma)) {
      const double scale = (0.5 * sigma) * kRoot2;
      return 2.0 * (std::sqrt(-std::log1p(-P)) * scale);
    }
  }
  const double scale = sigma * kRoot2;
  const double L = std::log1p(-P);
  return std::sqrt(-L) * scale;
}

extern "C" double vrx_cdf_rayleigh_Qinv(double Q, double sigma) noexcept {
  if (is_special(Q, sigma)) {
    if (Q == 0.0) {
      return INFINITY;  // the pole, also for Q = -0: no call into log
    }
    if (Q == 1.0) {
      return 0.0;  // positive zero whatever sigma is
    }
    if (is_huge(sigma)) {
      const double scale = (0.5 * sigma) * kRoot2;
      return 2.0 * (std::sqrt(-std::log(Q)) * scale);
    }
  }
  const double scale = sigma * kRoot2;
  const double L = std::log(Q);
  return std::sqrt(-L) * scale;
}
