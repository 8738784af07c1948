// SPDX-License-Identifier: MIT
// Measures both quantile functions, the array kernels (one element at a
// time: the bits every language package gives), the log-probability
// quantiles of cdf/rayleigh_kernels.h and the distribution functions of
// x (their bits are their array kernels'), against the exact values from MPFR
// (reference.hpp), in ulps of the unrounded value, over seeded random inputs in several domains,
// and ulp by ulp near P -> 1 and Q -> 0. Prints a table per domain and exits 1 if any error exceeds
// the bound stated in ulp.h for it.
//
//   accuracy_sweep [--count N] [--threads T] [--samples FILE] [--markdown]
//
// --samples writes every 64th point of the probability domains (and every
// walked point) as "tail domain p sigma ulp_error" lines, for plotting.
#include <vrx/cdf_rayleigh.h>
#include <vrx/rayleigh_distribution.h>

#include "rayleigh_kernels.h"
#include "reference.hpp"
#include "ulp.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using vrx_tools::Tail;

struct Input {
  double p;
  double sigma;
};

using Generator = std::function<Input(std::mt19937_64&)>;

struct Domain {
  std::string name;
  Tail tail;
  Generator generate;
  bool normal_results;  // redraw inputs whose exact quantile is not finite and normal
  bool kernel = false;  // the array kernel rather than the exported function
};

double uniform01(std::mt19937_64& rng) {  // uniform on (0, 1)
  double u = 0.0;
  while (u == 0.0) {
    u = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
  }
  return u;
}

double log_uniform(std::mt19937_64& rng, double lo_exp2, double hi_exp2) {
  return std::exp2(lo_exp2 + (hi_exp2 - lo_exp2) * uniform01(rng));
}

Input uniform_p(std::mt19937_64& rng) { return {uniform01(rng), 1.0}; }
Input tiny_p(std::mt19937_64& rng) { return {log_uniform(rng, -1074.0, -1.0), 1.0}; }
Input near_one(std::mt19937_64& rng) { return {1.0 - log_uniform(rng, -53.0, -1.0), 1.0}; }

// sigma log-uniform over 1e-300..1e300 with either sign; p uniform.
Input wide_sigma(std::mt19937_64& rng) {
  const double sigma = std::pow(10.0, -300.0 + 600.0 * uniform01(rng));
  return {uniform01(rng), rng() % 2 == 0 ? sigma : -sigma};
}

// |sigma| in [DBL_MAX / sqrt(2), DBL_MAX], where sigma * sqrt(2) overflows.
Input huge_sigma(std::mt19937_64& rng) {
  const double lo = DBL_MAX / std::sqrt(2.0);
  const double sigma = lo + (DBL_MAX - lo) * uniform01(rng);
  return {uniform01(rng) * uniform01(rng), rng() % 2 == 0 ? sigma : -sigma};
}

// sigma subnormal, log-uniform over 2^-1074..2^-1022 with either sign; p
// log-uniform, so that the root reaches its largest values.
Input subnormal_sigma(std::mt19937_64& rng) {
  const double sigma = log_uniform(rng, -1074.0, -1022.0);
  return {log_uniform(rng, -1074.0, -1.0), rng() % 2 == 0 ? sigma : -sigma};
}

// Log-probabilities: |lp| log-uniform over 2^-996..2^996.
Input wide_lp(std::mt19937_64& rng) { return {-log_uniform(rng, -996.0, 996.0), 1.0}; }

// lp uniform over (-40, 0): both lower-tail evaluations, and where 1 - e^lp
// leaves 1 behind.
Input near_lp(std::mt19937_64& rng) { return {-40.0 * uniform01(rng), 1.0}; }

// lp in (-3000, -700) with sigma log-uniform up to DBL_MAX: the root e^(lp/2)
// underflows, but not the quantile.
Input deep_lp(std::mt19937_64& rng) {
  const double lp = -700.0 - 2300.0 * uniform01(rng);
  return {lp, log_uniform(rng, 0.0, 1023.99)};
}

