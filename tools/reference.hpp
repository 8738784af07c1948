// SPDX-License-Identifier: MIT
// The exact Rayleigh quantile, from MPFR, correctly rounded to binary64.
//
//   lower tail: x = sigma * sqrt(-2 log1p(-P))
//   upper tail: x = sigma * sqrt(-2 log(Q))
//
// or, given the logarithm lp of the probability (R's log.p),
//
//   lower tail: x = sigma * sqrt(-2 log(1 - e^lp))
//   upper tail: x = sigma * sqrt(-2 lp)
//
// Evaluated with kPrecision bits and the true sqrt(2) (not its binary64
// rounding), then rounded once to the nearest binary64, subnormals and
// overflow included. The upper tail is computed from Q itself, never as 1 - P.
#pragma once

#include <mpfr.h>

#include <cmath>

namespace vrx_tools {

enum class Tail { lower, upper, lower_log, upper_log };

constexpr mpfr_prec_t kPrecision = 256;

// Sets x to the quantile at kPrecision bits; s is scratch.
inline void exact_value(mpfr_t x, mpfr_t s, Tail tail, double p, double sigma) {
  mpfr_set_d(x, p, MPFR_RNDN);  // exact
  if (tail == Tail::lower) {
    mpfr_neg(x, x, MPFR_RNDN);
    mpfr_log1p(x, x, MPFR_RNDN);
  } else if (tail == Tail::upper) {
    mpfr_log(x, x, MPFR_RNDN);
  } else if (tail == Tail::lower_log && p > -0.6931471805599453) {
    mpfr_expm1(x, x, MPFR_RNDN);  // 1 - e^lp without cancellation near lp = 0
    mpfr_neg(x, x, MPFR_RNDN);
    mpfr_log(x, x, MPFR_RNDN);
  } else if (tail == Tail::lower_log) {
    mpfr_exp(x, x, MPFR_RNDN);  // e^lp keeps its digits far below 1
    mpfr_neg(x, x, MPFR_RNDN);
    mpfr_log1p(x, x, MPFR_RNDN);
  }  // upper_log: lp is the logarithm already
  mpfr_mul_si(x, x, -2, MPFR_RNDN);
  mpfr_sqrt(x, x, MPFR_RNDN);
  mpfr_set_d(s, sigma, MPFR_RNDN);
  mpfr_mul(x, x, s, MPFR_RNDN);
}

// The quantile rounded once to the nearest binary64; mpfr_get_d rounds
// correctly into the subnormal range and to +-inf past DBL_MAX.
inline double exact_quantile(Tail tail, double p, double sigma) {
  mpfr_t x;
  mpfr_t s;
  mpfr_init2(x, kPrecision);
  mpfr_init2(s, kPrecision);
  exact_value(x, s, tail, p, sigma);
  const double result = mpfr_get_d(x, MPFR_RNDN);
  mpfr_clear(s);
  mpfr_clear(x);
  return result;
}

// Error of `got` in ulps of the exact (unrounded) quantile x:
// |got - x| / 2^(max(e, -1022) - 52), e the binary exponent of x. Zero when
// both overflow; infinite when only one does.
inline double exact_ulp_error(Tail tail, double p, double sigma, double got) {
  mpfr_t x;
  mpfr_t s;
  mpfr_init2(x, kPrecision);
  mpfr_init2(s, kPrecision);
  exact_value(x, s, tail, p, sigma);
  double err = 0.0;
  const double rounded = mpfr_get_d(x, MPFR_RNDN);
  if (std::isinf(rounded) || std::isinf(got)) {
    err = rounded == got ? 0.0 : HUGE_VAL;
  } else {
    const long e = mpfr_get_exp(x) - 1;  // x = m 2^(e+1), 1/2 <= m < 1
    mpfr_sub_d(x, x, got, MPFR_RNDN);
    mpfr_abs(x, x, MPFR_RNDN);
    mpfr_mul_2si(x, x, 52 - (e < -1022 ? -1022 : e), MPFR_RNDN);
    err = mpfr_get_d(x, MPFR_RNDN);
  }
  mpfr_clear(s);
  mpfr_clear(x);
  return err;
}

// The distribution functions of x, exactly: t = x^2 / (2 sigma^2), and
//   P = -expm1(-t), Q = e^-t, log P = log(-expm1(-t)), log Q = -t,
//   f = (x / sigma^2) e^-t, log f = log(x) - 2 log|sigma| - t,
// for x > 0 and sigma nonzero and finite, at kPrecision bits (more for t's
// exponent range: MPFR's exponents reach far below binary64's).
enum class Function { p, q, log_p, log_q, density, log_density };

inline void exact_function(mpfr_t y, Function f, double x, double sigma) {
  mpfr_t t;
  mpfr_t s;
  mpfr_init2(t, kPrecision);
  mpfr_init2(s, kPrecision);
  mpfr_set_d(t, x, MPFR_RNDN);
  mpfr_set_d(s, sigma, MPFR_RNDN);
  mpfr_div(t, t, s, MPFR_RNDN);
  mpfr_sqr(t, t, MPFR_RNDN);
  mpfr_div_2ui(t, t, 1, MPFR_RNDN);  // t
  switch (f) {
    case Function::p:
      mpfr_neg(y, t, MPFR_RNDN);
      mpfr_expm1(y, y, MPFR_RNDN);
      mpfr_neg(y, y, MPFR_RNDN);
      break;
    case Function::q:
      mpfr_neg(y, t, MPFR_RNDN);
      mpfr_exp(y, y, MPFR_RNDN);
      break;
    case Function::log_p:  // 1 - e^-t without cancellation on either side of t = 1
      mpfr_neg(y, t, MPFR_RNDN);
      if (mpfr_cmp_ui(t, 1) < 0) {
        mpfr_expm1(y, y, MPFR_RNDN);
        mpfr_neg(y, y, MPFR_RNDN);
        mpfr_log(y, y, MPFR_RNDN);
      } else {
        mpfr_exp(y, y, MPFR_RNDN);
        mpfr_neg(y, y, MPFR_RNDN);
        mpfr_log1p(y, y, MPFR_RNDN);
      }
      break;
    case Function::log_q:
      mpfr_neg(y, t, MPFR_RNDN);
      break;
    case Function::density:
      mpfr_neg(y, t, MPFR_RNDN);
      mpfr_exp(y, y, MPFR_RNDN);
      mpfr_mul_d(y, y, x, MPFR_RNDN);
      mpfr_div(y, y, s, MPFR_RNDN);
      mpfr_div(y, y, s, MPFR_RNDN);
      break;
    case Function::log_density:
      mpfr_abs(s, s, MPFR_RNDN);
      mpfr_log(s, s, MPFR_RNDN);
      mpfr_mul_2ui(s, s, 1, MPFR_RNDN);
      mpfr_set_d(y, x, MPFR_RNDN);
      mpfr_log(y, y, MPFR_RNDN);
      mpfr_sub(y, y, s, MPFR_RNDN);
      mpfr_sub(y, y, t, MPFR_RNDN);
      break;
  }
  mpfr_clear(s);
  mpfr_clear(t);
}

// The value rounded once to binary64 (subnormals and overflow included).
inline double exact_function_value(Function f, double x, double sigma) {
  mpfr_t y;
  mpfr_init2(y, kPrecision);
  exact_function(y, f, x, sigma);
  const double result = mpfr_get_d(y, MPFR_RNDN);
  mpfr_clear(y);
  return result;
}

// Error of `got` in ulps of the exact value, with an ulp no smaller than
// 2^-1074 (the subnormal range by its absolute error) and, for the
// density's logarithm, no smaller than 2^-52 (near 0 by its absolute
// error). Zero when both are the same infinity or zero.
inline double function_ulp_error(Function f, double x, double sigma, double got) {
  mpfr_t y;
  mpfr_init2(y, kPrecision);
  exact_function(y, f, x, sigma);
  const double rounded = mpfr_get_d(y, MPFR_RNDN);
  double err = 0.0;
  if (std::isinf(rounded) || std::isinf(got) || std::isnan(got)) {
    err = rounded == got ? 0.0 : HUGE_VAL;
  } else if (mpfr_zero_p(y) != 0) {
    err = got == 0.0 ? 0.0 : HUGE_VAL;
  } else {
    long e = mpfr_get_exp(y) - 1;
    const long floor = f == Function::log_density ? 0 : -1022;
    e = e < floor ? floor : e;
    mpfr_sub_d(y, y, got, MPFR_RNDN);
    mpfr_abs(y, y, MPFR_RNDN);
    mpfr_mul_2si(y, y, 52 - e, MPFR_RNDN);
    err = mpfr_get_d(y, MPFR_RNDN);
  }
  mpfr_clear(y);
  return err;
}

}  // namespace vrx_tools
