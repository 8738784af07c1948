// SPDX-License-Identifier: MIT
// The array kernels of rayleigh_kernels.h. Each element takes the exported
// functions' order of operations,
//
//     x = (root * ((sigma * a) * sqrt2)) * b,   root = sqrt(|L|),
//
// with L from vrx's own logarithms (rayleigh_elementary.hpp) in place of the
// platform's, and (a, b) = (1, 1), or (1/2, 2) for |sigma| >= 2^1023, or
// (2^64, 2^-64) for subnormal sigma, the exported functions' exact scalings.
// So every element has one result on every platform. The elements whose
// result the contract fixes (p outside (0, 1), NaN, sigma zero, infinite or
// NaN) are computed on stand-ins on which every step is exact, so that they
// raise no flag, and then replaced by the exported function's own result,
// flags and all.
//
// The loop runs a block at a time: the block's inputs are read into local
// arrays first (so that x may be p or sigma itself), the arithmetic runs over
// them with no branch, which the compiler vectorizes, and the block is
// written last. On x86-64 the same loop is compiled for SSE2, AVX2 and
// AVX-512 and the widest the CPU has runs, capped by the environment
// variable VRX_ISA (baseline, avx2, avx512); the results are the same bits
// at every level.
#include "rayleigh_kernels.h"

#include <vrx/cdf_rayleigh.h>

#include "rayleigh_common.hpp"
#include "rayleigh_elementary.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

constexpr double kRoot2 = 0x1.6a09e667f3bcdp+0;  // nearest binary64 to sqrt(2)
constexpr double kInfinity = __builtin_inf();
constexpr std::ptrdiff_t kBlock = 256;

enum class Tail { kLower, kUpper };

// All ones where cond holds, else zero: a lane mask.
[[gnu::always_inline]] inline std::uint64_t all(bool cond) {
  return 0U - static_cast<std::uint64_t>(cond);
}

// The common element, all ones when 2^-1022 <= p < 1 and 2^-1022 <= |sigma| <
// 2^1023, both normal: comparisons of the high 32 bits as signed integers,
// which raise no flag whatever the values and which every vector unit has.
[[gnu::always_inline]] inline std::uint64_t common(double p, double sigma) {
  const auto hp = static_cast<std::int32_t>(vrx::elementary::to_bits(p) >> 32);
  const auto hs = static_cast<std::int32_t>((vrx::elementary::to_bits(sigma) >> 32) & 0x7FFFFFFF);
  return all(hp >= 0x00100000) & all(hp < 0x3FF00000) & all(hs >= 0x00100000) &
         all(hs < 0x7FE00000);
}

// The closed form in the exported functions' order, given L = log1p(-p) or
// log(p) (L < 0).
[[gnu::always_inline]] inline double quantile(double L, double sigma) {
  const double scale = sigma * kRoot2;
  const double root = __builtin_sqrt(__builtin_fabs(L));
  return root * scale;
}

// L for a common element.
template <Tail tail>
[[gnu::always_inline]] inline double logarithm(double p) {
  return tail == Tail::kLower ? vrx::elementary::log1p_neg(p) : vrx::elementary::log_normal(p);
}

// Any other element: the contract's value, by the exported function, where p
// is outside (0, 1) or NaN or sigma is +-0, infinite or NaN; otherwise the
// kernels' arithmetic on sigma scaled as the exported functions scale it
// (twice the result for sigma / 2 in the top binade, 2^-64 times that for
// sigma * 2^64 below the normal range), on a subnormal p as well.
template <Tail tail>
[[gnu::always_inline]] inline double rare(double p, double sigma) {
  const double magnitude = __builtin_fabs(sigma);
  // Quiet comparisons, false for NaN: an ordered one would raise "invalid".
  if (!(__builtin_isgreater(p, 0.0) && __builtin_isless(p, 1.0)) ||
      !(__builtin_isgreater(magnitude, 0.0) && __builtin_isless(magnitude, kInfinity))) {
    return tail == Tail::kLower ? vrx_cdf_rayleigh_Pinv(p, sigma) : vrx_cdf_rayleigh_Qinv(p, sigma);
  }
  const double in = magnitude >= 0x1p1023 ? 0.5 : magnitude < 0x1p-1022 ? 0x1p64 : 1.0;
  const double out = magnitude >= 0x1p1023 ? 2.0 : magnitude < 0x1p-1022 ? 0x1p-64 : 1.0;
  const double L = tail == Tail::kUpper && p < 0x1p-1022 ? vrx::elementary::log_subnormal(p)
                                                         : logarithm<tail>(p);
  return quantile(L, sigma * in) * out;
}