Input subnormal_sigma_lp(std::mt19937_64& rng) {
  const double sigma = log_uniform(rng, -1074.0, -1022.0);
  return {-log_uniform(rng, -60.0, 12.0), rng() % 2 == 0 ? sigma : -sigma};
}

std::vector<Domain> domains() {
  std::vector<Domain> all = {
      {"P uniform (0,1)", Tail::lower, uniform_p, false},
      {"P log-uniform 2^-1074..1/2", Tail::lower, tiny_p, false},
      {"P = 1-d, d 2^-53..1/2", Tail::lower, near_one, false},
      {"Q uniform (0,1)", Tail::upper, uniform_p, false},
      {"Q log-uniform 2^-1074..1/2", Tail::upper, tiny_p, false},
      {"Q = 1-d, d 2^-53..1/2", Tail::upper, near_one, false},
      {"P, sigma 1e-300..1e300", Tail::lower, wide_sigma, true},
      {"Q, sigma 1e-300..1e300", Tail::upper, wide_sigma, true},
      {"P, huge sigma > DBL_MAX/sqrt2", Tail::lower, huge_sigma, true},
      {"Q, huge sigma > DBL_MAX/sqrt2", Tail::upper, huge_sigma, true},
      {"P, subnormal sigma", Tail::lower, subnormal_sigma, false},
      {"Q, subnormal sigma", Tail::upper, subnormal_sigma, false},
      {"P from lp, |lp| 2^-996..2^996", Tail::lower_log, wide_lp, false},
      {"Q from lp, |lp| 2^-996..2^996", Tail::upper_log, wide_lp, false},
      {"P from lp in (-40, 0)", Tail::lower_log, near_lp, false},
      {"P from lp in (-3000, -700), big sigma", Tail::lower_log, deep_lp, true},
      {"P from lp, subnormal sigma", Tail::lower_log, subnormal_sigma_lp, false},
      {"Q from lp, subnormal sigma", Tail::upper_log, subnormal_sigma_lp, false},
  };
  // The same probability and sigma domains for the array kernels.
  for (std::size_t i = 0; i < 12; ++i) {
    Domain d = all[i];
    d.name = "kernel: " + d.name;
    d.kernel = true;
    all.push_back(d);
  }
  return all;
}

double evaluate(Tail tail, Input in, bool kernel) {
  double x = 0.0;
  if (kernel && tail == Tail::lower) {
    vrx_cdf_rayleigh_Pinv_array(1, &in.p, 1, &in.sigma, 1, &x, 1);
    return x;
  }
  if (kernel && tail == Tail::upper) {
    vrx_cdf_rayleigh_Qinv_array(1, &in.p, 1, &in.sigma, 1, &x, 1);
    return x;
  }
  switch (tail) {
    case Tail::lower:
      return vrx_cdf_rayleigh_Pinv(in.p, in.sigma);
    case Tail::upper:
      return vrx_cdf_rayleigh_Qinv(in.p, in.sigma);
    case Tail::lower_log:
      return vrx_cdf_rayleigh_Pinv_log(in.p, in.sigma);
    case Tail::upper_log:
      return vrx_cdf_rayleigh_Qinv_log(in.p, in.sigma);
  }
  return 0.0;
}

double bound_of(Tail tail) {
  return tail == Tail::lower_log ? vrx_ulp_bound_log_true : vrx_ulp_bound_true;
}

struct Sample {
  Input in;
  double err;
};

struct Stats {
  long count = 0;
  double max = 0.0;
  Input worst{0.0, 0.0};
  double sum = 0.0;
  long correctly_rounded = 0;
  long above_one = 0;
  std::vector<Sample> samples;

  void add(Input in, double err, bool keep) {
    ++count;
    sum += err;
    correctly_rounded += err < 0.5 ? 1 : 0;
    above_one += err > 1.0 ? 1 : 0;
    if (count == 1 || err > max) {
      max = err;
      worst = in;
    }
    if (keep) {
      samples.push_back({in, err});
    }
  }
  void merge(const Stats& o) {
    if (o.max > max || count == 0) {
      max = o.max;
      worst = o.worst;
    }
    count += o.count;
    sum += o.sum;
    correctly_rounded += o.correctly_rounded;
    above_one += o.above_one;
    samples.insert(samples.end(), o.samples.begin(), o.samples.end());
  }
};

