// SPDX-License-Identifier: MIT
// vrx's own elementary functions for the array kernels: -log(q) for
// 0 < q <= 1 and -log1p(-p) for 0 <= p < 1, and (below) e^x and e^x - 1 for
// the log-probability quantiles, in plain binary64 additions, multiplications,
// a division or two and bit operations, with no branch, no table and no call, so
// that a loop over them vectorizes and gives the same bits on every target
// (round to nearest, no fused multiply-add: -ffp-contract=off).
//
// Both reduce their argument to 2^k * (1 + f) with sqrt(2)/2 <= 1 + f <
// sqrt(2), so |f| < 0.2929, and then, with s = f / (2 + f),
//
//     log(1 + f) = 2 atanh(s) = 2s + 2s^3/3 + 2s^5/5 + ...
//                = f - f^2/2 + s (f^2/2 + R(s^2)),
//
// R a degree-7 minimax polynomial in s^2 (|s| < 0.1716), accurate to
// 2^-58.45 relative; the result is k ln2_hi + (that + k ln2_lo + c), where
// ln2_hi has 33 significant bits (k ln2_hi is exact for |k| < 2^20) and c
// corrects the rounding of 1 + x in log1p. The method and its constants are
// the classic ones of fdlibm's log and log1p; the error is below one ulp
// (docs/accuracy.md derives it). The kernels take the root of -log, so each
// function gives -log, its last subtraction taken the other way round: in
// round-to-nearest that is the negation, exactly, for one step less.
//
// Everything here has internal linkage: the kernels compile these functions
// once per instruction set (inlined into each), and no out-of-line copy may
// be shared between code built for different ones.
#ifndef VRX_CDF_RAYLEIGH_ELEMENTARY_HPP
#define VRX_CDF_RAYLEIGH_ELEMENTARY_HPP

#include <cstdint>

