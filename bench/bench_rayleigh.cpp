// SPDX-License-Identifier: MIT
// Per-call cost of the quantile functions, called through the shared library
// as clients call them, beside the bare closed form (floor.cpp) and
// Boost.Math's Rayleigh quantiles.
//
// Throughput: independent calls over 2^18 inputs. Latency: each call's
// probability depends on the previous result (p + 0 * x, which the compiler
// cannot fold), so calls cannot overlap. Thread scaling runs the throughput
// loop in 1..nproc threads at once.
#include "subjects.hpp"

#include <benchmark/benchmark.h>
#include <boost/version.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kInputs = std::size_t{1} << 18U;

struct Inputs {
  std::vector<double> p;
  std::vector<double> sigma;
};

// uniform: p uniform on (0, 1). tails: p log-uniform on (1e-12, 1), the
// false-alarm and reliability regime.
Inputs make_inputs(bool tails) {
  std::mt19937_64 rng(tails ? 2 : 1);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Inputs in{std::vector<double>(kInputs), std::vector<double>(kInputs)};
  for (std::size_t i = 0; i < kInputs; ++i) {
    double u = 0.0;
    while (u == 0.0) {
      u = unit(rng);
    }
    in.p[i] = tails ? std::pow(10.0, -12.0 * u) : u;
    in.sigma[i] = 0.5 + 1.5 * unit(rng);
  }
  return in;
}

const Inputs& inputs(bool tails) {
  static const Inputs uniform = make_inputs(false);
  static const Inputs heavy = make_inputs(true);
  return tails ? heavy : uniform;
}

using vrx_bench::Fn;
using vrx_bench::kSubjects;
using vrx_bench::Subject;

void throughput(benchmark::State& state, Fn fn, bool tails) {
  const Inputs& in = inputs(tails);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark idiom
    double sum = 0.0;
    for (std::size_t i = 0; i < kInputs; ++i) {
      sum += fn(in.p[i], in.sigma[i]);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kInputs));
}

void latency(benchmark::State& state, Fn fn, bool tails) {
  const Inputs& in = inputs(tails);
  double x = 0.0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): Google Benchmark idiom
    for (std::size_t i = 0; i < kInputs; ++i) {
      x = fn(in.p[i] + 0.0 * x, in.sigma[i]);
    }
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kInputs));
}

}  // namespace

int main(int argc, char** argv) {
  for (const Subject& s : kSubjects) {
    for (const bool tails : {false, true}) {
      const std::string suffix = tails ? "/tails" : "/uniform";
      benchmark::RegisterBenchmark((std::string(s.name) + "/throughput" + suffix).c_str(),
                                   throughput, s.fn, tails);
      benchmark::RegisterBenchmark((std::string(s.name) + "/latency" + suffix).c_str(), latency,
                                   s.fn, tails);
    }
  }
  const int nproc = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  for (const Subject& s : {kSubjects[0], kSubjects[3]}) {
    auto* b = benchmark::RegisterBenchmark((std::string(s.name) + "/threads").c_str(), throughput,
                                           s.fn, false);
    b->UseRealTime();
    for (int t = 1; t < nproc; t *= 2) {
      b->Threads(t);
    }
    b->Threads(nproc);
  }
  benchmark::AddCustomContext("boost_version", BOOST_LIB_VERSION);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
