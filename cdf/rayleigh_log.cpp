// SPDX-License-Identifier: MIT
// Rayleigh quantiles from the logarithm of the probability, lp = log(P) or
// lp = log(Q) <= 0, for the bindings that offer log-probabilities. With
// -L = -log(1 - P) (lower tail) or -L = -lp (upper tail),
//
//     x = (sigma * sqrt2) * sqrt(-L),
//
// formed as the exported functions form it, scalings of huge and subnormal
// sigma included; the upper tail therefore has the bits of
// vrx_cdf_rayleigh_Qinv(Q, sigma) wherever lp = log(Q). In the lower tail
//
//     -L = -log(-expm1(lp))     for -ln2 < lp < 0, where P > 1/2,
//     -L = -log1p(-exp(lp))     for log(2^-1022) <= lp <= -ln2,
//
// each free of cancellation. Below, P = e^lp is subnormal or zero and
// -L = P (1 + P/2 + ...) is P to double precision, so the root is e^(lp/2)
// itself, a normal number or, with sigma, a product that may be: there
// e^(lp/2) = 2^k e^r with |r| <= ln2/2, sigma = m 2^e with m in [1/2, 1),
// and x = (e^r (m sqrt2)) 2^(k+e), which is rounded once more only where it
// is subnormal. Only where the true quantile underflows is the result 0.
#include "rayleigh_kernels.h"

#include "rayleigh_common.hpp"

#include <cmath>
#include <cstddef>

namespace {

using vrx::detail::binary64;
using vrx::detail::is_huge;
using vrx::detail::is_subnormal;
using vrx::detail::kDown;
using vrx::detail::kInfinity;
using vrx::detail::kRoot2;
using vrx::detail::kUp;

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kLn2Hi = 0x1.62e42feep-1;         // ln2 to 32 bits: k * kLn2Hi is exact
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;   // ln2 - kLn2Hi
constexpr double kInvLn2 = 0x1.71547652b82fep+0;   // 1 / ln2
constexpr double kLogMin = -0x1.6232bdd7abcd2p+9;  // log(2^-1022): e^lp normal above
constexpr double kHalfFloor = -1460.0;             // e^h DBL_MAX sqrt2 < 2^-1081 for h below

// (sigma * sqrt2) * sqrt(m), m = -L, in the exported functions' order: for
// huge sigma twice the value for sigma / 2, for subnormal sigma 2^-64 times
// the value for sigma * 2^64 (each factor 1 otherwise, which is exact).
double closed(double m, double sigma) {
  double back = 1.0;
  if (is_huge(sigma)) {
    sigma *= 0.5;
    back = 2.0;
  } else if (is_subnormal(sigma)) {
    sigma *= kUp;
    back = kDown;
  }
  const double scale = binary64(sigma * kRoot2);
  const double root = binary64(std::sqrt(m));
  return binary64(back * binary64(root * scale));
}

// sigma * sqrt2 * e^h for h = lp / 2 < log(2^-1022) / 2, without the
// underflow of e^h: the argument reduction is exact (h and k * kLn2Hi share
// their leading bits), and the scaling by 2^(k+e) rounds only a subnormal.
double deep(double h, double sigma) {
  h = h < kHalfFloor ? kHalfFloor : h;  // the quantile rounds to 0 for any sigma below
  const double k = std::nearbyint(h * kInvLn2);
  const double r = (h - k * kLn2Hi) - k * kLn2Lo;
  int e = 0;
  const double m = std::frexp(sigma, &e);  // exact, subnormal sigma included
  const double scale = binary64(m * kRoot2);
  const double y = binary64(std::exp(r) * scale);
  return std::ldexp(y, static_cast<int>(k) + e);
}

template <double (*f)(double, double) noexcept>
void run(std::ptrdiff_t n, const double* lp, std::ptrdiff_t ls, const double* sigma,
         std::ptrdiff_t ss, double* x, std::ptrdiff_t xs) noexcept {
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    x[i * xs] = f(lp[i * ls], sigma[i * ss]);
  }
}

}  // namespace

extern "C" double vrx_cdf_rayleigh_Pinv_log(double lp, double sigma) noexcept {
  if (lp == 0.0) {
    return kInfinity;  // P = 1, also for lp = -0: no call into the math library
  }
  if (lp == -kInfinity) {
    return 0.0;  // P = 0: positive zero whatever sigma is
  }
  if (lp < kLogMin) {
    return deep(0.5 * lp, sigma);  // -L = P, the root e^(lp/2)
  }
  // lp > 0 and NaN reach log of a negative number or NaN: NaN.
  const double m = lp > -kLn2 ? -std::log(-std::expm1(lp)) : -std::log1p(-std::exp(lp));
  return closed(binary64(m), sigma);
}

extern "C" double vrx_cdf_rayleigh_Qinv_log(double lp, double sigma) noexcept {
  if (lp == 0.0) {
    return 0.0;  // Q = 1, also for lp = -0: positive zero whatever sigma is
  }
  if (lp == -kInfinity) {
    return kInfinity;  // Q = 0
  }
  return closed(-lp, sigma);  // lp > 0 gives sqrt of a negative number: NaN
}

extern "C" void vrx_cdf_rayleigh_Pinv_log_array(std::ptrdiff_t n, const double* lp,
                                                std::ptrdiff_t ls, const double* sigma,
                                                std::ptrdiff_t ss, double* x,
                                                std::ptrdiff_t xs) noexcept {
  run<vrx_cdf_rayleigh_Pinv_log>(n, lp, ls, sigma, ss, x, xs);
}

extern "C" void vrx_cdf_rayleigh_Qinv_log_array(std::ptrdiff_t n, const double* lp,
                                                std::ptrdiff_t ls, const double* sigma,
                                                std::ptrdiff_t ss, double* x,
                                                std::ptrdiff_t xs) noexcept {
  run<vrx_cdf_rayleigh_Qinv_log>(n, lp, ls, sigma, ss, x, xs);
}
