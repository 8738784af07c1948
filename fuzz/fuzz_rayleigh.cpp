// SPDX-License-Identifier: MIT
// libFuzzer target: every bit pattern of (p, sigma), either tail, given the
// probability or its logarithm, any rounding mode. For each input it checks
// the contract of the header:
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
//     a finite one never overflows, even where sigma * sqrt2 would;
//   - the array kernels give one result for both elements of a call with
//     steps 1 and 0: the call's bits where the contract fixes the result (p
//     outside (0, 1) or NaN, sigma zero, infinite or NaN), and within the
//     bound of it elsewhere (they use vrx's own logarithms).
// The log-probability quantiles of rayleigh_kernels.h (p taken as lp) meet
// the same rules for lp = log(p): the constants at lp = +-0 and -inf, NaN
// exactly for lp > 0 or NaN (or a NaN sigma), the sign of sigma, and their
// own bound of ulp.h where the result is normal.
//
// With bit 2 of the tail byte, p is x for the distribution functions of
// rayleigh_distribution.h (distribution() below): to nearest, their
// boundaries exact with no flag, NaN exactly for a NaN x (or a NaN sigma
// with x > 0 finite), never "divide-by-zero" or "invalid", the array form
// the scalar's bits for both elements of a call, and, where the value is
// normal, agreement with a long double evaluation within 3 ulps and that
// evaluation's own error (t 2^-64 relative).
//
// Input: 8 bytes p, 8 bytes sigma, 1 byte tail (bit 0), log-p (bit 1) and
// distribution functions (bit 2), 1 byte rounding mode.
#include <vrx/cdf_rayleigh.h>
#include <vrx/rayleigh_distribution.h>

#include "rayleigh_kernels.h"
#include "ulp.h"

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstddef>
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
  bool log_p;
  double p;
  double sigma;
  int mode;
  double got;
  int flags;
  int err;
};

[[noreturn]] void fail(const char* what, const Call& c) {
  std::fprintf(stderr, "%s: %cinv%s(%a, %a) = %a, rounding mode %d\n", what, c.lower ? 'P' : 'Q',
               c.log_p ? "_log" : "", c.p, c.sigma, c.got, c.mode);
  std::abort();
}

// sigma * sqrt(-2 log1p(-p)) or sigma * sqrt(-2 log p) in long double, to
// nearest; its own error (a few 2^-64) is far below a binary64 ulp.
long double reference(bool lower, double p, double sigma) {
  const long double L =
      lower ? std::log1p(-static_cast<long double>(p)) : std::log(static_cast<long double>(p));
  return static_cast<long double>(sigma) * std::sqrt(-2.0L * L);
}

// The same from lp = log(p): L = log(1 - e^lp) without cancellation, and
// -L = e^lp where e^lp is below 2^-64 (long double's exp reaches e^-11355).
long double reference_log(bool lower, double lp, double sigma) {
  const auto l = static_cast<long double>(lp);
  long double minus_L = -l;
  if (lower) {
    minus_L = l > -0.693L ? -std::log(-std::expm1(l)) : -std::log1p(-std::exp(l));
  }
  return static_cast<long double>(sigma) * std::sqrt(2.0L * minus_L);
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
  const bool pole = c.log_p ? (c.p == 0.0) == c.lower : (c.p == 1.0) == c.lower;
  const double expected = pole ? HUGE_VAL : 0.0;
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
  const bool inside = c.log_p ? c.p < 0.0 : c.p > 0.0 && c.p < 1.0;
  const bool want_nan = !inside || std::isnan(c.sigma);
  if (std::isnan(c.got) != want_nan) {
    fail(want_nan ? "expected NaN" : "unexpected NaN", c);
  }
  if (want_nan) {
    return;
  }
  if (std::signbit(c.got) != std::signbit(c.sigma)) {
    fail("sign does not follow sigma", c);
  }
  const long double exact =
      c.log_p ? reference_log(c.lower, c.p, c.sigma) : reference(c.lower, c.p, c.sigma);
  const double one = c.log_p ? vrx_ulp_bound_log_true : vrx_ulp_bound_true;
  const double bound = c.mode == FE_TONEAREST ? one : 2 * one;
  if (std::fabs(exact) > static_cast<long double>(DBL_MAX)) {
    // Infinity, DBL_MAX (an overflow rounded inward by a directed mode), or
    // a finite result within the bound of a quantile just past DBL_MAX.
    if (std::fabs(c.got) != HUGE_VAL && std::fabs(c.got) != DBL_MAX &&
        !(ulps(c.got, exact) <= bound)) {
      fail("wrong overflow", c);
    }
  } else if (std::isinf(c.got) && std::fabs(exact) < 0x1.ffffffffffff0p1023L) {
    fail("overflow of a finite quantile", c);
  } else if (std::isnormal(c.got) && scale_is_normal(c.sigma)) {
    if (ulps(c.got, exact) > bound) {
      fail("error above the bound", c);
    }
  }
}

}  // namespace

