// SPDX-License-Identifier: MIT
// Concurrent callers share nothing: every thread gets the single-threaded
// results bit for bit, and a thread's floating-point flags and errno are
// what its own calls made them, while other threads raise the invalid flag
// and set errno at the same time (run under ThreadSanitizer by the tsan
// preset, which also reports any shared write).
#include "support.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace vrx_test;

TEST(Threads, ConcurrentCallsMatchSingleThreaded) {
  constexpr std::size_t kInputs = 20000;
  constexpr std::size_t kThreads = 8;
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> p(kInputs);
  std::vector<double> sigma(kInputs);
  std::vector<std::uint64_t> lower(kInputs);
  std::vector<std::uint64_t> upper(kInputs);
  for (std::size_t i = 0; i < kInputs; ++i) {
    p[i] = i % 5 == 0 ? std::pow(2.0, -1074.0 * unit(rng)) : unit(rng);
    sigma[i] = i % 7 == 0 ? 1.7e308 : std::ldexp(unit(rng), static_cast<int>(i % 64) - 32);
    lower[i] = bits(vrx_cdf_rayleigh_Pinv(p[i], sigma[i]));
    upper[i] = bits(vrx_cdf_rayleigh_Qinv(p[i], sigma[i]));
  }
  // The flags an out-of-range call raises here, alone (the platform's: an
  // IEEE 754 math library raises invalid).
  constexpr int kFlags = FE_INVALID | FE_DIVBYZERO;
  std::feclearexcept(FE_ALL_EXCEPT);
  (void)vrx_cdf_rayleigh_Qinv(1.5, 1.0);
  const int out_of_range_flags = std::fetestexcept(kFlags);
  std::vector<int> mismatches(kThreads, 0);
  std::vector<int> leaks(kThreads, 0);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      constexpr int kSentinel = 12345;
      for (int round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < kInputs; ++i) {
          if (bits(vrx_cdf_rayleigh_Pinv(p[i], sigma[i])) != lower[i] ||
              bits(vrx_cdf_rayleigh_Qinv(p[i], sigma[i])) != upper[i]) {
            ++mismatches[t];
          }
          // Odd threads call outside [0, 1], raising what that raises, while
          // even ones call at a boundary, which must leave their flags clear
          // and their errno alone.
          std::feclearexcept(FE_ALL_EXCEPT);
          errno = kSentinel;
          if (t % 2 == 1) {
            (void)vrx_cdf_rayleigh_Qinv(1.5, sigma[i]);
            leaks[t] += std::fetestexcept(kFlags) != out_of_range_flags ? 1 : 0;
          } else {
            (void)vrx_cdf_rayleigh_Pinv(1.0, sigma[i]);
            leaks[t] += std::fetestexcept(FE_ALL_EXCEPT) != 0 || errno != kSentinel ? 1 : 0;
          }
        }
      }
    });
  }
  for (std::thread& th : threads) {
    th.join();
  }
  for (std::size_t t = 0; t < kThreads; ++t) {
    EXPECT_EQ(mismatches[t], 0) << "thread " << t;
    EXPECT_EQ(leaks[t], 0) << "thread " << t << ": flags or errno not its own";
  }
}

}  // namespace
