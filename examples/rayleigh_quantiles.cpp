// SPDX-License-Identifier: MIT
// A tour of the Rayleigh quantile functions.
//
//   rayleigh_quantiles                 prints a short demonstration
//   rayleigh_quantiles SIGMA PROB...   prints both quantiles of each PROB
#include <vrx/cdf_rayleigh.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

void usage(std::FILE* out) {
  std::fputs(
      "usage: rayleigh_quantiles [SIGMA PROB...]\n"
      "  With no arguments, prints a demonstration.\n"
      "  Otherwise prints, for each probability PROB, the lower-tail quantile\n"
      "  (Pr(X <= x) = PROB) and the upper-tail quantile (Pr(X > x) = PROB)\n"
      "  of the Rayleigh distribution with scale SIGMA.\n",
      out);
}

// Parses a whole argument as a double: decimal or hex, inf or nan.
bool parse(const char* text, double* value) {
  char* end = nullptr;
  *value = std::strtod(text, &end);
  // The first test rejects text with no number at all, such as an empty argument; the second
  // rejects trailing characters, so "0.5x" fails. The range is not checked here: "1e999" passes as
  // inf.
  return end != text && *end == '\0';
}

void demonstrate() {
  const double sigma = 2.0;
  std::printf("Rayleigh quantiles, sigma = %g\n\n", sigma);
  std::printf("  %-8s %-16s %-16s\n", "p", "Pinv(p)", "Qinv(p)");
  // The end rows show the exact boundary values, 0 and inf at p = 0 and swapped at p = 1. At p =
  // 0.5 the tails meet, and both columns show 2 * sqrt(2 ln 2), about 2.3548.
  for (const double p : {0.0, 0.01, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99, 1.0}) {
    std::printf("  %-8g %-16.10f %-16.10f\n", p, vrx_cdf_rayleigh_Pinv(p, sigma),
                vrx_cdf_rayleigh_Qinv(p, sigma));
  }

  std::printf("\nDetection thresholds: x with Pr(X > x) = false-alarm rate, sigma = 1\n\n");
  std::printf("  %-20s %s\n", "false-alarm rate", "threshold");
  for (int k = 3; k <= 12; ++k) {
    // For k = 3 the rate is 0.001 and the threshold sqrt(-2 ln 0.001), about 3.717. Passing the
    // rate straight to the upper tail keeps its digits, which forming 1 - pfa would round away.
    const double pfa = std::pow(10.0, -k);
    std::printf("  %-20g %.10f\n", pfa, vrx_cdf_rayleigh_Qinv(pfa, 1.0));
  }

  std::printf("\nRayleigh variates by inverse transform (sigma = %g, seed 2026):\n\n  ", sigma);
  std::mt19937_64 rng(2026);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);  // [0, 1): Pinv(0) = 0
  for (int i = 0; i < 6; ++i) {
    std::printf("%.6f  ", vrx_cdf_rayleigh_Pinv(uniform(rng), sigma));
  }
  const int n = 1000000;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    sum += vrx_cdf_rayleigh_Pinv(uniform(rng), sigma);
  }
  // acos(-1) is pi, so the expected mean is about 2.5066. With a standard deviation near 1.31, a
  // million draws should land within a few thousandths of it.
  std::printf("\n\n  mean of %d draws: %.6f   sigma * sqrt(pi/2) = %.6f\n", n, sum / n,
              sigma * std::sqrt(std::acos(-1.0) / 2.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    demonstrate();
    return 0;
  }
  double sigma = 0.0;
  if (!parse(argv[1], &sigma)) {
    std::fprintf(stderr, "rayleigh_quantiles: SIGMA is not a number: '%s'\n", argv[1]);
    usage(stderr);
    return 2;
  }
  if (argc < 3) {
    std::fprintf(stderr, "rayleigh_quantiles: missing PROB after SIGMA\n");
    usage(stderr);
    return 2;
  }
  std::vector<double> probs;
  // Every PROB is parsed before the table starts, so a bad one leaves standard output empty.
  for (int i = 2; i < argc; ++i) {
    double p = 0.0;
    if (!parse(argv[i], &p)) {
      std::fprintf(stderr, "rayleigh_quantiles: PROB is not a number: '%s'\n", argv[i]);
      usage(stderr);
      return 2;
    }
    probs.push_back(p);
  }
  std::printf("%-24s %-24s %-24s\n", "p", "Pinv(p, sigma)", "Qinv(p, sigma)");
  for (const double p : probs) {
    // 17 significant digits identify a double uniquely. A PROB outside [0, 1] still gets its row,
    // with NaN quantiles.
    std::printf("%-24.17g %-24.17g %-24.17g\n", p, vrx_cdf_rayleigh_Pinv(p, sigma),
                vrx_cdf_rayleigh_Qinv(p, sigma));
  }
  return 0;
}
