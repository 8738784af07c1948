// SPDX-License-Identifier: MIT
// Concurrent callers share nothing: every thread gets the single-threaded
// results bit for bit.
#include "support.hpp"

#include <gtest/gtest.h>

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
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < kInputs; ++i) {
          if (bits(vrx_cdf_rayleigh_Pinv(p[i], sigma[i])) != lower[i] ||
              bits(vrx_cdf_rayleigh_Qinv(p[i], sigma[i])) != upper[i]) {
            ++mismatches[t];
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
  }
}

}  // namespace
