// SPDX-License-Identifier: MIT
// The array kernels of vrx/cdf_rayleigh_array.h and rayleigh_kernels.h, for
// each form of rayleigh_forms.hpp (probability or log-probability, lower or
// upper tail): every element takes the exported functions' order of
// operations on vrx's own elementary functions, so that it has one result
// on every platform. The elements whose result the contract fixes are
// computed on stand-ins, and then replaced by the form's own result for
// them (for the probability forms the exported function's, flags and all).
//
// The loop runs a block at a time: the block's inputs are read into local
// arrays first (so that x may be p or sigma itself), the arithmetic runs over
// them with no branch, which the compiler vectorizes, and the block is
// written last. On x86-64 the same loop is compiled for SSE2, AVX2 and
// AVX-512 and the widest the CPU has runs, capped by the environment
// variable VRX_ISA (baseline, avx2, avx512); the results are the same bits
// at every level. The one-element functions give an element's bits without
// the loop.
#include "rayleigh_kernels.h"

#include "rayleigh_common.hpp"
#include "rayleigh_forms.hpp"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace {

// The x87 unit keeps doubles wider and rounds them where the compiler
// spills them, which differs between two inlined copies of the same code;
// it has no vector unit for doubles either. There each element is the
// one-element function's, so that a loop and a call agree.
#if FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1
constexpr bool kVector = true;
#else
constexpr bool kVector = false;
#endif

using vrx::forms::Form;
using vrx::forms::kExactStandIn;
constexpr std::ptrdiff_t kBlock = 256;

// Before a loop over the elements that are not common, one at a time: they
// are few, and clang, which assumes that no flag is read (unless told
// -ftrapping-math, which costs the common loops a factor of three),
// vectorizes such a loop by computing each branch on every lane, raising
// flags that no element owes (0 * inf for lp = 0 with an infinite sigma).
// NOLINTBEGIN(cppcoreguidelines-macro-usage): a pragma
#if defined(__clang__)
#define VRX_ONE_AT_A_TIME _Pragma("clang loop vectorize(disable)")
#else
#define VRX_ONE_AT_A_TIME
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

constexpr std::uintptr_t kLine = 64;  // bytes in a cache line

// The vectorized loop: every common element, and a stand-in for the
// others; returns a mask that is nonzero where there were any.
template <Form form, int sigma_step>
[[gnu::always_inline]] inline std::uint64_t common_elements(std::ptrdiff_t m, const double* a,
                                                            const double* sigma, double* x) {
  using vrx::elementary::blend;
  std::uint64_t others = 0;
  const double one_sigma = sigma[0];           // read once: the compiler cannot tell x from it
  if constexpr (vrx::forms::kOfValue<form>) {  // stand-ins first, then the form's block
    double in_a[kBlock];
    double in_s[kBlock];
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      const double s = sigma_step == 0 ? one_sigma : sigma[i];
      const std::uint64_t keep = vrx::forms::common<form>(a[i], s);
      in_a[i] = blend(keep, a[i], vrx::forms::kStandIn<form>);
      in_s[i] = blend(keep, s, 1.0);
      others |= ~keep;
    }
    vrx::forms::block<form, 1>(m, in_a, in_s, x);
    return others;
  }
  for (std::ptrdiff_t i = 0; i < m; ++i) {
    const double s = sigma_step == 0 ? one_sigma : sigma[i];
    const std::uint64_t keep = vrx::forms::common<form>(a[i], s);
    const double ai = blend(keep, a[i], vrx::forms::kStandIn<form>);
    const double si = blend(keep, s, 1.0);
    others |= ~keep;
    x[i] = vrx::forms::element<form>(ai, si);
  }
  return others;
}

// The test of sigma for a block: common, and positive as well under the
// distribution's rule.
template <bool rule>
[[gnu::always_inline]] inline std::uint64_t odd(double sigma) {
  return rule ? vrx::forms::odd_scale(sigma) : vrx::forms::odd_sigma(sigma);
}