// The stand-ins for the other elements in the vectorized loop, on which every
// step is exact: log1p(-0) and log(1) are 0, and so is the result, with no
// flag raised. The loop's value for them is then replaced.
constexpr double kStandInLower = 0.0;
constexpr double kStandInUpper = 1.0;
constexpr double kStandInSigma = 1.0;

// x[i] = f(p[i], sigma[i * sigma_step]) for i < m on contiguous arrays, x
// sharing no memory with p or sigma, sigma's step 0 or 1 (a constant, so
// that the loop vectorizes for each). The first loop, vectorized, computes
// every common element and a stand-in for the others, and notes whether
// there were any; the second does those.
template <Tail tail, int sigma_step>
[[gnu::always_inline]] inline void compute(std::ptrdiff_t m, const double* p, const double* sigma,
                                           double* x) {
  std::uint64_t others = 0;
  for (std::ptrdiff_t i = 0; i < m; ++i) {
    const double s = sigma[i * sigma_step];
    const std::uint64_t keep = common(p[i], s);
    const double pi =
        vrx::elementary::blend(keep, p[i], tail == Tail::kLower ? kStandInLower : kStandInUpper);
    const double si = vrx::elementary::blend(keep, s, kStandInSigma);
    others |= ~keep;
    x[i] = quantile(logarithm<tail>(pi), si);
  }
  if (others != 0) {
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      const double s = sigma[i * sigma_step];
      if (common(p[i], s) == 0) {
        x[i] = rare<tail>(p[i], s);
      }
    }
  }
}

// One element, the kernels' bits, without the loop: for the callers of one
// value at a time. Rounded to binary64 as the loop's store rounds it (the
// x87 unit returns a wider value otherwise).
template <Tail tail>
double one(double p, double sigma) {
  return vrx::detail::binary64(common(p, sigma) != 0 ? quantile(logarithm<tail>(p), sigma)
                                                     : rare<tail>(p, sigma));
}

template <typename T>
using Strided = void (*)(std::ptrdiff_t, const T*, std::ptrdiff_t, const T*, std::ptrdiff_t, T*,
                         std::ptrdiff_t);

// Whether [a, a + n) and [b, b + m) (in elements of T) share no byte.
template <typename T>
[[gnu::always_inline]] inline bool apart(const T* a, std::ptrdiff_t n, const T* b,
                                         std::ptrdiff_t m) {
  const auto lo_a = reinterpret_cast<std::uintptr_t>(a);  // NOLINT: addresses compared, not used
  const auto lo_b = reinterpret_cast<std::uintptr_t>(b);  // NOLINT
  return lo_a + static_cast<std::uintptr_t>(n) * sizeof(T) <= lo_b ||
         lo_b + static_cast<std::uintptr_t>(m) * sizeof(T) <= lo_a;
}

// x[i * xs] = f(p[i * ps], sigma[i * ss]) for any element type T that
// widens to double exactly, a block at a time, every input of a block read
// before any of its results is written. Contiguous double arrays that x
// does not overlap go straight through. With xs = 0 and x one of the inputs
// (a running reduction) each element is a block of its own, so that it sees
// the one before.
template <Tail tail, typename T>
[[gnu::always_inline]] inline void run(std::ptrdiff_t n, const T* p, std::ptrdiff_t ps,
                                       const T* sigma, std::ptrdiff_t ss, T* x, std::ptrdiff_t xs) {
  if constexpr (std::is_same_v<T, double>) {
    if (ps == 1 && xs == 1 && (ss == 0 || ss == 1) && apart(x, n, p, n) &&
        apart(x, n, sigma, ss == 0 ? 1 : n)) {
      for (std::ptrdiff_t start = 0; start < n; start += kBlock) {
        const std::ptrdiff_t m = n - start < kBlock ? n - start : kBlock;
        if (ss == 0) {
          compute<tail, 0>(m, p + start, sigma, x + start);
        } else {
          compute<tail, 1>(m, p + start, sigma + start, x + start);
        }
      }
      return;
    }
  }
  const std::ptrdiff_t step = xs == 0 ? 1 : kBlock;
  double in_p[kBlock];
  double in_s[kBlock];
  double out[kBlock];
  for (std::ptrdiff_t start = 0; start < n; start += step) {
    const std::ptrdiff_t m = n - start < step ? n - start : step;
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      in_p[i] = static_cast<double>(p[(start + i) * ps]);
      in_s[i] = static_cast<double>(sigma[(start + i) * ss]);
    }
    compute<tail, 1>(m, in_p, in_s, out);
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      x[(start + i) * xs] = static_cast<T>(out[i]);
    }
  }
}

