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
#include <limits>

#if defined(__GNUC__)
#define VRX_COLD __attribute__((noinline, cold))
#else
#define VRX_COLD
#endif

namespace {

constexpr double kRoot2 = 0x1.6a09e667f3bcdp+0;  // nearest binary64 to sqrt(2)
constexpr double kInfinity = std::numeric_limits<double>::infinity();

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
constexpr std::uint64_t kTopBits = 0x7FE0000000000000;  // 2^1023
constexpr std::uint64_t kInfBits = 0x7FF0000000000000;  // +inf
constexpr std::uint64_t kAbsMask = 0x7FFFFFFFFFFFFFFF;  // all but the sign

// False exactly when 0 < p < 1 and |sigma| < 2^1023, the common case. The
// integer test sends +-0, 1, negative p, p > 1, inf, NaN and the top binade
// of sigma to the slow path without touching the floating-point flags.
inline bool is_special(double p, double sigma) {
  return unlikely(bits(p) - 1U >= kOneBits - 1U || (bits(sigma) & kAbsMask) >= kTopBits);
}

// |sigma| in [2^1023, DBL_MAX], where sigma * sqrt2 may overflow.
inline bool is_huge(double sigma) {
  return (bits(sigma) & kAbsMask) - kTopBits < kInfBits - kTopBits;
}

// The slow paths: the boundary tests in order, then the closed form, with the
// scale formed from sigma / 2 for huge sigma. Kept out of line so that the
// common path is straight-line code.
VRX_COLD double special_Pinv(double P, double sigma) {
  if (P == 1.0) {
    return kInfinity;  // the pole: no call into log1p
  }
  if (P == 0.0) {
    return 0.0;  // also for P = -0; positive zero whatever sigma is
  }
  const bool huge = is_huge(sigma);
  const double scale = (huge ? 0.5 * sigma : sigma) * kRoot2;
  const double x = std::sqrt(-std::log1p(-P)) * scale;
  return huge ? 2.0 * x : x;
}

VRX_COLD double special_Qinv(double Q, double sigma) {
  if (Q == 0.0) {
    return kInfinity;  // the pole, also for Q = -0: no call into log
  }
  if (Q == 1.0) {
    return 0.0;  // positive zero whatever sigma is
  }
  const bool huge = is_huge(sigma);
  const double scale = (huge ? 0.5 * sigma : sigma) * kRoot2;
  const double x = std::sqrt(-std::log(Q)) * scale;
  return huge ? 2.0 * x : x;
}

}  // namespace

// On the common path 0 < P < 1, so L <= -P < 0 in every rounding mode and -L
// equals |L|, which spares the compiler a negation and a register move.
extern "C" double vrx_cdf_rayleigh_Pinv(double P, double sigma) noexcept {
  if (is_special(P, sigma)) {
    return special_Pinv(P, sigma);
  }
  const double scale = sigma * kRoot2;
  const double L = std::log1p(-P);
  return std::sqrt(std::fabs(L)) * scale;
}

// On the common path 0 < Q < 1, so L = log(Q) < 0 and -L equals |L|.
extern "C" double vrx_cdf_rayleigh_Qinv(double Q, double sigma) noexcept {
  if (is_special(Q, sigma)) {
    return special_Qinv(Q, sigma);
  }
  const double scale = sigma * kRoot2;
  const double L = std::log(Q);
  return std::sqrt(std::fabs(L)) * scale;
}