// Whether every element is common, in one pass over each input.
template <Form form, int sigma_step, bool rule = false>
[[gnu::always_inline]] inline bool all_common(std::ptrdiff_t m, const double* a,
                                              const double* sigma) {
  // sigma[0] is read here only for one sigma: read again by the loop over
  // an array of them, clang takes it for a value carried out of that loop,
  // and leaves the loop scalar.
  if constexpr (vrx::forms::kOfValue<form>) {  // a positive sigma in the common range
    std::uint64_t any = 0;
    const double one_sigma = sigma[0];
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      any |= vrx::forms::uncommon_pair<form>(a[i], sigma_step == 0 ? one_sigma : sigma[i]);
    }
    return (any >> 63U) == 0;
  } else {
    std::uint64_t any = sigma_step == 0 ? odd<rule>(sigma[0]) : 0;
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      any |= vrx::forms::uncommon<form>(a[i]);
    }
    if constexpr (sigma_step != 0) {
      for (std::ptrdiff_t i = 0; i < m; ++i) {
        any |= odd<rule>(sigma[i]);
      }
    }
    return (any >> 63U) == 0;
  }
}

// The arithmetic alone, for a block of common elements.
template <Form form, int sigma_step>
[[gnu::always_inline]] inline void plain(std::ptrdiff_t m, const double* a, const double* sigma,
                                         double* x) {
  vrx::forms::block<form, sigma_step>(m, a, sigma, x);
}

// Whether any element is common.
template <Form form, int sigma_step>
[[gnu::always_inline]] inline bool any_common(std::ptrdiff_t m, const double* a,
                                              const double* sigma) {
  std::uint64_t any = 0;
  for (std::ptrdiff_t i = 0; i < m; ++i) {
    any |= vrx::forms::common<form>(a[i], sigma[i * sigma_step]);
  }
  return any != 0;
}

// One element, the kernels' bits, without the loop: for the callers of one
// value at a time. Rounded to binary64 as the loop's store rounds it (the
// x87 unit returns a wider value otherwise).
template <Form form>
double one(double a, double sigma) {
  return vrx::detail::binary64(vrx::forms::common<form>(a, sigma) != 0
                                   ? vrx::forms::element<form>(a, sigma)
                                   : vrx::forms::rare<form>(a, sigma));
}

template <Form form>
void follow(std::ptrdiff_t m, const double* a, std::ptrdiff_t as, const double* loc,
            std::ptrdiff_t ls, const double* scale, std::ptrdiff_t ss, double* x,
            std::ptrdiff_t xs);
constexpr double kNoLoc = 0.0;

// x[i] = f(a[i], sigma[i * sigma_step]) for i < m on contiguous arrays, x
// sharing no memory with a or sigma, or (in_place) being a or sigma itself,
// sigma's step 0 or 1 (a constant, so that the loop vectorizes for each). A
// block of common elements (the usual one) takes the arithmetic alone,
// which reads each element before it writes it; any other the vectorized
// loop on stand-ins, then the other elements one by one (which reads the
// inputs again: in place, from a copy), and a form without an exact
// stand-in skips that loop where no element is common. Under the
// distribution's rule, a block of common elements with positive sigma
// takes the arithmetic alone, and any other follow(), which copies.
template <Form form, int sigma_step, bool rule = false, bool in_place = false>
[[gnu::always_inline]] inline void compute(std::ptrdiff_t m, const double* a, const double* sigma,
                                           double* x) {
  if constexpr (rule) {
    if (kVector && all_common<form, sigma_step, true>(m, a, sigma)) {
      plain<form, sigma_step>(m, a, sigma, x);
    } else {
      follow<form>(m, a, 1, &kNoLoc, 0, sigma, sigma_step, x, 1);
    }
    return;
  }
  if constexpr (!kVector) {
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      x[i] = one<form>(a[i], sigma[i * sigma_step]);
    }
    return;
  }
  if (all_common<form, sigma_step>(m, a, sigma)) {
    plain<form, sigma_step>(m, a, sigma, x);
    return;
  }
  if constexpr (in_place) {
    double in_a[kBlock];
    double in_s[sigma_step == 0 ? 1 : kBlock];
    std::copy_n(a, m, in_a);
    std::copy_n(sigma, sigma_step == 0 ? 1 : m, in_s);
    compute<form, sigma_step>(m, in_a, in_s, x);
    return;
  }
  if (!vrx::forms::kExactStandIn<form> && !any_common<form, sigma_step>(m, a, sigma)) {
    VRX_ONE_AT_A_TIME
    for (std::ptrdiff_t i = 0; i < m; ++i) {  // none is common
      x[i] = vrx::forms::rare<form>(a[i], sigma[i * sigma_step]);
    }
    return;
  }
  if (common_elements<form, sigma_step>(m, a, sigma, x) != 0) {
    VRX_ONE_AT_A_TIME
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      const double s = sigma[i * sigma_step];
      if (vrx::forms::common<form>(a[i], s) == 0) {
        x[i] = vrx::forms::rare<form>(a[i], s);
      }
    }
  }
}