// The loops at each instruction-set level: the same source, compiled for
// each by a target attribute (run and what it calls are inlined into each).
template <Tail tail, typename T>
void at_baseline(std::ptrdiff_t n, const T* p, std::ptrdiff_t ps, const T* sigma, std::ptrdiff_t ss,
                 T* x, std::ptrdiff_t xs) {
  run<tail>(n, p, ps, sigma, ss, x, xs);
}

#if defined(__x86_64__) && defined(__GNUC__)
template <Tail tail, typename T>
__attribute__((target("avx2"))) void at_avx2(std::ptrdiff_t n, const T* p, std::ptrdiff_t ps,
                                             const T* sigma, std::ptrdiff_t ss, T* x,
                                             std::ptrdiff_t xs) {
  run<tail>(n, p, ps, sigma, ss, x, xs);
}

template <Tail tail, typename T>
__attribute__((target("avx512f,avx512dq"))) void at_avx512(std::ptrdiff_t n, const T* p,
                                                           std::ptrdiff_t ps, const T* sigma,
                                                           std::ptrdiff_t ss, T* x,
                                                           std::ptrdiff_t xs) {
  run<tail>(n, p, ps, sigma, ss, x, xs);
}
#endif

struct Kernels {
  Strided<double> Pinv;
  Strided<double> Qinv;
  Strided<float> Pinv_float;
  Strided<float> Qinv_float;
};

constexpr Kernels kBaseline = {at_baseline<Tail::kLower, double>, at_baseline<Tail::kUpper, double>,
                               at_baseline<Tail::kLower, float>, at_baseline<Tail::kUpper, float>};

// The widest level the CPU has, no wider than VRX_ISA names. Chosen at the
// first call and kept; threads that race to choose choose alike.
const Kernels& kernels() {
#if defined(__x86_64__) && defined(__GNUC__)
  static constexpr Kernels kLevels[] = {
      kBaseline,
      {at_avx2<Tail::kLower, double>, at_avx2<Tail::kUpper, double>, at_avx2<Tail::kLower, float>,
       at_avx2<Tail::kUpper, float>},
      {at_avx512<Tail::kLower, double>, at_avx512<Tail::kUpper, double>,
       at_avx512<Tail::kLower, float>, at_avx512<Tail::kUpper, float>},
  };
  static std::atomic<int> chosen{-1};
  int level = chosen.load(std::memory_order_relaxed);
  if (level < 0) {
    const char* cap = std::getenv("VRX_ISA");  // NOLINT(concurrency-mt-unsafe): read, not set
    const int most = cap == nullptr                      ? 2
                     : std::strcmp(cap, "avx2") == 0     ? 1
                     : std::strcmp(cap, "baseline") == 0 ? 0
                                                         : 2;
    __builtin_cpu_init();
    level = most >= 2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") ? 2
            : most >= 1 && __builtin_cpu_supports("avx2")                                        ? 1
                                                          : 0;
    chosen.store(level, std::memory_order_relaxed);
  }
  return kLevels[level];
#else
  return kBaseline;
#endif
}

}  // namespace

extern "C" void vrx_cdf_rayleigh_Pinv_array(std::ptrdiff_t n, const double* p, std::ptrdiff_t ps,
                                            const double* sigma, std::ptrdiff_t ss, double* x,
                                            std::ptrdiff_t xs) noexcept {
  kernels().Pinv(n, p, ps, sigma, ss, x, xs);
}

extern "C" void vrx_cdf_rayleigh_Qinv_array(std::ptrdiff_t n, const double* q, std::ptrdiff_t qs,
                                            const double* sigma, std::ptrdiff_t ss, double* x,
                                            std::ptrdiff_t xs) noexcept {
  kernels().Qinv(n, q, qs, sigma, ss, x, xs);
}

extern "C" void vrx_cdf_rayleigh_Pinv_array_float(std::ptrdiff_t n, const float* p,
                                                  std::ptrdiff_t ps, const float* sigma,
                                                  std::ptrdiff_t ss, float* x,
                                                  std::ptrdiff_t xs) noexcept {
  kernels().Pinv_float(n, p, ps, sigma, ss, x, xs);
}

extern "C" void vrx_cdf_rayleigh_Qinv_array_float(std::ptrdiff_t n, const float* q,
                                                  std::ptrdiff_t qs, const float* sigma,
                                                  std::ptrdiff_t ss, float* x,
                                                  std::ptrdiff_t xs) noexcept {
  kernels().Qinv_float(n, q, qs, sigma, ss, x, xs);
}

extern "C" double vrx_cdf_rayleigh_Pinv_one(double p, double sigma) noexcept {
  return one<Tail::kLower>(p, sigma);
}

extern "C" double vrx_cdf_rayleigh_Qinv_one(double q, double sigma) noexcept {
  return one<Tail::kUpper>(q, sigma);
}
