// SPDX-License-Identifier: MIT
// One element of each form that the array kernels (rayleigh_array.cpp)
// compute, on vrx's own elementary functions (rayleigh_elementary.hpp):
//
//     kLower      x = sigma sqrt2 sqrt(-L),  L = log1p(-P)
//     kUpper                                 L = log(Q)
//     kLogLower                              L = log(1 - e^lp),  lp = log(P)
//     kLogUpper                              L = lp,             lp = log(Q)
//
// each in the exported functions' order: scale = sigma * sqrt2, L, the root
// sqrt(-L), root * scale (-L itself computed, not L: in round-to-nearest the
// same value). A form gives, for an element (a, sigma):
//   - common(a, sigma), all ones where the element takes the vectorized path
//     (a and sigma in the ranges where L needs no special case and sigma
//     no scaling), by integer steps on the bits, which raise no flag
//     whatever the values; uncommon(a) and odd_sigma(sigma), words whose
//     sign bits are set where a or sigma is outside those ranges, which a
//     pass over many elements can or together and read once;
//   - minus_log(a), -L for a common element, free of branches;
//   - rare(a, sigma), any other element.
//
// The log-probability forms take lp = log(P) or lp = log(Q), so that a
// probability below the least double can be given. lp = +-0 and -inf are the
// boundaries, with the constants of the exported functions and no flag;
// lp > 0 gives NaN and raises "invalid", as a probability above 1 does, and
// a NaN lp gives NaN. In the lower tail L = log(1 - e^lp) is taken without
// cancellation,
//
//     L = log(-expm1(lp))     for -ln2 < lp < 0, where P > 1/2,
//     L = log1p(-exp(lp))     for log(2^-1022) <= lp <= -ln2,
//
// and below that, where P = e^lp is subnormal or zero, -L = P (1 + P/2 + ...)
// is P to double precision, so the root is e^(lp/2) itself, a normal number
// or, with sigma, a product that may be: there e^(lp/2) = 2^k e^r with
// |r| <= ln2/2, sigma = m 2^e with m in [1/2, 1), and x = (e^r (m sqrt2))
// 2^(k+e), rounded once more only where it is subnormal. Only where the true
// quantile underflows is the result 0. The upper tail has the bits of
// vrx_cdf_rayleigh_Qinv(Q, sigma) wherever lp is the platform's log(Q).
#ifndef VRX_CDF_RAYLEIGH_FORMS_HPP
#define VRX_CDF_RAYLEIGH_FORMS_HPP

#include <vrx/cdf_rayleigh.h>

#include "rayleigh_common.hpp"
#include "rayleigh_elementary.hpp"
#include "rayleigh_forward.hpp"

#include <cstddef>
#include <cstdint>

