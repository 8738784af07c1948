// SPDX-License-Identifier: MIT
// The distribution functions of the Rayleigh distribution with scale sigma,
// for x >= 0 and t = x^2 / (2 sigma^2):
//
//     P(x) = 1 - e^-t,   Q(x) = e^-t,   f(x) = (x / sigma^2) e^-t,
//
// and their logarithms, log P, log Q = -t and log f = log(x / sigma^2) - t,
// on vrx's own elementary functions (rayleigh_elementary.hpp), in plain
// binary64 operations with no fused multiply-add, so that every target
// gives the same bits.
//
// Rounded once, t would carry a relative error of 2^-53 and more, which
// e^-t turns into an error of t 2^-53 relative: 500 ulps at t = 700. So
// u = x / sigma and t = u^2 / 2 are carried to about twice binary64's
// precision (Dekker's exact products, Veltkamp's splitting), with
// rcp = 1 / sigma and uh = x rcp:
//
//     u = uh + ul,  ul = r rcp,  r = x - uh sigma (one rounding from exact),
//     t = th + tl,  th = uh^2 / 2,  tl = e(uh^2) / 2 + uh ul,
//
// e(uh^2) the error of uh^2's rounding; tl is below 2^-51 th. Then
// e^-t = 2^k e^r, r = -t - k ln2 by exp's reduction with tl taken into its
// low part, and with fdlibm's expm1 terms e^r - 1 = r - e:
//
//     Q = 2^k (1 - (e - r)),
//     P = -(e^r - 1) for k = 0,  1/2 - (e^r - 1)/2 for k = -1,  1 - Q below,
//     log P = log(P) for t < ln2,  log1p(-Q) above (one series for either),
//     log Q = -(th + tl),
//     f = 2^k (v e^r), v = u / sigma,   log f = (K ln2_hi - th) - ...,
//
// with 2^k applied once, on the bits, rounding only a subnormal result.
// That holds where every step is a normal number: x and sigma in
// [2^-500, 2^500) and u in (2^-400, 1024), the common case, which the
// array kernels vectorize (a block a step at a time, block()). The other
// elements scale x and sigma by a power of two that leaves u alone (rare()),
// or take the closed forms of a tiny or a huge u. docs/accuracy.md derives
// the error bounds.
#ifndef VRX_CDF_RAYLEIGH_FORWARD_HPP
#define VRX_CDF_RAYLEIGH_FORWARD_HPP

#include "rayleigh_common.hpp"
#include "rayleigh_elementary.hpp"

#include <cstddef>
#include <cstdint>