double measure(Tail tail, Input in, bool kernel = false) {
  return vrx_tools::exact_ulp_error(tail, in.p, in.sigma, evaluate(tail, in, kernel));
}

// `count` inputs in a fixed number of parts, each from its own seed
// (seed + part), which the threads share out: the same inputs and the same
// figures whatever the number of threads. sample(rng, i, stats) adds the
// i-th input's error.
template <typename Sample>
Stats in_parts(std::uint64_t seed, long count, int threads, const Sample& sample) {
  constexpr long kParts = 64;
  std::vector<Stats> parts(kParts);
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(threads));
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (long part = t; part < kParts; part += threads) {
        std::mt19937_64 rng(seed + static_cast<std::uint64_t>(part));
        for (long i = count * part / kParts; i < count * (part + 1) / kParts; ++i) {
          sample(rng, i, parts[static_cast<std::size_t>(part)]);
        }
      }
    });
  }
  for (std::thread& th : pool) {
    th.join();
  }
  Stats all;
  for (const Stats& s : parts) {
    all.merge(s);
  }
  return all;
}

Stats run_domain(const Domain& d, std::size_t index, long count, int threads, bool keep) {
  return in_parts(0x5eed0000U + 1000U * index, count, threads,
                  [&](std::mt19937_64& rng, long i, Stats& stats) {
                    Input in = d.generate(rng);
                    // On the exact value, never on the result under test, which
                    // would skip a wrong 0 or NaN instead of measuring it.
                    while (d.normal_results &&
                           !std::isnormal(vrx_tools::exact_quantile(d.tail, in.p, in.sigma))) {
                      in = d.generate(rng);
                    }
                    stats.add(in, measure(d.tail, in, d.kernel), keep && i % 64 == 0);
                  });
}

// Walks `count` adjacent doubles from `start` in direction `toward`.
Stats walk(Tail tail, double start, double toward, long count, bool kernel = false) {
  Stats s;
  double p = start;
  for (long i = 0; i < count; ++i) {
    s.add({p, 1.0}, measure(tail, {p, 1.0}, kernel), true);
    p = std::nextafter(p, toward);
  }
  return s;
}

void print_header(bool markdown) {
  if (markdown) {
    std::printf(
        "| domain | n | max ulp | worst input (p, sigma) | mean ulp | < 0.5 ulp | > 1 ulp |\n");
    std::printf("|---|---:|---:|---|---:|---:|---:|\n");
  } else {
    std::printf("%-28s %9s %8s  %-42s %8s %9s %8s\n", "domain", "n", "max ulp", "worst (p, sigma)",
                "mean", "<0.5 ulp", ">1 ulp");
  }
}

void print_row(const char* name, const Stats& s, bool markdown) {
  char worst[96];
  std::snprintf(worst, sizeof worst, "%a, %a", s.worst.p, s.worst.sigma);
  const auto n = static_cast<double>(s.count);
  if (markdown) {
    std::printf("| %s | %ld | %.3f | `%s` | %.3f | %.2f%% | %.4f%% |\n", name, s.count, s.max,
                worst, s.sum / n, 100.0 * static_cast<double>(s.correctly_rounded) / n,
                100.0 * static_cast<double>(s.above_one) / n);
  } else {
    std::printf("%-28s %9ld %8.3f  %-42s %8.3f %8.2f%% %7.4f%%\n", name, s.count, s.max, worst,
                s.sum / n, 100.0 * static_cast<double>(s.correctly_rounded) / n,
                100.0 * static_cast<double>(s.above_one) / n);
  }
}

void write_samples(std::FILE* out, const char* domain, Tail tail, const Stats& s) {
  std::string tag(domain);
  std::replace(tag.begin(), tag.end(), ' ', '_');
  for (const Sample& x : s.samples) {
    std::fprintf(out, "%c %s %a %a %.4f\n", tail == Tail::lower ? 'P' : 'Q', tag.c_str(), x.in.p,
                 x.in.sigma, x.err);
  }
}