// The distribution functions at (x, sigma), to nearest: see the top.
void distribution(double x, double sigma) {
  using Scalar = double (*)(double, double);
  using Array = void (*)(std::ptrdiff_t, const double*, std::ptrdiff_t, const double*,
                         std::ptrdiff_t, double*, std::ptrdiff_t);
  struct Function {
    const char* name;
    Scalar f;
    Array array;
  };
  static const Function kFunctions[] = {
      {"P", vrx_cdf_rayleigh_P, vrx_cdf_rayleigh_P_array},
      {"Q", vrx_cdf_rayleigh_Q, vrx_cdf_rayleigh_Q_array},
      {"P_log", vrx_cdf_rayleigh_P_log, vrx_cdf_rayleigh_P_log_array},
      {"Q_log", vrx_cdf_rayleigh_Q_log, vrx_cdf_rayleigh_Q_log_array},
      {"pdf", vrx_pdf_rayleigh, vrx_pdf_rayleigh_array},
      {"pdf_log", vrx_pdf_rayleigh_log, vrx_pdf_rayleigh_log_array}};
  const long double u = static_cast<long double>(x) / std::fabs(static_cast<long double>(sigma));
  const long double t = u * u / 2.0L;
  const long double exact[] = {-std::expm1(-t),
                               std::exp(-t),
                               t < 1.0L ? std::log(-std::expm1(-t)) : std::log1p(-std::exp(-t)),
                               -t,
                               u / std::fabs(static_cast<long double>(sigma)) * std::exp(-t),
                               std::log(u / std::fabs(static_cast<long double>(sigma))) - t};
  const bool inside = std::isgreater(x, 0.0) && std::isless(x, HUGE_VAL);
  int k = 0;
  for (const Function& f : kFunctions) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const double got = f.f(x, sigma);
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO);
    const double in[2] = {x, x};
    double out[2] = {0.0, 0.0};
    f.array(2, in, 1, &sigma, 0, out, 1);
    const bool nan_expected = std::isnan(x) || (inside && std::isnan(sigma));
    const auto e = static_cast<double>(exact[k++]);
    bool bad = flags != 0 && !(std::isnan(x) || std::isnan(sigma));  // a signalling NaN may
    bad = bad || std::isnan(got) != nan_expected;
    bad = bad || bits(out[0]) != bits(got) || bits(out[1]) != bits(got);
    if (!bad && inside && std::isnormal(e) && std::isnormal(got) && std::isfinite(sigma) &&
        sigma != 0.0) {
      // ulps of e, and t's error in long double (2^-64 relative) through e^-t
      const double slack = static_cast<double>(t) * 0x1p-64 / (DBL_EPSILON / 2.0);
      bad = !(vrx_ulp_error(got, e) <= 3.5 + slack) &&
            !(std::strcmp(f.name, "pdf_log") == 0 && std::fabs(got - e) <= 4.0 * DBL_EPSILON);
    }
    if (bad) {
      std::fprintf(stderr, "%s(%a, %a) = %a (array %a, %a), flags %d, long double %a\n", f.name, x,
                   sigma, got, out[0], out[1], flags, e);
      std::abort();
    }
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 18) {
    return 0;
  }
  Call c{};
  std::memcpy(&c.p, data, sizeof c.p);
  std::memcpy(&c.sigma, data + 8, sizeof c.sigma);
  if ((data[16] & 4U) != 0) {
    distribution(c.p, c.sigma);
    return 0;
  }
  c.lower = (data[16] & 1U) == 0;
  c.log_p = (data[16] & 2U) != 0;
  c.mode = kModes[data[17] % 4];

  const int saved = std::fegetround();
  std::fesetround(c.mode);
  std::feclearexcept(FE_ALL_EXCEPT);
  errno = kSentinel;
  if (c.log_p) {
    c.got =
        c.lower ? vrx_cdf_rayleigh_Pinv_log(c.p, c.sigma) : vrx_cdf_rayleigh_Qinv_log(c.p, c.sigma);
  } else {
    c.got = c.lower ? vrx_cdf_rayleigh_Pinv(c.p, c.sigma) : vrx_cdf_rayleigh_Qinv(c.p, c.sigma);
  }
  c.err = errno;
  c.flags = std::fetestexcept(FE_ALL_EXCEPT);
  if (!c.log_p) {  // the kernels, each element its own result
    const double in[2] = {c.p, c.p};
    double out[2] = {0.0, 0.0};
    (c.lower ? vrx_cdf_rayleigh_Pinv_array : vrx_cdf_rayleigh_Qinv_array)(2, in, 1, &c.sigma, 0,
                                                                          out, 1);
    const double magnitude = std::fabs(c.sigma);
    const bool fixed = !(std::isgreater(c.p, 0.0) && std::isless(c.p, 1.0)) ||
                       !(std::isgreater(magnitude, 0.0) && std::isless(magnitude, HUGE_VAL));
    const bool finite = std::isfinite(out[0]) && std::isfinite(c.got) &&
                        std::fabs(c.got) != DBL_MAX && std::fabs(out[0]) != DBL_MAX;
    const double bound = (c.mode == FE_TONEAREST ? 2.0 : 4.0) * vrx_ulp_bound_true;
    if (bits(out[0]) != bits(out[1]) || (fixed && bits(out[0]) != bits(c.got)) ||
        (!fixed && finite && !(vrx_ulp_error(out[0], c.got) <= bound))) {
      std::fesetround(saved);
      fail("the array kernel differs from the call", c);
    }
  }
  std::fesetround(saved);

  if ((c.flags & FE_DIVBYZERO) != 0) {
    fail("divide-by-zero raised", c);
  }
  if (c.log_p ? c.p == 0.0 || c.p == -HUGE_VAL : c.p == 1.0 || c.p == 0.0) {
    check_boundary(c);
  } else {
    check_value(c);
  }
  return 0;
}