template <typename T>
using Strided = void (*)(std::ptrdiff_t, const T*, std::ptrdiff_t, const T*, std::ptrdiff_t, T*,
                         std::ptrdiff_t);

// The distribution's rule's kernels: x = loc + f(a, scale).
using Rule = void (*)(std::ptrdiff_t, const double*, std::ptrdiff_t, const double*, std::ptrdiff_t,
                      const double*, std::ptrdiff_t, double*, std::ptrdiff_t);

// Whether [a, a + n) and [b, b + m) (in elements of T) share no byte.
template <typename T>
[[gnu::always_inline]] inline bool apart(const T* a, std::ptrdiff_t n, const T* b,
                                         std::ptrdiff_t m) {
  const auto lo_a = reinterpret_cast<std::uintptr_t>(a);  // NOLINT: addresses compared, not used
  const auto lo_b = reinterpret_cast<std::uintptr_t>(b);  // NOLINT
  return lo_a + static_cast<std::uintptr_t>(n) * sizeof(T) <= lo_b ||
         lo_b + static_cast<std::uintptr_t>(m) * sizeof(T) <= lo_a;
}

// Whether x is a (of step 1) or sigma (of step ss, 0 or 1) itself: in place,
// an element-wise map with equal steps.
[[gnu::always_inline]] inline bool in_place(const double* a, const double* sigma, std::ptrdiff_t ss,
                                            const double* x) {
  return x == a || (ss == 1 && x == sigma);
}

// Whether x may take the contiguous path with a and sigma: each of them
// apart from x or x itself, never overlapping it otherwise.
[[gnu::always_inline]] inline bool may_run_contiguous(std::ptrdiff_t n, const double* a,
                                                      const double* sigma, std::ptrdiff_t ss,
                                                      const double* x) {
  return (x == a || apart(x, n, a, n)) &&
         ((ss == 1 && x == sigma) || apart(x, n, sigma, ss == 0 ? 1 : n));
}

// x[i] = f(p[i], sigma[i * ss]) on contiguous arrays that x does not
// overlap (or is one of, in_place), sigma's step 0 or 1, a block at a time,
// under the distribution's rule or not.
template <Form form, bool rule, bool in_place = false>
[[gnu::always_inline]] inline void contiguous(std::ptrdiff_t n, const double* p,
                                              const double* sigma, std::ptrdiff_t ss, double* x) {
  // GCC leaves the lower log-probability form's loop over one sigma
  // scalar: that sigma goes in a block of its own. (The functions of x
  // take one sigma as it is, so that 1 / sigma is formed once.)
  constexpr bool kSigmaBlock = !kExactStandIn<form> && !vrx::forms::kOfValue<form>;
  double one_sigma[kSigmaBlock ? kBlock : 1];
  if constexpr (kSigmaBlock) {
    if (ss == 0 && n > 0) {
      std::fill_n(one_sigma, kBlock, *sigma);
    }
  }
  // The first block ends where x is aligned to a cache line, so that
  // no wide store after it straddles two (nor the loads, where p is
  // aligned as x is, as two arrays from one allocator often are).
  const std::uintptr_t past = reinterpret_cast<std::uintptr_t>(x) % kLine;  // NOLINT: an offset
  const auto first =
      past == 0 ? kBlock
                : static_cast<std::ptrdiff_t>((kLine - past + sizeof(double) - 1) / sizeof(double));
  for (std::ptrdiff_t start = 0, block = first; start < n; start += block, block = kBlock) {
    const std::ptrdiff_t m = n - start < block ? n - start : block;
    if (ss == 0 && !kSigmaBlock) {
      compute<form, 0, rule, in_place>(m, p + start, sigma, x + start);
    } else {
      compute<form, 1, rule, in_place>(m, p + start, ss == 0 ? one_sigma : sigma + start,
                                       x + start);
    }
  }
}