namespace vrx::forms {

using vrx::elementary::blend;
using vrx::elementary::outside;
using vrx::elementary::to_bits;

// The quantiles (from a probability or its logarithm, in either tail), and
// the distribution functions of x (rayleigh_forward.hpp): P, Q, their
// logarithms, the density and its logarithm.
enum class Form {
  kLower,
  kUpper,
  kLogLower,
  kLogUpper,
  kP,
  kQ,
  kLogP,
  kLogQ,
  kDensity,
  kLogDensity
};

// What a form's first argument is.
enum class Argument { kProbability, kLogProbability, kValue };

// Each form's facts, one specialization each: a form without its own does
// not compile, rather than take a neighbour's.
//   kArgument      what its first argument is
//   kLogArgument   the argument is a log-probability
//   kLowerTail     a quantile of the lower tail (P), not the upper (Q)
//   kStandIn       the stand-in of the vectorized loop (below)
//   kExactStandIn  whether every step is exact on it
//   kKind          a function of x: which one (rayleigh_forward.hpp)
template <Form form>
struct Facts;
template <>
struct Facts<Form::kLower> {
  static constexpr Argument kArgument = Argument::kProbability;
  static constexpr bool kLogArgument = false;
  static constexpr bool kLowerTail = true;
  static constexpr double kStandIn = 0.0;
  static constexpr bool kExactStandIn = true;
};
template <>
struct Facts<Form::kUpper> {
  static constexpr Argument kArgument = Argument::kProbability;
  static constexpr bool kLogArgument = false;
  static constexpr bool kLowerTail = false;
  static constexpr double kStandIn = 1.0;
  static constexpr bool kExactStandIn = true;
};
template <>
struct Facts<Form::kLogLower> {
  static constexpr Argument kArgument = Argument::kLogProbability;
  static constexpr bool kLogArgument = true;
  static constexpr bool kLowerTail = true;
  static constexpr double kStandIn = -4.0;
  static constexpr bool kExactStandIn = false;
};
template <>
struct Facts<Form::kLogUpper> {
  static constexpr Argument kArgument = Argument::kLogProbability;
  static constexpr bool kLogArgument = true;
  static constexpr bool kLowerTail = false;
  static constexpr double kStandIn = -4.0;
  static constexpr bool kExactStandIn = true;
};
// The functions of x: the stand-in x = 1 (sigma's is 1) is inexact for each.
template <vrx::forward::Kind kind>
struct ValueFacts {
  static constexpr Argument kArgument = Argument::kValue;
  static constexpr bool kLogArgument = false;
  static constexpr double kStandIn = 1.0;
  static constexpr bool kExactStandIn = false;
  static constexpr vrx::forward::Kind kKind = kind;
};
template <>
struct Facts<Form::kP> : ValueFacts<vrx::forward::Kind::kP> {};
template <>
struct Facts<Form::kQ> : ValueFacts<vrx::forward::Kind::kQ> {};
template <>
struct Facts<Form::kLogP> : ValueFacts<vrx::forward::Kind::kLogP> {};
template <>
struct Facts<Form::kLogQ> : ValueFacts<vrx::forward::Kind::kLogQ> {};
template <>
struct Facts<Form::kDensity> : ValueFacts<vrx::forward::Kind::kDensity> {};
template <>
struct Facts<Form::kLogDensity> : ValueFacts<vrx::forward::Kind::kLogDensity> {};

template <Form form>
constexpr bool kOfValue = Facts<form>::kArgument == Argument::kValue;

// For the branches on the form that every form must take: false for each.
template <Form form>
constexpr bool kNoSuchForm = false;

using vrx::detail::kDown;
using vrx::detail::kInfinity;
using vrx::detail::kRoot2;
using vrx::detail::kUp;

// Sign bit set unless sigma is normal and below 2^1023, where
// scale = sigma * sqrt2 needs no scaling.
[[gnu::always_inline]] static inline std::uint64_t odd_sigma(double sigma) {
  return outside(to_bits(sigma) & vrx::detail::kAbsMask, vrx::detail::kMinBits,
                 vrx::detail::kTopBits);
}

// The same, and set for a negative sigma too: a scale that the
// distribution's rule lets through to the vectorized path.
[[gnu::always_inline]] static inline std::uint64_t odd_scale(double sigma) {
  return outside(to_bits(sigma), vrx::detail::kMinBits, vrx::detail::kTopBits);
}

// 0 < |sigma| < inf, on the bits.
[[gnu::always_inline]] static inline bool finite_nonzero(double sigma) {
  return (to_bits(sigma) & vrx::detail::kAbsMask) - 1U < vrx::detail::kInfBits - 1U;
}

// The closed form in the exported functions' order, given -L > 0.
[[gnu::always_inline]] static inline double quantile(double minus_L, double sigma) {
  const double scale = sigma * kRoot2;
  const double root = __builtin_sqrt(minus_L);
  return root * scale;
}

// The closed form for any sigma, scaled where the exported functions scale
// it (vrx::detail::is_huge, is_subnormal): twice the result for sigma / 2 in
// the top binade, 2^-64 times the one for sigma * 2^64 below the normal
// range, the same operations otherwise.
[[gnu::always_inline]] static inline double scaled(double minus_L, double sigma) {
  const bool huge = vrx::detail::is_huge(sigma);
  const bool tiny = vrx::detail::is_subnormal(sigma);
  const double in = huge ? 0.5 : tiny ? kUp : 1.0;
  const double out = huge ? 2.0 : tiny ? kDown : 1.0;
  return quantile(minus_L, sigma * in) * out;
}

// --- The probability forms ---------------------------------------------

// Any other element: the contract's value, by the exported function, where
// p is outside (0, 1) or NaN or sigma is +-0, infinite or NaN (so that its
// bits, flags and errno are the function's); otherwise the kernels'
// arithmetic, scaled, on a subnormal p as well. Every test is made on the
// bits: a compiler may vectorize a quiet comparison into a signalling one,
// which raises "invalid" for a quiet NaN.
template <Form form>
static inline double rare_probability(double p, double sigma) {
  if (!vrx::detail::inside(p) || !finite_nonzero(sigma)) {
    return Facts<form>::kLowerTail ? vrx_cdf_rayleigh_Pinv(p, sigma)
                                   : vrx_cdf_rayleigh_Qinv(p, sigma);
  }
  const double minus_L = Facts<form>::kLowerTail ? vrx::elementary::minus_log1p_neg(p)
                         : to_bits(p) < vrx::detail::kMinBits
                             ? vrx::elementary::minus_log_subnormal(p)
                             : vrx::elementary::minus_log_normal(p);
  return scaled(minus_L, sigma);
}

// --- The log-probability forms -------------------------------------------

constexpr double kLogMin = -0x1.6232bdd7abcd2p+9;  // log(2^-1022): e^lp normal above
constexpr double kHalfFloor = -1460.0;             // e^h DBL_MAX sqrt2 < 2^-1081 for h below

// -L = -log(1 - e^lp) for -708 < lp <= -2^-1022, both branches computed and
// one chosen by the bits of lp (|lp| below 0x3FE62E42 in the high word is
// lp > -ln2).
[[gnu::always_inline]] static inline double minus_log_lower(double lp) {
  const std::uint64_t near =
      vrx::elementary::below(to_bits(lp) & vrx::detail::kAbsMask, 0x3FE62E4200000000);
  const double near_p = blend(near, lp, -0.5);  // each branch on an argument in its range
  const double far_p = blend(near, -1.0, lp);
  const double q = -vrx::elementary::expm1_neg(near_p);
  const double p = vrx::elementary::exp_normal(far_p);
  return blend(near, vrx::elementary::minus_log_normal(q), vrx::elementary::minus_log1p_neg(p));
}

// 2^i for -1022 <= i <= 1023, from its bits.
static inline double power_of_two(int i) {
  return vrx::elementary::from_bits(static_cast<std::uint64_t>(i + 0x3FF) << 52);
}

// y 2^n, rounded once (as ldexp rounds): one exact product where the
// result is normal (two in the top binade), or an exact product and one that
// rounds onto the subnormal grid. Below 2^-1080 times y (y < 2) every
// rounding mode rounds as it rounds y 2^-1080, so n is clamped there.
static inline double times_power_of_two(double y, int n) {
  if (n < -1022) {
    return (y * power_of_two((n < -1080 ? -1080 : n) + 60)) * 0x1p-60;
  }
  if (n > 1023) {
    return (y * 2.0) * power_of_two(n - 1);
  }
  return y * power_of_two(n);
}

// sigma sqrt2 e^h for h = lp / 2 < log(2^-1022) / 2, without the underflow
// of e^h: h = k ln2 + r reduced as in exp (h and k ln2_hi share their
// leading bits), sigma = m 2^e with m in [1/2, 1) taken from its bits
// (subnormal sigma scaled by 2^64 first), and y = e^r (m sqrt2) scaled by
// 2^(k+e), which rounds only a subnormal result. Zero, infinite and NaN
// sigma are their own m.
static inline double deep(double h, double sigma) {
  using vrx::elementary::from_bits;
  using vrx::elementary::to_bits;
  // h < 0: a larger magnitude is larger bits. The quantile rounds to 0 for
  // any sigma below the floor.
  h = to_bits(h) > to_bits(kHalfFloor) ? kHalfFloor : h;
  const auto ki = static_cast<std::int32_t>(h * vrx::elementary::kInvLn2 - 0.5);  // as in exp
  const auto k = static_cast<double>(ki);
  const double hi = h - k * vrx::elementary::kLn2Hi;
  const double lo = k * vrx::elementary::kLn2Lo;
  double m = sigma;
  int e = 0;
  if (vrx::detail::is_subnormal(sigma)) {
    m *= kUp;
    e = -64;
  }
  if (finite_nonzero(m)) {
    const std::uint64_t u = to_bits(m);
    e += static_cast<int>((u >> 52) & 0x7FF) - 0x3FE;
    m = from_bits((u & 0x800FFFFFFFFFFFFF) | 0x3FE0000000000000);
  }
  const double y = vrx::elementary::exp_reduced(hi, lo) * (m * kRoot2);
  return times_power_of_two(y, static_cast<int>(ki) + e);
}

// The boundaries, lp > 0 and NaN; then any lp < 0 with any sigma. The
// tests are on the bits of lp, as in rare_probability: its sign, then its
// magnitude (larger bits, a larger magnitude).
template <Form form>
static inline double rare_log(double lp, double sigma) {
  constexpr std::uint64_t kSign = 0x8000000000000000;
  const std::uint64_t u = to_bits(lp);
  if ((u & vrx::detail::kAbsMask) == 0) {
    return Facts<form>::kLowerTail ? kInfinity : 0.0;  // P or Q = 1, lp = -0 too
  }
  if (u < kSign || u > (kSign | vrx::detail::kInfBits)) {
    return __builtin_sqrt(-lp);  // lp > 0: NaN, raising "invalid"; NaN stays NaN
  }
  if (u == (kSign | vrx::detail::kInfBits)) {
    return Facts<form>::kLowerTail ? 0.0 : kInfinity;  // P or Q = 0
  }
  if (!Facts<form>::kLowerTail) {
    return scaled(-lp, sigma);
  }
  if (u > to_bits(kLogMin)) {
    return deep(0.5 * lp, sigma);  // lp < log(2^-1022): -L = P, the root e^(lp/2)
  }
  const double minus_L = u < (kSign | vrx::detail::kMinBits)
                             ? vrx::elementary::minus_log_subnormal(-lp)  // -expm1(lp) = -lp
                             : minus_log_lower(lp);
  return scaled(minus_L, sigma);
}

// --- Each form -------------------------------------------------------------

// Sign bit set unless a is in the form's common range.
template <Form form>
[[gnu::always_inline]] static inline std::uint64_t uncommon(double a) {
  if constexpr (form == Form::kLower || form == Form::kUpper) {
    return outside(to_bits(a), vrx::detail::kMinBits, vrx::detail::kOneBits);  // 2^-1022 <= p < 1
  } else if constexpr (form == Form::kLogLower) {
    // -708 < lp <= -2^-1022, where e^lp and -expm1(lp) are normal
    return outside(to_bits(a), 0x8010000000000000, 0xC086200000000000);
  } else if constexpr (form == Form::kLogUpper) {
    // lp < 0 finite with |lp| >= 2^-1022
    return outside(to_bits(a), 0x8010000000000000, 0xFFF0000000000000);
  } else {
    static_assert(kNoSuchForm<form>, "a form without its common range");
    return 0;
  }
}

// Sign bit set unless the element (a, sigma) is common: a in the form's
// range and sigma normal below 2^1023 for a quantile, the pair in the
// common range for a function of x.
template <Form form>
[[gnu::always_inline]] static inline std::uint64_t uncommon_pair(double a, double sigma) {
  if constexpr (kOfValue<form>) {
    return vrx::forward::uncommon(a, sigma);
  } else {
    return uncommon<form>(a) | odd_sigma(sigma);
  }
}

template <Form form>
[[gnu::always_inline]] static inline std::uint64_t common(double a, double sigma) {
  return (uncommon_pair<form>(a, sigma) >> 63U) - 1U;
}

template <Form form>
[[gnu::always_inline]] static inline double minus_log(double a) {
  if constexpr (form == Form::kLower) {
    return vrx::elementary::minus_log1p_neg(a);
  } else if constexpr (form == Form::kUpper) {
    return vrx::elementary::minus_log_normal(a);
  } else if constexpr (form == Form::kLogLower) {
    return minus_log_lower(a);
  } else if constexpr (form == Form::kLogUpper) {
    return -a;
  } else {
    static_assert(kNoSuchForm<form>, "a form without its closed form");
    return a;
  }
}

// A common element's value: the quantile's closed form, or the function of
// x in its common range.
template <Form form>
[[gnu::always_inline]] static inline double element(double a, double sigma) {
  if constexpr (kOfValue<form>) {
    return vrx::forward::element<Facts<form>::kKind>(a, sigma, 0);
  } else {
    return quantile(minus_log<form>(a), sigma);
  }
}

// A block of m <= 256 common elements, sigma[i * sigma_step]: each
// element's value, computed as the form computes a block.
template <Form form, int sigma_step>
[[gnu::always_inline]] static inline void block(std::ptrdiff_t m, const double* a,
                                                const double* sigma, double* x) {
  if constexpr (kOfValue<form>) {
    vrx::forward::block<Facts<form>::kKind, sigma_step>(m, a, sigma, x);
  } else {
    const double one_sigma = sigma[0];  // read once: the compiler cannot tell x from it
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      x[i] = element<form>(a[i], sigma_step == 0 ? one_sigma : sigma[i]);
    }
  }
}

template <Form form>
static inline double rare(double a, double sigma) {
  if constexpr (kOfValue<form>) {
    return vrx::forward::rare<Facts<form>::kKind>(a, sigma);
  } else if constexpr (Facts<form>::kLogArgument) {
    return rare_log<form>(a, sigma);
  } else {
    return rare_probability<form>(a, sigma);
  }
}

// The stand-in for the elements that are not common, in the vectorized loop
// (sigma's is 1): one on which every step is exact where there is one (p = 0,
// Q = 1 and lp = -4 give L = 0, 0 and -4, roots 0, 0 and 2), so that a block
// raises no flag its common elements do not; the lower log-probability form
// has none, and skips a block with no common element instead.
template <Form form>
constexpr double kStandIn = Facts<form>::kStandIn;
template <Form form>
constexpr bool kExactStandIn = Facts<form>::kExactStandIn;

}  // namespace vrx::forms

#endif  // VRX_CDF_RAYLEIGH_FORMS_HPP