// The walks near P -> 1 and Q -> 0, of the exported functions and of the
// kernels: prints them, writes the former's samples, returns the worst error.
double walks(long steps, bool markdown, std::FILE* samples) {
  const Stats to_one = walk(Tail::lower, std::nextafter(1.0, 0.0), 0.0, steps);
  const Stats to_zero = walk(Tail::upper, DBL_TRUE_MIN, 1.0, steps);
  const Stats kernel_to_one = walk(Tail::lower, std::nextafter(1.0, 0.0), 0.0, steps, true);
  const Stats kernel_to_zero = walk(Tail::upper, DBL_TRUE_MIN, 1.0, steps, true);
  print_row("P walk down from 1-2^-53", to_one, markdown);
  print_row("Q walk up from 2^-1074", to_zero, markdown);
  print_row("kernel: P walk down from 1-2^-53", kernel_to_one, markdown);
  print_row("kernel: Q walk up from 2^-1074", kernel_to_zero, markdown);
  if (samples != nullptr) {
    write_samples(samples, "P_walk_to_1", Tail::lower, to_one);
    write_samples(samples, "Q_walk_to_0", Tail::upper, to_zero);
  }
  return std::max({to_one.max, to_zero.max, kernel_to_one.max, kernel_to_zero.max});
}

// --- The distribution functions -------------------------------------------

using vrx_tools::Function;

struct FunctionDomain {
  std::string name;
  Generator generate;  // (x, sigma) in the Input's (p, sigma)
};

// u = x / sigma log-uniform over [2^lo, 2^hi), sigma log-uniform over
// [2^slo, 2^shi) (1 where they are equal), redrawn until x is positive and
// finite.
Generator u_and_sigma(double lo, double hi, double slo, double shi) {
  return [=](std::mt19937_64& rng) {
    for (;;) {
      const double sigma = slo == shi ? std::exp2(slo) : log_uniform(rng, slo, shi);
      const double x = log_uniform(rng, lo, hi) * sigma;
      if (x > 0.0 && x <= DBL_MAX) {
        return Input{x, sigma};
      }
    }
  };
}

// x / sigma from the least subnormal through 1, past 38.6 (where Q
// underflows) and on to where x^2 / (2 sigma^2) overflows, and sigma of
// every size.
std::vector<FunctionDomain> function_domains() {
  return {
      {"u 2^-1074..2^-400", u_and_sigma(-1074.0, -400.0, 0.0, 0.0)},
      {"u 2^-400..1/2", u_and_sigma(-400.0, -1.0, 0.0, 0.0)},
      {"u 1/2..8 (t = ln2 inside)", u_and_sigma(-1.0, 3.0, 0.0, 0.0)},
      {"u 8..38.6 (Q to subnormal)", u_and_sigma(3.0, 5.27, 0.0, 0.0)},
      {"u 38.6..2^10", u_and_sigma(5.27, 10.0, 0.0, 0.0)},
      {"u 2^10..2^513 (t overflows)", u_and_sigma(10.0, 513.0, 0.0, 0.0)},
      {"u 2^-30..2^6, sigma 2^-1074..2^1023", u_and_sigma(-30.0, 6.0, -1074.0, 1023.0)},
      {"u 2^-30..2^6, subnormal sigma", u_and_sigma(-30.0, 6.0, -1074.0, -1022.0)},
      {"u 32..64, sigma 2^-1000", u_and_sigma(5.0, 6.0, -1000.0, -1000.0)},
  };
}

double evaluate_function(Function f, Input in) {
  switch (f) {
    case Function::p:
      return vrx_cdf_rayleigh_P(in.p, in.sigma);
    case Function::q:
      return vrx_cdf_rayleigh_Q(in.p, in.sigma);
    case Function::log_p:
      return vrx_cdf_rayleigh_P_log(in.p, in.sigma);
    case Function::log_q:
      return vrx_cdf_rayleigh_Q_log(in.p, in.sigma);
    case Function::density:
      return vrx_pdf_rayleigh(in.p, in.sigma);
    case Function::log_density:
      return vrx_pdf_rayleigh_log(in.p, in.sigma);
  }
  return 0.0;
}

