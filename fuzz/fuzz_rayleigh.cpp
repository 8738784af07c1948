// SPDX-License-Identifier: MIT
// libFuzzer target: every bit pattern of (p, sigma), either tail, any
// rounding mode. For each input it checks the contract of the header:
//   - at the boundaries (Pinv: p = 1, +-0; Qinv: p = +-0, 1) the exact
//     constant, no flag raised and errno untouched;
//   - NaN exactly when p is outside [0, 1] or NaN, or sigma is NaN inside;
//   - inside (0, 1) the sign of the result is the sign of sigma;
//   - never the divide-by-zero flag;
//   - where the result is finite and normal, agreement with an independent
//     long double evaluation within the bound of tools/ulp.h (doubled in
//     the directed rounding modes, where every rounding may cost one ulp),
//     provided sigma * sqrt2 is normal: a subnormal scale carries fewer bits,
//     by the documented order of operations;
//   - an overflowing quantile gives +-inf (or +-DBL_MAX rounding inward), and
//     a finite one never overflows, even where sigma * sqrt2 would.
//
// Input: 8 bytes p, 8 bytes sigma, 1 byte tail, 1 byte rounding mode.
#include <vrx/cdf_rayleigh.h>

#include "ulp.h"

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

constexpr int kSentinel = 4242;  // errno before the call

// One call and what it left behind.
struct Call {
  bool lower;
  double p;
  double sigma;
  int mode;
  double got;
  int flags;
  int err;
};

[[noreturn]] void fail(const char* what, const Call& c) {
  std::fprintf(stderr, "%s: %cinv(%a, %a) = %a, rounding mode %d\n", what, c.lower ? 'P' : 'Q', c.p,
               c.sigma, c.got, c.mode);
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

// p = 1 or +-0: the exact constant, no flag, errno untouched.
void check_boundary(const Call& c) {
  const double expected = (c.p == 1.0) == c.lower ? HUGE_VAL : 0.0;
  if (bits(c.got) != bits(expected)) {  // +0.0, never -0.0
    fail("wrong boundary value", c);
  }
  if (c.flags != 0 || c.err != kSentinel) {
    fail("boundary touched flags or errno", c);
  }
}

// Every other p: NaN exactly outside (0, 1) or for a NaN sigma; otherwise the
// sign of sigma, overflow only where the quantile overflows, and the bound.
void check_value(const Call& c) {
  const bool want_nan = !(c.p > 0.0 && c.p < 1.0) || std::isnan(c.sigma);
  if (std::isnan(c.got) != want_nan) {
    fail(want_nan ? "expected NaN" : "unexpected NaN", c);
  }
  if (want_nan) {
    return;
  }
  if (std::signbit(c.got) != std::signbit(c.sigma)) {
    fail("sign does not follow sigma", c);
  }
  const long double exact = reference(c.lower, c.p, c.sigma);
  if (std::fabs(exact) > static_cast<long double>(DBL_MAX)) {
    if (std::fabs(c.got) != HUGE_VAL && std::fabs(c.got) != DBL_MAX) {  // DBL_MAX rounding inward
      fail("wrong overflow", c);
    }
  } else if (std::isinf(c.got) && std::fabs(exact) < 0x1.ffffffffffff0p1023L) {
    fail("overflow of a finite quantile", c);
  } else if (std::isnormal(c.got) && scale_is_normal(c.sigma)) {
    const double bound = c.mode == FE_TONEAREST ? vrx_ulp_bound_true : 2 * vrx_ulp_bound_true;
    if (ulps(c.got, exact) > bound) {
      fail("error above the bound", c);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 18) {
    return 0;
  }
  Call c{};
  std::memcpy(&c.p, data, sizeof c.p);
  std::memcpy(&c.sigma, data + 8, sizeof c.sigma);
  c.lower = (data[16] & 1U) == 0;
  c.mode = kModes[data[17] % 4];

  const int saved = std::fegetround();
  std::fesetround(c.mode);
  std::feclearexcept(FE_ALL_EXCEPT);
  errno = kSentinel;
  c.got = c.lower ? vrx_cdf_rayleigh_Pinv(c.p, c.sigma) : vrx_cdf_rayleigh_Qinv(c.p, c.sigma);
  c.err = errno;
  c.flags = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetround(saved);

  if ((c.flags & FE_DIVBYZERO) != 0) {
    fail("divide-by-zero raised", c);
  }
  if (c.p == 1.0 || c.p == 0.0) {
    check_boundary(c);
  } else {
    check_value(c);
  }
  return 0;
}