namespace vrx::forward {

using vrx::elementary::below;
using vrx::elementary::blend;
using vrx::elementary::from_bits;
using vrx::elementary::to_bits;

enum class Kind { kP, kQ, kLogP, kLogQ, kDensity, kLogDensity };

constexpr double kSplit = 0x1.0000002p27;  // 2^27 + 1, Veltkamp's constant
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr std::uint64_t kExponentMask = 0x7FF0000000000000;
constexpr std::uint64_t kMantissaMask = 0x000FFFFFFFFFFFFF;

// The error of p = a b, p's rounding: a b = p + e exactly, for |a|, |b| below
// 2^995 and a b's partial products normal.
// Where double expressions are carried wider (x87), the values that these
// exact steps rely on are rounded to binary64 explicitly (binary64() is
// nothing elsewhere).
[[gnu::always_inline]] static inline double product_error(double a, double b, double p) {
  using vrx::detail::binary64;
  const double ca = binary64(kSplit * a);
  const double ah = binary64(ca - binary64(ca - a));
  const double al = binary64(a - ah);
  const double cb = binary64(kSplit * b);
  const double bh = binary64(cb - binary64(cb - b));
  const double bl = binary64(b - bh);
  return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// The reduced square, for the common range: th + tl = (x / sigma)^2 / 2 to
// about 2^-100 relative, u = x / sigma to within half an ulp and more, and
// rcp = 1 / sigma. uh = x rcp is within an ulp or two of x / sigma, so that
// p = uh sigma and x share their leading bits (x - p is exact) and the
// remainder r = x - uh sigma, one rounding from exact, gives uh + r rcp to
// about 2^-104.
struct Square {
  double th;
  double tl;
  double u;
  double rcp;
};

[[gnu::always_inline]] static inline Square half_square(double x, double sigma) {
  using vrx::detail::binary64;
  const double rcp = 1.0 / sigma;
  const double uh = binary64(x * rcp);
  const double p = binary64(uh * sigma);
  const double ul = ((x - p) - product_error(uh, sigma, p)) * rcp;
  const double s = binary64(uh * uh);
  return {0.5 * s, 0.5 * product_error(uh, uh, s) + uh * ul, uh + ul, rcp};
}

// All ones where the 64-bit word, read as signed, is negative.
[[gnu::always_inline]] static inline std::uint64_t negative(std::uint64_t w) {
  return 0U - (w >> 63U);
}

// mask ? a : b for words.
[[gnu::always_inline]] static inline std::uint64_t choose(std::uint64_t mask, std::uint64_t a,
                                                          std::uint64_t b) {
  return (a & mask) | (b & ~mask);
}

// w 2^n rounded once, for w positive and normal and |n| < 2^30: n added to
// the exponent on the bits where the result is normal; otherwise the
// exponent is brought within 200 of the range (clamped where every rounding
// mode gives 0 or inf alike) and the product by 2^-200 or 2^200 rounds, or
// overflows, once.
[[gnu::always_inline]] static inline double scale_by(double w, std::int64_t n) {
  const std::uint64_t u = to_bits(w);
  const std::uint64_t e = (u >> 52U) + static_cast<std::uint64_t>(n);  // the biased exponent
  const std::uint64_t low = negative(e - 1U);                          // e < 1
  const std::uint64_t high = negative(2046U - e);                      // e > 2046
  const std::uint64_t e_low = choose(negative(e + 120U), 0U - 120U, e) + 200U;
  const std::uint64_t e_high = choose(negative(2200U - e), 2200U, e) - 200U;
  const std::uint64_t biased = choose(low, e_low, choose(high, e_high, e));
  const double factor = blend(low, 0x1p-200, blend(high, 0x1p200, 1.0));
  return from_bits((u & kMantissaMask) | (biased << 52U)) * factor;
}

// e^-t = 2^k e^r, t = th + tl > 0: x = -th = k ln2 + hi with hi exact,
// r = hi - lo with lo = k ln2_lo + tl (tl taken into the reduction's low
// part), c what the rounding of r lost, and then fdlibm's expm1 terms for
// r, e^r - 1 = r - e, with c taken into e. Above th = 2^19, where e^-t
// times any factor of the results rounds to 0, th is clamped there (k
// ln2_hi stays exact). Where |r| < 2^-54 the terms past r are below its
// last bit and are taken as 0, so that r^2 never underflows.
struct Exp {
  double r;
  double e;
  std::int64_t k;
  double dk;  // k as a double
};

// The reduction alone: r, c and k (as a double).
struct Reduced {
  double r;
  double c;
  double dk;
};

[[gnu::always_inline]] static inline Reduced reduce_minus(double th, double tl) {
  using vrx::elementary::kInvLn2;
  using vrx::elementary::kLn2Hi;
  using vrx::elementary::kLn2Lo;
  const std::uint64_t big = ~below(to_bits(th), to_bits(0x1p19));
  const double x = -blend(big, 0x1p19, th);
  const double lo_t = blend(big, 0.0, tl);
  const auto dk = static_cast<double>(static_cast<std::int32_t>(x * kInvLn2 - 0.5));  // as exp
  const double hi = x - dk * kLn2Hi;
  const double lo = dk * kLn2Lo + lo_t;
  const double r = vrx::detail::binary64(hi - lo);
  return {r, (hi - r) - lo, dk};
}

// The terms of e^r - 1 = r - e on the reduction.
[[gnu::always_inline]] static inline Exp expm1_terms(const Reduced& x) {
  using vrx::elementary::kMagic;
  using vrx::elementary::kMagicBits;
  using vrx::elementary::kQ1;
  using vrx::elementary::kQ2;
  using vrx::elementary::kQ3;
  using vrx::elementary::kQ4;
  using vrx::elementary::kQ5;
  const double r = x.r;
  const double g = blend(below(to_bits(r) & vrx::detail::kAbsMask, 0x3C90000000000000), 0.0, r);
  const double hfx = 0.5 * g;
  const double hxs = g * hfx;
  const double r1 = 1.0 + hxs * (kQ1 + hxs * (kQ2 + hxs * (kQ3 + hxs * (kQ4 + hxs * kQ5))));
  const double t = 3.0 - r1 * hfx;
  const double e = hxs * ((r1 - t) / (6.0 - g * t));
  const auto k = static_cast<std::int64_t>(to_bits(x.dk + kMagic) - kMagicBits);
  return {r, (r * (e - x.c) - x.c) - hxs, k, x.dk};
}

[[gnu::always_inline]] static inline Exp exp_minus(double th, double tl) {
  return expm1_terms(reduce_minus(th, tl));
}

// e^r, as fdlibm's expm1 forms it before scaling by 2^k.
[[gnu::always_inline]] static inline double exp_r(const Exp& x) { return 1.0 - (x.e - x.r); }

// All ones where the bits of a are those of b, sign aside.
[[gnu::always_inline]] static inline std::uint64_t same_magnitude(double a, double b) {
  return below((to_bits(a) ^ to_bits(b)) & vrx::detail::kAbsMask, 1);
}

// P = -expm1(-t) = 1 - 2^k e^r: -(e^r - 1) where k = 0, 1/2 - (e^r - 1)/2
// where k = -1 (fdlibm's forms for those k), 1 - Q below.
[[gnu::always_inline]] static inline double lower_tail(const Exp& x, double q) {
  const double at_0 = x.e - x.r;
  const double at_1 = 0.5 - 0.5 * (x.r - x.e);
  return blend(same_magnitude(x.dk, 0.0), at_0, blend(same_magnitude(x.dk, 1.0), at_1, 1.0 - q));
}

// log w + n ln2 - (th + tl) for a normal w: log w = k ln2 + log m from
// its reduction, and (k + n) ln2_hi (exact) and th (exact) taken together
// before the small part of log w and the low parts, so that where the
// result is near 0 its absolute error is that of log m, not of a sum of
// hundreds.
[[gnu::always_inline]] static inline double log_scaled(double w, std::int64_t n, double th,
                                                       double tl) {
  double dk = 0.0;
  const double tail = vrx::elementary::minus_log_tail(w, dk);  // -log w - k ln2_hi
  const auto dn = static_cast<double>(n);
  return (((dk + dn) * vrx::elementary::kLn2Hi - th) - tail) - (tl - dn * vrx::elementary::kLn2Lo);
}

// log P from P and Q: log(P) for t < ln2, where P < 1/2, log1p(-Q) above:
// each reduction on an argument in its range, one chosen by the bits of th,
// and the one series of the logarithm on it (log(P) as log's own reduction,
// k and f = m - 1 with c = 0).
[[gnu::always_inline]] static inline double log_lower(double th, double p, double q) {
  const std::uint64_t near = below(to_bits(th), to_bits(kLn2));
  double dk_near = 0.0;
  const double f_near = vrx::elementary::reduce(blend(near, p, 0.5), dk_near);
  double dk_far = 0.0;
  double c_far = 0.0;
  const double f_far = vrx::elementary::reduce_log1p_neg(blend(near, 0.25, q), dk_far, c_far);
  return -vrx::elementary::minus_log_reduced(blend(near, dk_near, dk_far),
                                             blend(near, f_near, f_far), blend(near, 0.0, c_far));
}

// Each function for x and sigma in the common range (common() below), or
// scaled into it by 2^n (x 2^n, sigma 2^n; n = 0 in the common range): P,
// Q and their logarithms are the same for both, the density 2^-n times
// its value for them, which is 2^n times the density here. From the
// reduced square (and sigma, for the density's v = u / sigma) and, but for
// the logarithms of Q and of the density, from e^-t's reduction.
template <Kind kind>
constexpr bool kNeedsExp = kind != Kind::kLogQ&& kind != Kind::kLogDensity;

// v = u / sigma for the density, u / sigma for its logarithm (whose error
// there is absolute, and an ulp more of v costs it 2^-53), 0 otherwise.
template <Kind kind>
[[gnu::always_inline]] static inline double density_factor(const Square& sq, double sigma) {
  if constexpr (kind == Kind::kDensity) {
    return sq.u / sigma;
  } else if constexpr (kind == Kind::kLogDensity) {
    return sq.u * sq.rcp;
  } else {
    return 0.0;
  }
}

template <Kind kind>
[[gnu::always_inline]] static inline double finish(double th, double tl, double v, const Exp& x,
                                                   std::int64_t n) {
  if constexpr (kind == Kind::kLogQ) {
    return -(th + tl);
  } else if constexpr (kind == Kind::kLogDensity) {
    return log_scaled(v, n, th, tl);
  } else if constexpr (kind == Kind::kQ) {
    return scale_by(exp_r(x), x.k);
  } else if constexpr (kind == Kind::kDensity) {
    return scale_by(v * exp_r(x), x.k + n);
  } else {
    const double q = scale_by(exp_r(x), x.k);
    const double p = lower_tail(x, q);
    if constexpr (kind == Kind::kP) {
      return p;
    } else {
      static_assert(kind == Kind::kLogP, "a kind without its closed form");
      return log_lower(th, p, q);
    }
  }
}

template <Kind kind>
[[gnu::always_inline]] static inline double element(double x, double sigma, std::int64_t n) {
  const Square sq = half_square(x, sigma);
  const double v = density_factor<kind>(sq, sigma);
  if constexpr (kNeedsExp<kind>) {
    return finish<kind>(sq.th, sq.tl, v, exp_minus(sq.th, sq.tl), n);
  } else {
    return finish<kind>(sq.th, sq.tl, v, Exp{}, n);
  }
}

// The same for a block of m <= 256 common elements, sigma[i * sigma_step],
// a step at a time over the block (the square, e^-t's reduction, the rest),
// so that each loop's chain of dependent steps is short enough for many of
// its iterations to overlap: the same operations on each element as
// element(), and so its bits.
template <Kind kind, int sigma_step>
[[gnu::always_inline]] static inline void block(std::ptrdiff_t m, const double* x,
                                                const double* sigma, double* out) {
  constexpr std::ptrdiff_t kMost = 256;
  double th[kMost];
  double tl[kMost];
  double v[kMost];
  const double one_sigma = sigma[0];  // read once: the compiler cannot tell out from it
  for (std::ptrdiff_t i = 0; i < m; ++i) {
    const double s = sigma_step == 0 ? one_sigma : sigma[i];
    const Square sq = half_square(x[i], s);
    th[i] = sq.th;
    tl[i] = sq.tl;
    v[i] = density_factor<kind>(sq, s);
  }
  if constexpr (kNeedsExp<kind>) {
    double r[kMost];
    double e[kMost];
    double dk[kMost];
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      const Reduced reduced = reduce_minus(th[i], tl[i]);
      r[i] = reduced.r;
      e[i] = reduced.c;
      dk[i] = reduced.dk;
    }
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      const Exp terms = expm1_terms({r[i], e[i], dk[i]});
      e[i] = terms.e;
    }
    if constexpr (kind == Kind::kLogP) {  // P and Q, then the logarithm
      for (std::ptrdiff_t i = 0; i < m; ++i) {
        const auto k = static_cast<std::int64_t>(to_bits(dk[i] + vrx::elementary::kMagic) -
                                                 vrx::elementary::kMagicBits);
        const Exp reduced{r[i], e[i], k, dk[i]};
        const double q = scale_by(exp_r(reduced), k);
        r[i] = lower_tail(reduced, q);
        e[i] = q;
      }
      for (std::ptrdiff_t i = 0; i < m; ++i) {
        out[i] = log_lower(th[i], r[i], e[i]);
      }
    } else {
      for (std::ptrdiff_t i = 0; i < m; ++i) {
        const auto k = static_cast<std::int64_t>(to_bits(dk[i] + vrx::elementary::kMagic) -
                                                 vrx::elementary::kMagicBits);
        out[i] = finish<kind>(th[i], tl[i], v[i], Exp{r[i], e[i], k, dk[i]}, 0);
      }
    }
  } else {
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      out[i] = finish<kind>(th[i], tl[i], v[i], Exp{}, 0);
    }
  }
}