// One domain of one function, shared out as run_domain()'s are.
Stats run_function(Function f, const FunctionDomain& d, std::size_t index, long count,
                   int threads) {
  return in_parts(0xf0000000U + 1000U * index, count, threads,
                  [&](std::mt19937_64& rng, long /*i*/, Stats& stats) {
                    const Input in = d.generate(rng);
                    const double got = evaluate_function(f, in);
                    stats.add(in, vrx_tools::function_ulp_error(f, in.p, in.sigma, got), false);
                  });
}

// Every function over every domain: prints a row each, returns the worst.
double distribution_sweep(long count, int threads, bool markdown) {
  constexpr const char* kNames[] = {"P", "Q", "P_log", "Q_log", "pdf", "pdf_log"};
  const std::vector<FunctionDomain> all = function_domains();
  double worst = 0.0;
  std::size_t index = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    for (const FunctionDomain& d : all) {
      const Stats s = run_function(static_cast<Function>(k), d, index++, count, threads);
      print_row((std::string(kNames[k]) + ", " + d.name).c_str(), s, markdown);
      worst = std::max(worst, s.max);
    }
  }
  return worst;
}

// The distribution functions, against their bound of 3 ulps (the ulp no
// smaller than 2^-1074, and 2^-52 for the density's logarithm): whether
// every one is within it.
bool distribution_functions(long count, int threads, bool markdown) {
  std::printf("\n");
  print_header(markdown);
  const double worst = distribution_sweep(count, threads, markdown);
  const bool within = worst <= vrx_ulp_bound_distribution;
  std::printf("\ndistribution functions: worst error %.3f ulp, bound %.2f ulp: %s\n", worst,
              vrx_ulp_bound_distribution, within ? "within bound" : "BOUND EXCEEDED");
  return within;
}

int usage() {
  std::fputs("usage: accuracy_sweep [--count N] [--threads T] [--samples FILE] [--markdown]\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long count = 1000000;
  int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  const char* samples_path = nullptr;
  bool markdown = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--count" && i + 1 < argc) {
      count = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--threads" && i + 1 < argc) {
      threads = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
    } else if (arg == "--samples" && i + 1 < argc) {
      samples_path = argv[++i];
    } else if (arg == "--markdown") {
      markdown = true;
    } else {
      return usage();
    }
  }
  if (count < 1 || threads < 1) {
    return usage();
  }
  std::FILE* samples = samples_path != nullptr ? std::fopen(samples_path, "w") : nullptr;
  if (samples_path != nullptr && samples == nullptr) {
    std::fprintf(stderr, "accuracy_sweep: cannot write %s\n", samples_path);
    return 2;
  }

  print_header(markdown);
  double worst = 0.0;  // against each domain's bound
  bool within = true;
  const std::vector<Domain> all = domains();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool plotted = samples != nullptr && i < 6;  // the probability domains, sigma = 1
    const Stats s = run_domain(all[i], i, count, threads, plotted);
    print_row(all[i].name.c_str(), s, markdown);
    worst = std::max(worst, s.max);
    within = within && s.max <= bound_of(all[i].tail);
    if (plotted) {
      write_samples(samples, all[i].name.c_str(), all[i].tail, s);
    }
  }
  const double walked = walks(std::max(1L, count / 10), markdown, samples);
  worst = std::max(worst, walked);
  within = within && walked <= vrx_ulp_bound_true;
  if (samples != nullptr) {
    std::fclose(samples);
  }

  std::printf("\nworst error %.3f ulp, bounds %.2f ulp (%.2f for P from lp): %s\n", worst,
              vrx_ulp_bound_true, vrx_ulp_bound_log_true,
              within ? "within bound" : "BOUND EXCEEDED");

  return within && distribution_functions(count, threads, markdown) ? 0 : 1;
}