// x[i * xs] = f(p[i * ps], sigma[i * ss]) for any element type T that
// widens to double exactly, a block at a time, every input of a block read
// before any of its results is written. Contiguous double arrays that x
// does not overlap, or is, go straight through. With xs = 0 and x one of the inputs
// (a running reduction) each element is a block of its own, so that it sees
// the one before.
template <Form form, typename T>
[[gnu::always_inline]] inline void run(std::ptrdiff_t n, const T* p, std::ptrdiff_t ps,
                                       const T* sigma, std::ptrdiff_t ss, T* x, std::ptrdiff_t xs) {
  if constexpr (std::is_same_v<T, double>) {
    if (ps == 1 && xs == 1 && (ss == 0 || ss == 1) && may_run_contiguous(n, p, sigma, ss, x)) {
      if (in_place(p, sigma, ss, x)) {
        contiguous<form, false, true>(n, p, sigma, ss, x);
      } else {
        contiguous<form, false>(n, p, sigma, ss, x);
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
    compute<form, 1>(m, in_p, in_s, out);
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      x[(start + i) * xs] = static_cast<T>(out[i]);
    }
  }
}

// The distribution's rule, as SciPy's and R's functions have it:
// x[i] = loc[i] + f(a[i], scale[i]) for a quantile, where scale > 0 and a is
// a probability in [0, 1] (a log-probability in [-inf, 0]), and
// x[i] = f(a[i] - loc[i], scale[i]) for a function of x, where scale > 0
// (f(z, scale) is SciPy's F(z / scale), and its density divided by scale);
// NaN elsewhere and for NaN, raising no flag for those. With one loc of 0 (which leaves the bits
// alone), contiguous arrays go a block at a time as the kernels' do, a
// block of common elements with positive scales taking the arithmetic
// alone; elsewhere a block whose elements all follow the rule goes to the
// kernel as it is. Any other block is copied, the elements outside the
// rule as a boundary (p = 0, lp = -inf) with scale 1, on which the kernel
// raises nothing, and finished from the copy (follow()).
// By the bits, which raise no flag whatever the values (a quiet comparison
// may still be compiled to an ordered one: a vectorized loop's), in integer
// steps that vectorize at the baseline level, each giving a word whose sign
// bit is set exactly where the value is outside: a in [0, 1] or -0 (a
// log-probability: -0, or negative and no NaN, -inf included, or +0), and
// scale positive, +inf included.
//
// For a: its magnitude less the largest one that its sign allows (1 or 0
// for a probability, 0 or inf for a log-probability).
// A function of x takes every x: a NaN gives NaN, x below loc the value at 0.
template <Form form>
[[gnu::always_inline]] inline std::uint64_t outside_domain(double a) {
  if constexpr (vrx::forms::kOfValue<form>) {
    return 0;
  }
  constexpr std::uint64_t kOne = 0x3FF0000000000000;
  constexpr std::uint64_t kInf = 0x7FF0000000000000;
  const std::uint64_t u = vrx::elementary::to_bits(a);
  const std::uint64_t negative = u >> 63U;
  const std::uint64_t largest =
      vrx::forms::Facts<form>::kLogArgument ? kInf & (0U - negative) : kOne & (negative - 1U);
  return largest - (u & 0x7FFFFFFFFFFFFFFF);
}

// For scale: its bits from those of the least subnormal to those of +inf.
[[gnu::always_inline]] inline std::uint64_t not_positive(double scale) {
  return vrx::elementary::outside(vrx::elementary::to_bits(scale), 1, vrx::detail::kInfBits + 1);
}

template <Form form>
[[gnu::always_inline]] inline bool follows(double a, double scale) {
  return ((outside_domain<form>(a) | not_positive(scale)) >> 63U) == 0;
}

// Whether all of a[0], a[as], ... a[(m - 1) * as] and scale[0], scale[ss],
// ... follow the rule, in one pass over each.
template <Form form>
[[gnu::always_inline]] inline bool all_follow(std::ptrdiff_t m, const double* a, std::ptrdiff_t as,
                                              const double* scale, std::ptrdiff_t ss) {
  std::uint64_t any = not_positive(scale[0]);
  if (as == 1) {
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      any |= outside_domain<form>(a[i]);
    }
  } else {
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      any |= outside_domain<form>(a[i * as]);
    }
  }
  if (ss == 1) {
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      any |= not_positive(scale[i]);
    }
  } else if (ss != 0) {
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      any |= not_positive(scale[i * ss]);
    }
  }
  return (any >> 63U) == 0;
}

