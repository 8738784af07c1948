// SPDX-License-Identifier: MIT
// Writes the reference table that tests/test_reference.cpp checks against:
// one row per case, "tail p sigma exact" with hex-float numbers, the exact
// quantile from MPFR rounded to binary64 (see reference.hpp).
//
//   gen_reference > tests/data/reference.txt
//   gen_reference --log-p > tests/data/logp-reference.txt
//
// With --log-p the rows hold log-probabilities, "tail lp sigma exact", for
// the log-probability quantiles (cdf/rayleigh_kernels.h) and R's
// qrayleigh(lp, sigma, lower.tail, log.p = TRUE).
#include "reference.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using vrx_tools::Tail;

struct Case {
  Tail tail;
  double p;
  double sigma;
};

// A fixed linear congruential sequence keeps the table reproducible.
double uniform01(std::uint64_t* state) {
  *state = *state * 6364136223846793005U + 1442695040888963407U;
  return static_cast<double>((*state >> 11U) | 1U) * 0x1p-53;  // in (0, 1)
}

std::vector<Case> cases() {
  std::vector<Case> out;
  auto both = [&out](double p, double sigma) {
    out.push_back({Tail::lower, p, sigma});
    out.push_back({Tail::upper, p, sigma});
  };
  std::uint64_t state = 2026;
  for (int i = 0; i < 64; ++i) {  // uniform probabilities
    both(uniform01(&state), 1.0);
  }
  for (int i = 0; i < 32; ++i) {  // uniform probabilities and sigma
    both(uniform01(&state), std::ldexp(1.0 + uniform01(&state), i - 16));
  }
  for (int k = 1; k <= 300; k += 7) {  // tails
    both(std::pow(10.0, -k), 1.0);
  }
  for (const double p : {DBL_MIN, 0x1p-1060, 0x1p-1073, 0x1p-1074, DBL_EPSILON, 0x1p-60}) {
    both(p, 1.0);
  }
  for (int k = 1; k <= 53; ++k) {  // just below 1: 1 - 2^-k is exact
    both(1.0 - std::ldexp(1.0, -k), 1.0);
  }
  for (const double p : {0.999, 0.999999, 1.0 - 1e-12, 1.0 - 3e-16}) {
    both(p, 1.0);
  }
  for (int k = -300; k <= 300; k += 20) {  // sigma across the range
    both(0.3, std::pow(10.0, k));
    both(1e-9, -std::pow(10.0, k));
  }
  // Subnormal sigma, where the scale is formed at a raised exponent; the
  // tiniest probabilities give the largest roots, up to 27.3.
  for (const double sigma :
       {1e-310, 0x1p-1074, -0x1p-1074, 0x1.8p-1073, 3e-321, -7.5e-315, DBL_MIN - 0x1p-1074}) {
    for (const double p : {0.5, 0.9, 1e-12, 1e-300, 0x1p-1074}) {
      both(p, sigma);
    }
  }
  // sigma >= 2^1023, where sigma * sqrt(2) overflows; the last rows overflow.
  const double top = std::nextafter(DBL_MAX / std::sqrt(2.0), 0.0);
  for (const double sigma : {top, 0x1p1023, 1.3e308, 1.5e308, -1.5e308, DBL_MAX, -DBL_MAX}) {
    for (const double p : {0.3, 1e-300, 0x1p-1074, 0.5, 0.7, 1.0 - 0x1p-53}) {
      both(p, sigma);
    }
  }
  return out;
}

}  // namespace

// Every 1/20 from -707 to -711, across the end of the vectorized range
// (-708), log(2^-1022) and the deep tail's start below it; and about
// -2^-1022, where lp itself turns subnormal.
template <typename Both>
void switch_points(const Both& both) {
  for (int k = 0; k <= 80; ++k) {
    for (const double sigma : {1.0, 1e300, 3e-310}) {
      both(-707.0 - 0.05 * k, sigma);
    }
  }
  for (const double lp :
       {-0x1p-1022, std::nextafter(-0x1p-1022, 0.0), std::nextafter(-0x1p-1022, -1.0)}) {
    both(lp, 1.0);
  }
}