// The common range, as a word whose sign bit is set outside it: x and sigma
// in [2^-500, 2^500), positive, and their exponents' difference d in
// [-399, 9], so that u = x / sigma is in (2^-400, 2^10), by integer steps on
// the bits, which raise no flag.
[[gnu::always_inline]] static inline std::uint64_t uncommon(double x, double sigma) {
  constexpr std::uint64_t kLo = 0x20B0000000000000;  // 2^-500
  constexpr std::uint64_t kHi = 0x5F30000000000000;  // 2^500
  const std::uint64_t bx = to_bits(x);
  const std::uint64_t bs = to_bits(sigma);
  const std::uint64_t d = (bx >> 52U) - (bs >> 52U);
  return vrx::elementary::outside(bx, kLo, kHi) | vrx::elementary::outside(bs, kLo, kHi) |
         vrx::elementary::outside(d + 399U, 0, 409);
}

// The results at u = 0 (x <= 0, or sigma infinite) and at u = inf (x = inf,
// or sigma = +-0).
template <Kind kind>
constexpr double kAtZero =
    kind == Kind::kQ                                   ? 1.0
    : kind == Kind::kLogP || kind == Kind::kLogDensity ? -vrx::detail::kInfinity
                                                       : 0.0;
template <Kind kind>
constexpr double kAtInfinity =
    kind == Kind::kP                                   ? 1.0
    : kind == Kind::kLogQ || kind == Kind::kLogDensity ? -vrx::detail::kInfinity
                                                       : 0.0;