// The boundary that stands in for an element outside the rule.
template <Form form>
constexpr double kRuleStandIn =
    vrx::forms::Facts<form>::kLogArgument ? -vrx::forms::kInfinity : 0.0;

template <Form form, Strided<double> kernel>
[[gnu::always_inline]] inline void distribution(std::ptrdiff_t n, const double* a,
                                                std::ptrdiff_t as, const double* loc,
                                                std::ptrdiff_t ls, const double* scale,
                                                std::ptrdiff_t ss, double* x, std::ptrdiff_t xs) {
  // (In place too: the rule's blocks are the arithmetic alone or follow().)
  if (ls == 0 && loc[0] == 0.0 && as == 1 && xs == 1 && (ss == 0 || ss == 1) &&
      may_run_contiguous(n, a, scale, ss, x)) {
    contiguous<form, true>(n, a, scale, ss, x);
    return;
  }
  for (std::ptrdiff_t start = 0; start < n; start += kBlock) {
    const std::ptrdiff_t m = n - start < kBlock ? n - start : kBlock;
    if (ls == 0 && loc[0] == 0.0 &&
        all_follow<form>(m, a + start * as, as, scale + start * ss, ss)) {
      kernel(m, a + start * as, as, scale + start * ss, ss, x + start * xs, xs);
    } else {
      follow<form>(m, a + start * as, as, loc + start * ls, ls, scale + start * ss, ss,
                   x + start * xs, xs);
    }
  }
}

// A block of at most kBlock elements the rule's way, every input read
// before any result is written (x may be one of them).
template <Form form>
void follow(std::ptrdiff_t m, const double* a, std::ptrdiff_t as, const double* loc,
            std::ptrdiff_t ls, const double* scale, std::ptrdiff_t ss, double* x,
            std::ptrdiff_t xs) {
  double in_a[kBlock];
  double in_s[kBlock];
  double out[kBlock];
  bool valid[kBlock] = {};
  for (std::ptrdiff_t i = 0; i < m; ++i) {
    const double ai = a[i * as];
    const double si = scale[i * ss];
    valid[i] = follows<form>(ai, si);
    // loc shifts a function's argument, and a quantile's result
    const double shifted = vrx::forms::kOfValue<form> ? ai - loc[i * ls] : ai;
    in_a[i] = valid[i] ? shifted : kRuleStandIn<form>;
    in_s[i] = valid[i] ? si : 1.0;
  }
  compute<form, 1>(m, in_a, in_s, out);
  for (std::ptrdiff_t i = 0; i < m; ++i) {
    const double shifted = vrx::forms::kOfValue<form> ? out[i] : loc[i * ls] + out[i];
    x[i * xs] = valid[i] ? shifted : __builtin_nan("");
  }
}

