// The exact Rayleigh quantile, from MPFR, correctly rounded to binary64.
//
//   lower tail: x = sigma * sqrt(-2 log1p(-P))
//   upper tail: x = sigma * sqrt(-2 log(Q))
//
// Evaluated with kPrecision bits and the true sqrt(2) (not its binary64
// rounding), then rounded once to the nearest binary64, subnormals and
// overflow included. The upper tail is computed from Q itself, never as 1 - P.
#pragma once

#include <mpfr.h>

namespace vrx_tools {

enum class Tail { lower, upper };

constexpr mpfr_prec_t kPrecision = 256;

inline double exact_quantile(Tail tail, double p, double sigma) {
  mpfr_t x;
  mpfr_t s;
  mpfr_init2(x, kPrecision);
  mpfr_init2(s, kPrecision);
  mpfr_set_d(x, p, MPFR_RNDN);  // exact
  if (tail == Tail::lower) {
    mpfr_neg(x, x, MPFR_RNDN);
    mpfr_log1p(x, x, MPFR_RNDN);
  } else {
    mpfr_log(x, x, MPFR_RNDN);
  }
  mpfr_mul_si(x, x, -2, MPFR_RNDN);
  mpfr_sqrt(x, x, MPFR_RNDN);
  mpfr_set_d(s, sigma, MPFR_RNDN);
  mpfr_mul(x, x, s, MPFR_RNDN);
  const double result = mpfr_get_d(x, MPFR_RNDN);  // one rounding, subnormals included
  mpfr_clear(s);
  mpfr_clear(x);
  return result;
}

}  // namespace vrx_tools