// a = m 2^e with m in [1, 2), for a positive finite a, subnormal too.
[[gnu::always_inline]] static inline std::int64_t exponent(double a, double& m) {
  std::int64_t e = 0;
  if (to_bits(a) < vrx::detail::kMinBits) {
    a *= 0x1p64;
    e = -64;
  }
  const std::uint64_t u = to_bits(a);
  m = from_bits((u & kMantissaMask) | 0x3FF0000000000000);
  return e + static_cast<std::int64_t>(u >> 52U) - 0x3FF;
}

// u = x / sigma below 2^-398: t below 2^-796, so that e^-t rounds to 1.
// u = mu 2^d, the density w 2^n, each mantissa's product in (1/8, 2).
template <Kind kind>
static inline double tiny_u(double mx, double ms, std::int64_t d, std::int64_t n) {
  const double mu = mx / ms;
  const double half = 0.5 * mu * mu;
  const double t = scale_by(half, 2 * d);
  if constexpr (kind == Kind::kP) {
    return t;
  } else if constexpr (kind == Kind::kQ) {
    return 1.0 - t;
  } else if constexpr (kind == Kind::kLogP) {
    return log_scaled(half, 2 * d, 0.0, 0.0);
  } else if constexpr (kind == Kind::kLogQ) {
    return -t;
  } else if constexpr (kind == Kind::kDensity) {
    return scale_by(mu / ms, n);
  } else {
    return log_scaled(mu / ms, n, t, 0.0);
  }
}