// The loops at each instruction-set level: the same source, compiled for
// each by a target attribute (run and what it calls are inlined into each).
struct Baseline {
  template <Form form, typename T>
  static void loop(std::ptrdiff_t n, const T* p, std::ptrdiff_t ps, const T* sigma,
                   std::ptrdiff_t ss, T* x, std::ptrdiff_t xs) {
    run<form>(n, p, ps, sigma, ss, x, xs);
  }
  template <Form form>
  static void rule(std::ptrdiff_t n, const double* a, std::ptrdiff_t as, const double* loc,
                   std::ptrdiff_t ls, const double* scale, std::ptrdiff_t ss, double* x,
                   std::ptrdiff_t xs) {
    distribution<form, loop<form, double>>(n, a, as, loc, ls, scale, ss, x, xs);
  }
};

#if defined(__x86_64__) && defined(__GNUC__)
struct Avx2 {
  template <Form form, typename T>
  __attribute__((target("avx2"))) static void loop(std::ptrdiff_t n, const T* p, std::ptrdiff_t ps,
                                                   const T* sigma, std::ptrdiff_t ss, T* x,
                                                   std::ptrdiff_t xs) {
    run<form>(n, p, ps, sigma, ss, x, xs);
  }
  template <Form form>
  __attribute__((target("avx2"))) static void rule(std::ptrdiff_t n, const double* a,
                                                   std::ptrdiff_t as, const double* loc,
                                                   std::ptrdiff_t ls, const double* scale,
                                                   std::ptrdiff_t ss, double* x,
                                                   std::ptrdiff_t xs) {
    distribution<form, loop<form, double>>(n, a, as, loc, ls, scale, ss, x, xs);
  }
};

struct Avx512 {
  template <Form form, typename T>
  __attribute__((target("avx512f,avx512dq"))) static void loop(std::ptrdiff_t n, const T* p,
                                                               std::ptrdiff_t ps, const T* sigma,
                                                               std::ptrdiff_t ss, T* x,
                                                               std::ptrdiff_t xs) {
    run<form>(n, p, ps, sigma, ss, x, xs);
  }
  template <Form form>
  __attribute__((target("avx512f,avx512dq"))) static void rule(
      std::ptrdiff_t n, const double* a, std::ptrdiff_t as, const double* loc, std::ptrdiff_t ls,
      const double* scale, std::ptrdiff_t ss, double* x, std::ptrdiff_t xs) {
    distribution<form, loop<form, double>>(n, a, as, loc, ls, scale, ss, x, xs);
  }
};
#endif

// The list of functions (rayleigh_functions.def) is expanded by macros, its
// rows' one form of use: NOLINTBEGIN(cppcoreguidelines-macro-usage)

// A row's form: Form::kFORM.
#define VRX_FORM(form) Form::k##form

// Each function's index in the list.
enum Index {
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) k##name,
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
  kFunctions
};

// Every function's loops at one level, double and float.
struct Kernels {
  Strided<double> array[kFunctions];
  Strided<float> array_float[kFunctions];
  Rule rule[kFunctions];
};

template <typename Level>
constexpr Kernels at() {
  return Kernels{{
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  Level::template loop<VRX_FORM(form), double>,
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
                 },
                 {
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  Level::template loop<VRX_FORM(form), float>,
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
                 },
                 {
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  Level::template rule<VRX_FORM(form)>,
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
                 }};
}

#if defined(__x86_64__) && defined(__GNUC__)
// The levels, narrowest first, with the names VRX_ISA takes for each (any
// case): vrx's own, and the x86-64 psABI levels that they need (x86-64-v2
// has nothing beyond the baseline that the loops use).
constexpr const char* kLevelNames[] = {"baseline", "avx2", "avx512"};
struct Alias {
  const char* name;
  int level;
};
constexpr Alias kAliases[] = {{"baseline", 0}, {"sse2", 0},      {"x86-64", 0}, {"x86-64-v2", 0},
                              {"avx2", 1},     {"x86-64-v3", 1}, {"avx512", 2}, {"x86-64-v4", 2}};

bool same_name(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    const char lower = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
    if (lower != *b) {
      return false;
    }
  }
  return *a == *b;
}

