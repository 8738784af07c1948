// libFuzzer target: every bit pattern of (p, sigma), either tail, any
// rounding mode. For each input it checks the contract of the header:
//   - at the boundaries (Pinv: p = 1, +-0; Qinv: p = +-0, 1) the exact
//     constant, no flag raised and errno untouched;
//   - NaN exactly when p is outside [0, 1] or NaN, or sigma is NaN inside;
//   - inside (0, 1) the sign of the result is the sign of sigma;
//   - never the divide-by-zero flag;
//   - where the result is finite and normal, agreement with an independent
//     long double evaluation within the bound of tools/ulp.hpp (doubled in
//     the directed rounding modes, where every rounding may cost one ulp),
//     provided sigma * sqrt2 is normal: a subnormal scale carries fewer bits,
//     by the documented order of operations;
//   - an overflowing quantile gives +-inf (or +-DBL_MAX rounding inward), and
//     a finite one never overflows, even where sigma * sqrt2 would.
//
// Input: 8 bytes p, 8 bytes sigma, 1 byte tail, 1 byte rounding mode.
#include <vrx/cdf_rayleigh.h>

#include "ulp.hpp"

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kModes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

[[noreturn]] void fail(const char* what, bool lower, double p, double sigma, double got, int mode) {
  std::fprintf(stderr, "%s: %cinv(%a, %a) = %a, rounding mode %d\n", what, lower ? 'P' : 'Q', p,
               sigma, got, mode);
  std::abort();
}

// sigma * sqrt(-2 log1p(-p)) or sigma * sqrt(-2 log p) in long double, to
// nearest; its own error (a few 2^-64) is far below a binary64 ulp.
long double reference(bool lower, double p, double sigma) {
  const long double L =
      lower ? std::log1p(-static_cast<long double>(p)) : std::log(static_cast<long double>(p));
  return static_cast<long double>(sigma) * std::sqrt(-2.0L * L);
}

std::uint64_t bits(double x) {
  std::uint64_t u = 0;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

// sigma * sqrt2 is a normal number (or overflows), so it carries 53 bits.
bool scale_is_normal(double sigma) {
  const double s = std::fabs(sigma);
  return s >= 1.0 || std::isnormal(s * 0x1.6a09e667f3bcdp+0);
}

double ulps(double got, long double exact) {
  const int e = std::ilogb(exact);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) /
                             std::ldexp(1.0L, (e < -1022 ? -1022 : e) - 52));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 18) {
    return 0;
  }
  double p = 0.0;
  double sigma = 0.0;
  std::memcpy(&p, data, sizeof p);
  std::memcpy(&sigma, data + 8, sizeof sigma);
  const bool lower = (data[16] & 1U) == 0;
  const int mode = kModes[data[17] % 4];

  constexpr int kSentinel = 4242;
  const int saved = std::fegetround();
  std::fesetround(mode);
  std::feclearexcept(FE_ALL_EXCEPT);
  errno = kSentinel;
  const double got = lower ? vrx_cdf_rayleigh_Pinv(p, sigma) : vrx_cdf_rayleigh_Qinv(p, sigma);
  const int err = errno;
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetround(saved);

  if ((flags & FE_DIVBYZERO) != 0) {
    fail("divide-by-zero raised", lower, p, sigma, got, mode);
  }
  const bool is_one = p == 1.0;
  const bool is_zero = p == 0.0;
  if (is_one || is_zero) {
    const double expected = is_one == lower ? HUGE_VAL : 0.0;
    if (bits(got) != bits(expected)) {  // +0.0, never -0.0
      fail("wrong boundary value", lower, p, sigma, got, mode);
    }
    if (flags != 0 || err != kSentinel) {
      fail("boundary touched flags or errno", lower, p, sigma, got, mode);
    }
    return 0;
  }
  const bool inside = p > 0.0 && p < 1.0;
  const bool want_nan = !inside || std::isnan(sigma);
  if (std::isnan(got) != want_nan) {
    fail(want_nan ? "expected NaN" : "unexpected NaN", lower, p, sigma, got, mode);
  }
  if (want_nan) {
    return 0;
  }
  if (std::signbit(got) != std::signbit(sigma)) {
    fail("sign does not follow sigma", lower, p, sigma, got, mode);
  }
  const long double exact = reference(lower, p, sigma);
  if (std::fabs(exact) >
      static_cast<long double>(DBL_MAX)) {  // overflow: +-inf or, rounding inward, +-DBL_MAX
    if (std::fabs(got) != HUGE_VAL && std::fabs(got) != DBL_MAX) {
      fail("wrong overflow", lower, p, sigma, got, mode);
    }
  } else if (std::isinf(got) && std::fabs(exact) < 0x1.ffffffffffff0p1023L) {
    fail("overflow of a finite quantile", lower, p, sigma, got, mode);
  } else if (std::isnormal(got) && scale_is_normal(sigma)) {
    const double bound = mode == FE_TONEAREST ? vrx_ulp::kUlpBoundTrue : 2 * vrx_ulp::kUlpBoundTrue;
    if (ulps(got, exact) > bound) {
      fail("error above the bound", lower, p, sigma, got, mode);
    }
  }
  return 0;
}
