// Calls one subject 2^20 times over uniform probabilities, for counting
// instructions under callgrind (bench/instructions.sh): instruction counts
// are repeatable where timings on a shared machine are not.
//
//   bench_instructions vrx-P|floor-P|boost-P|vrx-Q|floor-Q|boost-Q|none
#include <vrx/cdf_rayleigh.h>

#include "floor.hpp"

#include <boost/math/distributions/rayleigh.hpp>

#include <cstdio>
#include <cstring>

namespace {

double none(double p, double sigma) { return p + sigma; }
double boost_P(double p, double s) {
  return boost::math::quantile(boost::math::rayleigh_distribution<double>(s), p);
}
double boost_Q(double q, double s) {
  return boost::math::quantile(
      boost::math::complement(boost::math::rayleigh_distribution<double>(s), q));
}

struct Subject {
  const char* name;
  double (*fn)(double, double);
};

}  // namespace

int main(int argc, char** argv) {
  const Subject subjects[] = {
      {"vrx-P", vrx_cdf_rayleigh_Pinv},
      {"floor-P", vrx_bench::floor_Pinv},
      {"boost-P", boost_P},
      {"vrx-Q", vrx_cdf_rayleigh_Qinv},
      {"floor-Q", vrx_bench::floor_Qinv},
      {"boost-Q", boost_Q},
      {"none", none},
  };
  if (argc != 2) {
    std::fputs("usage: bench_instructions SUBJECT\n", stderr);
    return 2;
  }
  for (const Subject& s : subjects) {
    if (std::strcmp(argv[1], s.name) == 0) {
      double sum = 0.0;
      constexpr int kCalls = 1 << 20;
      for (int i = 1; i <= kCalls; ++i) {
        sum += s.fn(i * (1.0 / (kCalls + 1)), 1.25);
      }
      std::printf("%s: %g\n", s.name, sum);
      return 0;
    }
  }
  std::fprintf(stderr, "bench_instructions: unknown subject '%s'\n", argv[1]);
  return 2;
}