namespace vrx::elementary {

[[gnu::always_inline]] static inline std::uint64_t to_bits(double x) {
  std::uint64_t u = 0;
  __builtin_memcpy(&u, &x, sizeof u);
  return u;
}

[[gnu::always_inline]] static inline double from_bits(std::uint64_t u) {
  double x = 0;
  __builtin_memcpy(&x, &u, sizeof x);
  return x;
}

// mask ? a : b, lane by lane, mask all ones or all zeros: a select by bit
// operations, which the compiler can neither turn into a branch nor fold
// into the arithmetic around it (which would compute on the value not
// chosen, and raise its flags).
[[gnu::always_inline]] static inline double blend(std::uint64_t mask, double a, double b) {
  return from_bits((to_bits(a) & mask) | (to_bits(b) & ~mask));
}

// All ones where u < bound, for u and bound below 2^63, else zero: the sign
// bit of u - bound, in 64-bit integer steps that every vector unit has (SSE2
// compares no 64-bit words, and a test of the high 32 bits costs the wider
// units a narrowing).
[[gnu::always_inline]] static inline std::uint64_t below(std::uint64_t u, std::uint64_t bound) {
  return 0U - ((u - bound) >> 63U);
}

// A word whose sign bit is set exactly where u is outside [lo, hi)
// (unsigned, hi - lo < 2^63): with d = u - lo, u is inside where d < 2^63
// and d - (hi - lo) < 0, as the sign bits read. Its other bits are of no
// meaning, so that words for many elements can be or-ed and read once.
[[gnu::always_inline]] static inline std::uint64_t outside(std::uint64_t u, std::uint64_t lo,
                                                           std::uint64_t hi) {
  const std::uint64_t d = u - lo;
  return d | ~(d - (hi - lo));
}

constexpr double kLn2Hi = 0x1.62e42feep-1;        // ln 2 to 33 bits
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;  // ln 2 - kLn2Hi
constexpr double kLg1 = 0x1.5555555555593p-1;     // the minimax R(z) = Lg1 z + ... + Lg7 z^7
constexpr double kLg2 = 0x1.999999997fa04p-2;
constexpr double kLg3 = 0x1.2492494229359p-2;
constexpr double kLg4 = 0x1.c71c51d8e78afp-3;
constexpr double kLg5 = 0x1.7466496cb03dep-3;
constexpr double kLg6 = 0x1.39a09d078c69fp-3;
constexpr double kLg7 = 0x1.2f112df3e5244p-3;
constexpr double kTwo54 = 0x1p54;
// k as a double without an integer conversion, which some vector units
// lack: the bits of 2^52 + 2^51 + k, less 2^52 + 2^51.
constexpr double kMagic = 0x1.8p52;
constexpr std::uint64_t kMagicBits = 0x4338000000000000;

[[gnu::always_inline]] static inline double as_double(std::int64_t k) {
  return from_bits(kMagicBits + static_cast<std::uint64_t>(k)) - kMagic;
}

// The terms past f: s (f^2/2 + R(s^2)), with s = f / (2 + f), and f^2/2.
[[gnu::always_inline]] static inline double series(double f, double& hfsq) {
  hfsq = 0.5 * f * f;
  const double s = f / (2.0 + f);
  const double z = s * s;
  const double r =
      z * (kLg1 + z * (kLg2 + z * (kLg3 + z * (kLg4 + z * (kLg5 + z * (kLg6 + z * kLg7))))));
  return s * (hfsq + r);
}

// -(k ln2_hi + ((f - f^2/2 + s (f^2/2 + R)) + k ln2_lo + c)), grouped as
// fdlibm groups it, for k = 0 and c = 0 too. Where |f| < 2^-500 (only f = -p of a
// tiny p) the terms past f are below its last bit, and are taken as 0: so
// f^2 never underflows, which would raise a flag the result does not owe.
[[gnu::always_inline]] static inline double minus_log_reduced(double dk, double f, double c) {
  const double g = blend(~below(to_bits(f) & 0x7FFFFFFFFFFFFFFF, 0x20B0000000000000), f, 0.0);
  double hfsq = 0.0;
  const double terms = series(g, hfsq);
  return ((hfsq - (terms + (dk * kLn2Lo + c))) - f) - dk * kLn2Hi;
}

// The same for f = m - 1 of reduce() and c = 0: f is +-0 or |f| >= 2^-53,
// so no guard is needed, and dk ln2_lo is never -0 where dk is not (so that
// adding c = +0 changed nothing): the same bits, in fewer steps.
[[gnu::always_inline]] static inline double minus_log_reduced_exact(double dk, double f) {
  double hfsq = 0.0;
  const double terms = series(f, hfsq);
  return ((hfsq - (terms + dk * kLn2Lo)) - f) - dk * kLn2Hi;
}

// u = 2^k * m with sqrt(2)/2 <= m < sqrt(2), for positive normal u: the
// exponent of u + (1 - sqrt(2)/2) ulps of the mantissa, which carries into
// the exponent exactly when m >= sqrt(2). Returns m - 1 (exact) and sets dk.
[[gnu::always_inline]] static inline double reduce(double u, double& dk) {
  const std::uint64_t bits = to_bits(u) + (0x3FF0000000000000 - 0x3FE6A09E00000000);
  const auto k = static_cast<std::int64_t>(bits >> 52) - 0x3FF;
  dk = as_double(k);
  const std::uint64_t m = (bits & 0x000FFFFFFFFFFFFF) + 0x3FE6A09E00000000;
  return from_bits(m) - 1.0;
}

// -log(q) for normal q, 2^-1022 <= q <= 1.
[[gnu::always_inline]] static inline double minus_log_normal(double q) {
  double dk = 0.0;
  const double f = reduce(q, dk);
  return minus_log_reduced_exact(dk, f);
}

// -log(q) - k ln2_hi for a positive normal q, k of q's reduction (set in
// dk): the small part of -log(q), below 0.35 in magnitude, for a caller
// that adds k ln2_hi (exact) to terms of its own before it rounds.
[[gnu::always_inline]] static inline double minus_log_tail(double q, double& dk) {
  const double f = reduce(q, dk);
  double hfsq = 0.0;
  const double terms = series(f, hfsq);
  return (hfsq - (terms + dk * kLn2Lo)) - f;
}

// -log(q) for a subnormal q, scaled by 2^54 first, exactly.
[[gnu::always_inline]] static inline double minus_log_subnormal(double q) {
  double dk = 0.0;
  const double f = reduce(q * kTwo54, dk);
  return minus_log_reduced_exact(dk - 54.0, f);
}

// -log1p(-p) for 0 <= p < 1. Where 1 - p > sqrt(2)/2, f = -p itself, and
// k = c = 0; below, u = 1 - p is reduced, and c = ((-p) - (u - 1)) / u is
// what the rounding of 1 - p lost, relative to u (zero for p >= 1/2, where
// 1 - p is exact). reduce_log1p_neg gives the reduction (f, and dk and c),
// for a caller that chooses between it and another before the series.
[[gnu::always_inline]] static inline double reduce_log1p_neg(double p, double& dk, double& c) {
  const double x = -p;
  const double u = 1.0 + x;
  double du = 0.0;
  const double fu = reduce(u, du);
  const double cu = (x - (u - 1.0)) / u;
  // 1 - p > sqrt(2)/2, fdlibm's test on the high word (p >= 0) made on all
  // the bits, as a lane mask: the three values are selected by it, not
  // branched on.
  const std::uint64_t near = below(to_bits(p), 0x3FD2BEC400000000);
  dk = blend(near, 0.0, du);
  c = blend(near, 0.0, cu);
  return blend(near, x, fu);
}

[[gnu::always_inline]] static inline double minus_log1p_neg(double p) {
  double dk = 0.0;
  double c = 0.0;
  const double f = reduce_log1p_neg(p, dk, c);
  return minus_log_reduced(dk, f, c);
}

// e^x and e^x - 1 for the log-probability quantiles, fdlibm's methods in the
// same style: x = k ln2 + r with |r| <= ln2/2 (k the nearest integer),
// r = hi - lo with hi = x - k ln2_hi exact,
// and then
//
//     e^r     = 1 + r + r c / (2 - c),  c = r - r^2 P(r^2),
//     e^r - 1 = r - (r e - r^2/2),      e from Q(r^2/2),
//
// P and Q fdlibm's minimax polynomials of degree 5 (2^-59 and 2^-61
// relative), so that each is below one ulp.
constexpr double kInvLn2 = 0x1.71547652b82fep+0;  // 1 / ln 2
constexpr double kP1 = 0x1.555555555553ep-3;      // e^r: P(z) = P1 + P2 z + ... + P5 z^4
constexpr double kP2 = -0x1.6c16c16bebd93p-9;
constexpr double kP3 = 0x1.1566aaf25de2cp-14;
constexpr double kP4 = -0x1.bbd41c5d26bf1p-20;
constexpr double kP5 = 0x1.6376972bea4d0p-25;
constexpr double kQ1 = -0x1.11111111110f4p-5;  // e^r - 1: Q(z) = 1 + Q1 z + ... + Q5 z^5
constexpr double kQ2 = 0x1.a01a019fe5585p-10;
constexpr double kQ3 = -0x1.4ce199eaadbb7p-14;
constexpr double kQ4 = 0x1.0cfca86e65239p-18;
constexpr double kQ5 = -0x1.afdb76e09c32dp-23;

// e^r for the reduced argument r = hi - lo, |r| <= ln2/2 + a little.
[[gnu::always_inline]] static inline double exp_reduced(double hi, double lo) {
  const double r = hi - lo;
  const double z = r * r;
  const double c = r - z * (kP1 + z * (kP2 + z * (kP3 + z * (kP4 + z * kP5))));
  return 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
}

// e^x for -708 <= x <= 0, where the result is normal: e^r times 2^k, the
// factor made from k's bits, the product exact.
// k as fdlibm takes it, by truncation of x / ln2 - 1/2 (x <= 0), which no
// rounding mode moves by more than the rounding of that difference.
[[gnu::always_inline]] static inline double exp_normal(double x) {
  const auto k = static_cast<std::int32_t>(x * kInvLn2 - 0.5);
  const auto dk = static_cast<double>(k);
  const double y = exp_reduced(x - dk * kLn2Hi, dk * kLn2Lo);
  return y * from_bits(static_cast<std::uint64_t>(k + 0x3FF) << 52);
}

// e^x - 1 for -ln2 < x < 0: k = 0 above -ln2/2 (fdlibm's test on the high
// word of |x|), else k = -1, where e^x - 1 = (e^r - 1)/2 - 1/2 and c is what
// the rounding of r = hi - lo lost. Where |x| < 2^-54 the terms past x are
// below its last bit and are taken as 0, so that x^2 never underflows.
[[gnu::always_inline]] static inline double expm1_neg(double x) {
  const std::uint64_t magnitude = to_bits(x) & 0x7FFFFFFFFFFFFFFF;
  const std::uint64_t far = ~below(magnitude, 0x3FD62E4300000000);
  const std::uint64_t tiny = below(magnitude, 0x3C90000000000000);
  const double hi = blend(far, x + kLn2Hi, x);
  const double lo = blend(far, -kLn2Lo, 0.0);
  const double r = hi - lo;
  const double c = (hi - r) - lo;
  const double g = blend(tiny, 0.0, r);
  const double hfx = 0.5 * g;
  const double hxs = g * hfx;
  const double r1 = 1.0 + hxs * (kQ1 + hxs * (kQ2 + hxs * (kQ3 + hxs * (kQ4 + hxs * kQ5))));
  const double t = 3.0 - r1 * hfx;
  const double e = hxs * ((r1 - t) / (6.0 - g * t));
  const double near_value = r - (g * e - hxs);
  const double far_value = 0.5 * (r - ((r * (e - c) - c) - hxs)) - 0.5;
  return blend(far, far_value, near_value);
}

}  // namespace vrx::elementary

#endif  // VRX_CDF_RAYLEIGH_ELEMENTARY_HPP