// The widest level that VRX_ISA allows: every level where it is unset or
// empty, the level it names, and the baseline for any other value.
int allowed(const char* cap) {
  if (cap == nullptr || *cap == '\0') {
    return 2;
  }
  const Alias* end = std::end(kAliases);
  const Alias* found = std::find_if(
      std::begin(kAliases), end, [cap](const Alias& alias) { return same_name(cap, alias.name); });
  return found == end ? 0 : found->level;
}

// The widest level the CPU has, checking every feature that its loops are
// compiled for (the target attributes above), no wider than VRX_ISA allows.
int level_for(const char* cap) {
  const int most = allowed(cap);
  __builtin_cpu_init();
  if (most >= 2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")) {
    return 2;
  }
  if (most >= 1 && __builtin_cpu_supports("avx2")) {
    return 1;
  }
  return 0;
}

// The level: chosen at the first call, from VRX_ISA as it is then, and
// kept; threads that race to choose choose alike.
int level() {
  static std::atomic<int> chosen{-1};
  int level = chosen.load(std::memory_order_relaxed);
  if (level < 0) {
    level = level_for(std::getenv("VRX_ISA"));  // NOLINT(concurrency-mt-unsafe): read, not set
    chosen.store(level, std::memory_order_relaxed);
  }
  return level;
}

const Kernels& kernels() {
  static constexpr Kernels kLevels[] = {at<Baseline>(), at<Avx2>(), at<Avx512>()};
  return kLevels[level()];
}
#else
constexpr const char* kLevelNames[] = {"baseline"};
int level() { return 0; }
const Kernels& kernels() {
  static constexpr Kernels kBaseline = at<Baseline>();
  return kBaseline;
}
#endif

}  // namespace

extern "C" const char* vrx_cdf_rayleigh_isa() noexcept { return kLevelNames[level()]; }

// A NaN is a magnitude above the infinity's bits, found without a
// comparison, so that the pass vectorizes at the baseline level.
extern "C" int vrx_cdf_rayleigh_any_nan(std::ptrdiff_t n, const double* x) noexcept {
  std::uint64_t any = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    any |= ~vrx::elementary::below(vrx::elementary::to_bits(x[i]) & vrx::detail::kAbsMask,
                                   vrx::detail::kInfBits + 1);
  }
  return static_cast<int>(any != 0);
}

// Each function of the list: its array kernels, double and float, its
// one-element function and its distribution-rule kernel; the scalar
// function too where it is the companion library's (libvrx has its own
// two).
#define VRX_SCALAR_vrx(name, form)
#define VRX_SCALAR_array(name, form) \
  extern "C" double vrx_##name(double a, double sigma) noexcept { return one<form>(a, sigma); }
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                               \
  extern "C" void vrx_##name##_array(std::ptrdiff_t n, const double* a, std::ptrdiff_t as,        \
                                     const double* sigma, std::ptrdiff_t ss, double* out,         \
                                     std::ptrdiff_t os) noexcept {                                \
    kernels().array[k##name](n, a, as, sigma, ss, out, os);                                       \
  }                                                                                               \
  extern "C" void vrx_##name##_array_float(std::ptrdiff_t n, const float* a, std::ptrdiff_t as,   \
                                           const float* sigma, std::ptrdiff_t ss, float* out,     \
                                           std::ptrdiff_t os) noexcept {                          \
    kernels().array_float[k##name](n, a, as, sigma, ss, out, os);                                 \
  }                                                                                               \
  extern "C" double vrx_##name##_one(double a, double sigma) noexcept {                           \
    return one<VRX_FORM(form)>(a, sigma);                                                         \
  }                                                                                               \
  VRX_SCALAR_##scalar(name, VRX_FORM(form)) extern "C" void vrx_##name##_dist_array(              \
      std::ptrdiff_t n, const double* a, std::ptrdiff_t as, const double* loc, std::ptrdiff_t ls, \
      const double* scale, std::ptrdiff_t ss, double* out, std::ptrdiff_t os) noexcept {          \
    kernels().rule[k##name](n, a, as, loc, ls, scale, ss, out, os);                               \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
// NOLINTEND(cppcoreguidelines-macro-usage)
