// SPDX-License-Identifier: MIT
// Writes the reference table that tests/test_reference.cpp checks against:
// one row per case, "tail p sigma exact" with hex-float numbers, the exact
// quantile from MPFR rounded to binary64 (see reference.hpp).
//
//   gen_reference > tests/data/reference.txt
//   gen_reference --log-p > tests/data/logp-reference.txt
//   gen_reference --distribution > tests/data/distribution-reference.txt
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
#include <utility>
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

// The distribution functions' inputs (x, sigma), x > 0 and sigma finite
// and nonzero: every decade of u = x / sigma and of sigma, dense about each
// switch of the method (t = ln 2, the common range's edges u = 2^-400 and
// 2^10 and x, sigma = 2^+-500) and about the underflow of Q (u from 37 to
// 38.7) and of the density, and where t overflows.
std::vector<std::pair<double, double>> distribution_cases() {
  std::vector<std::pair<double, double>> out;
  auto at = [&out](double u, double sigma) {
    const double x = u * sigma;
    if (x > 0.0 && x <= DBL_MAX) {
      out.emplace_back(x, sigma);
    }
  };
  for (int k = -323; k <= 154; ++k) {  // u, every decade, sigma = 1
    for (const double m : {1.0, 3.0}) {
      at(m * std::pow(10.0, k), 1.0);
    }
  }
  for (int j = -308; j <= 308; j += 4) {  // sigma, every fourth decade
    for (const double u : {1e-3, 0.5, 1.1774100225154747, 3.0, 10.0, 30.0, 37.7, 38.5, 1e3}) {
      at(u, std::pow(10.0, j));
    }
  }
  for (const double sigma : {0x1p-1074, 3e-320, 1e-310, DBL_MIN, DBL_MAX / 2048, -2.5}) {
    for (const double u : {1e-3, 0.5, 1.1774100225154747, 3.0, 10.0, 30.0, 37.7}) {
      const double x = u * sigma;
      if (x != 0.0 && std::isfinite(x)) {
        out.emplace_back(std::fabs(x), sigma);
      }
    }
  }
  const double knee = 1.1774100225154747;  // t = ln 2
  for (int k = -8; k <= 8; ++k) {
    at(knee + k * 0x1p-52, 1.0);
    at(knee * (1.0 + k * 1e-9), 1.0);
  }
  for (int k = 0; k <= 34; ++k) {  // Q from 5e-297 to below the least subnormal
    at(37.0 + 0.05 * k, 1.0);
    at(37.0 + 0.05 * k, 0x1p-500);
  }
  for (int k = 0; k <= 24; ++k) {  // the density of a small sigma, to its underflow
    at(36.0 + k, 1e-300);
  }
  for (const double u : {0x1p-400, 0x1.0000000000001p-400, 0x1.fffffffffffffp-401, 0x1p-399, 0x1p10,
                         0x1.fffffffffffffp9, 0x1.0000000000001p10, 0x1p9}) {
    at(u, 1.0);
    at(u, 0x1p-450);
  }
  for (const double x : {0x1p-500, 0x1.fffffffffffffp-501, 0x1p500, 0x1.fffffffffffffp499}) {
    for (const double u : {0.75, 3.0}) {
      out.emplace_back(x, x / u);
    }
  }
  for (const double u : {0x1p499, 0x1p500, 0x1p511, 0x1.6a09e667f3bccp511, 0x1p512, 0x1p600}) {
    at(u, 1.0);
  }
  std::uint64_t state = 2027;
  for (int i = 0; i < 200; ++i) {
    const double u = std::exp2(-30.0 + 36.0 * uniform01(&state));
    at(u, std::exp2(-60.0 + 120.0 * uniform01(&state)));
  }
  return out;
}

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--distribution") == 0) {
    using vrx_tools::Function;
    std::printf("# x sigma P Q log-P log-Q density log-density (binary64, correctly rounded)\n");
    std::printf("# generated by tools/gen_reference --distribution from MPFR at %d bits\n",
                static_cast<int>(vrx_tools::kPrecision));
    for (const auto& [x, sigma] : distribution_cases()) {
      std::printf("%a %a", x, sigma);
      for (const Function f : {Function::p, Function::q, Function::log_p, Function::log_q,
                               Function::density, Function::log_density}) {
        std::printf(" %a", vrx_tools::exact_function_value(f, x, sigma));
      }
      std::printf("\n");
    }
    return 0;
  }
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