// u above 2^499: t above 2^997, where e^-t is 0 and log f is -t.
template <Kind kind>
static inline double huge_u(double mx, double ms, std::int64_t d) {
  constexpr double kTiny = 0x1p-1000;
  const double t = scale_by(0.5 * (mx / ms) * (mx / ms), 2 * d);
  if constexpr (kind == Kind::kP) {
    return 1.0 - kTiny;  // 1, inexact
  } else if constexpr (kind == Kind::kLogP) {
    return -(kTiny * kTiny);  // -0, underflowing
  } else if constexpr (kind == Kind::kLogQ || kind == Kind::kLogDensity) {
    return -t;
  } else {
    return kTiny * kTiny;  // 0, underflowing
  }
}

// Any element outside the common range. Every test is on the bits (a
// quiet comparison may be vectorized into a signalling one): x <= 0 and
// x = inf, whatever sigma is; a NaN; sigma = +-0 or +-inf; then |sigma|
// and x as mantissas and exponents, and u's range by their difference.
template <Kind kind>
static inline double rare(double x, double sigma) {
  const std::uint64_t bx = to_bits(x);
  const std::uint64_t bs = to_bits(sigma) & vrx::detail::kAbsMask;
  if ((bx & vrx::detail::kAbsMask) > vrx::detail::kInfBits) {
    return x + x;  // NaN, quiet
  }
  if ((bx & vrx::detail::kAbsMask) == 0 || (bx >> 63U) != 0) {
    return kAtZero<kind>;
  }
  if (bx == vrx::detail::kInfBits) {
    return kAtInfinity<kind>;
  }
  if (bs > vrx::detail::kInfBits) {
    return sigma + sigma;
  }
  if (bs == 0 || bs == vrx::detail::kInfBits) {
    return bs == 0 ? kAtInfinity<kind> : kAtZero<kind>;
  }
  const double s = from_bits(bs);
  if ((uncommon(x, s) >> 63U) == 0) {
    return element<kind>(x, s, 0);  // a negative sigma, as its magnitude
  }
  double mx = 0.0;
  double ms = 0.0;
  const std::int64_t ex = exponent(x, mx);
  const std::int64_t es = exponent(s, ms);
  const std::int64_t d = ex - es;
  if (d < -399) {
    return tiny_u<kind>(mx, ms, d, ex - 2 * es);
  }
  if (d >= 500) {
    return huge_u<kind>(mx, ms, d);
  }
  return element<kind>(scale_by(mx, d), ms, -es);
}

}  // namespace vrx::forward

#endif  // VRX_CDF_RAYLEIGH_FORWARD_HPP
