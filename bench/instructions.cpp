// SPDX-License-Identifier: MIT
// Calls one subject 2^20 times over uniform probabilities, for counting
// instructions under callgrind (bench/instructions.sh): instruction counts
// are repeatable where timings on a shared machine are not.
//
//   bench_instructions vrx/Pinv|floor/Pinv|boost/Pinv|vrx/Qinv|floor/Qinv|boost/Qinv|none
#include "subjects.hpp"

#include <cstdio>
#include <cstring>

namespace {
double none(double p, double sigma) { return p + sigma; }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench_instructions SUBJECT\n", stderr);
    return 2;
  }
  const bool is_none = std::strcmp(argv[1], "none") == 0;
  for (const vrx_bench::Subject& s : vrx_bench::kSubjects) {
    if (is_none || std::strcmp(argv[1], s.name) == 0) {
      const vrx_bench::Fn fn = is_none ? none : s.fn;
      double sum = 0.0;
      constexpr int kCalls = 1 << 20;
      for (int i = 1; i <= kCalls; ++i) {
        sum += fn(i * (1.0 / (kCalls + 1)), 1.25);
      }
      std::printf("%s: %g\n", argv[1], sum);
      return 0;
    }
  }
  std::fprintf(stderr, "bench_instructions: unknown subject '%s'\n", argv[1]);
  return 2;
}