// Log-probabilities over [-1e300, 0): log-uniform magnitudes, the edges of
// each evaluation (-ln 2, where e^lp leaves the normal range, where it
// underflows) and a few sigmas, in both tails.
std::vector<Case> log_p_cases() {
  std::vector<Case> out;
  auto both = [&out](double lp, double sigma) {
    out.push_back({Tail::lower_log, lp, sigma});
    out.push_back({Tail::upper_log, lp, sigma});
  };
  std::uint64_t state = 2027;
  for (int i = 0; i < 300; ++i) {  // |lp| log-uniform over 1e-300..1e300
    both(-std::pow(10.0, -300.0 + 600.0 * uniform01(&state)), 1.0);
  }
  const double ln2 = 0.6931471805599453;
  const double log_min = std::log(DBL_MIN);  // e^lp normal above this
  for (const double lp : {-ln2, std::nextafter(-ln2, 0.0), std::nextafter(-ln2, -1.0), log_min,
                          std::nextafter(log_min, 0.0), std::nextafter(log_min, -1e3), -720.0,
                          -745.0, -745.2, -750.0, -1e5, -1.0, -1e-20, -0x1p-1074, -1e300}) {
    both(lp, 1.0);
  }
  for (const double sigma : {2.5, 1e-300, 1e300, 0x1p-1074, 3e-315, 1.5e308}) {
    for (const double lp : {-1e-12, -0.5, -3.0, -100.0, -800.0, -1e5}) {
      both(lp, sigma);
    }
  }
  // Every decade of lp from -1e300 to -1e-300, at 1 and 3 times the power.
  for (int k = -300; k <= 300; ++k) {
    for (const double m : {1.0, 3.0}) {
      both(-m * std::pow(10.0, k), 1.0);
    }
  }
  // Steps of 1/4 down to -100, across -ln 2 and where 1 - e^lp rounds to 1.
  for (int k = 1; k <= 400; ++k) {
    both(-0.25 * k - 0x1p-20, 1.0);
  }
  // sigma from 2^-1074 to DBL_MAX over every tenth decade of lp, and every
  // decade from -1e-20 to -1e4, where the evaluations change.
  for (const double sigma : {0x1p-1074, 3e-315, 1e-300, 1e-10, 1e10, 1e300, 1.5e308, DBL_MAX}) {
    for (int k = -300; k <= 300; ++k) {
      if (k % 10 == 0 || (k >= -20 && k <= 4)) {
        both(-std::pow(10.0, k), sigma);
      }
    }
  }
  switch_points(both);
  // Large sigma and lp far below log(2^-1022): the root underflows alone,
  // but the quantile is an ordinary number down to lp = -2 ln(2^2099).
  for (const double sigma : {1e10, 1e100, 1e300, DBL_MAX, -DBL_MAX}) {
    for (int k = 28; k <= 120; ++k) {  // lp from -700 to -3000
      both(-25.0 * k - 0.375, sigma);
    }
  }
  return out;
}

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--log-p") == 0) {
    std::printf("# tail lp sigma exact-quantile (binary64, correctly rounded), lp = log(p)\n");
    std::printf("# generated by tools/gen_reference --log-p from MPFR at %d bits\n",
                static_cast<int>(vrx_tools::kPrecision));
    for (const Case& c : log_p_cases()) {
      std::printf("%c %a %a %a\n", c.tail == Tail::lower_log ? 'P' : 'Q', c.p, c.sigma,
                  vrx_tools::exact_quantile(c.tail, c.p, c.sigma));
    }
    return 0;
  }
  std::printf("# tail p sigma exact-quantile (binary64, correctly rounded)\n");
  std::printf("# generated by tools/gen_reference from MPFR at %d bits\n",
              static_cast<int>(vrx_tools::kPrecision));
  for (const Case& c : cases()) {
    std::printf("%c %a %a %a\n", c.tail == Tail::lower ? 'P' : 'Q', c.p, c.sigma,
                vrx_tools::exact_quantile(c.tail, c.p, c.sigma));
  }
  return 0;
}
