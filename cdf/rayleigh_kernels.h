/* SPDX-License-Identifier: MIT */
/*
 * Internal routines for the language bindings and the tests; libvrx exports
 * none of them. C and C++.
 *
 * The array kernels are the companion library's (vrx/cdf_rayleigh_array.h);
 * the bindings and the tests compile them in.
 *
 * The log-probability quantiles are the companion library's too
 * (vrx/cdf_rayleigh_log.h).
 */
#ifndef VRX_CDF_RAYLEIGH_KERNELS_H
#define VRX_CDF_RAYLEIGH_KERNELS_H

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): also C */

#include <vrx/cdf_rayleigh_array.h>
#include <vrx/cdf_rayleigh_log.h>
#include <vrx/rayleigh_distribution.h>

#ifdef __cplusplus
extern "C" {
#define VRX_KERNEL_NOEXCEPT noexcept
#else
#define VRX_KERNEL_NOEXCEPT
#endif

/* The kernels' types, for the bindings that choose one at run time.
 * NOLINTBEGIN(modernize-use-using): also C */
typedef void (*vrx_cdf_rayleigh_kernel)(ptrdiff_t n, const double* p, ptrdiff_t ps,
                                        const double* sigma, ptrdiff_t ss, double* x, ptrdiff_t xs);
typedef void (*vrx_cdf_rayleigh_kernel_float)(ptrdiff_t n, const float* p, ptrdiff_t ps,
                                              const float* sigma, ptrdiff_t ss, float* x,
                                              ptrdiff_t xs);
/* NOLINTEND(modernize-use-using) */

/* The list of functions is expanded by macros, its rows' one form of use:
 * NOLINTBEGIN(cppcoreguidelines-macro-usage) */

/* One element with the array kernels' bits, for callers of one value at a
 * time (the JavaScript scalar calls): vrx_NAME_one for each
 * function of rayleigh_functions.def. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  double vrx_##name##_one(double a, double sigma) VRX_KERNEL_NOEXCEPT;
#include "rayleigh_functions.def"
#undef VRX_FUNCTION

/* The distribution's rule, for the bindings shaped as SciPy's and R's
 * functions (rayleigh.ppf, .isf, .cdf, ..., qrayleigh): vrx_NAME_dist_array
 * computes, for i = 0 .. n-1, for a quantile
 *
 *     out[i * os] = loc[i * ls] + f(a[i * as], scale[i * ss])
 *
 * where scale > 0 and a is a probability in [0, 1] (a log-probability in
 * [-inf, 0] for the _log forms), and for a function of x
 *
 *     out[i * os] = f(a[i * as] - loc[i * ls], scale[i * ss])
 *
 * where scale > 0 (SciPy's F((x - loc) / scale), its density divided by
 * scale), with f's bits where loc is 0, and a quiet NaN elsewhere and for
 * NaN, raising no flag for those. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                           \
  void vrx_##name##_dist_array(ptrdiff_t n, const double* a, ptrdiff_t as, const double* loc, \
                               ptrdiff_t ls, const double* scale, ptrdiff_t ss, double* out,  \
                               ptrdiff_t os) VRX_KERNEL_NOEXCEPT;
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
/* NOLINTEND(cppcoreguidelines-macro-usage) */
/* NOLINTBEGIN(modernize-use-using): also C */
typedef void (*vrx_cdf_rayleigh_dist_kernel)(ptrdiff_t n, const double* p, ptrdiff_t ps,
                                             const double* loc, ptrdiff_t ls, const double* scale,
                                             ptrdiff_t ss, double* x, ptrdiff_t xs);
/* NOLINTEND(modernize-use-using) */

/* The name of the instruction-set level that the array kernels run:
 * "avx512", "avx2" or "baseline" (SSE2) on x86-64, "baseline" elsewhere.
 * The widest that the CPU has, no wider than the environment variable
 * VRX_ISA allows, as it is at the first call of a kernel (or of this
 * function), which fixes the level for the life of the process: "avx512"
 * or "x86-64-v4", "avx2" or "x86-64-v3", "baseline", "sse2", "x86-64" or
 * "x86-64-v2", in any case; any other value caps at the baseline, an
 * empty one caps nothing. */
const char* vrx_cdf_rayleigh_isa(void) VRX_KERNEL_NOEXCEPT;

/* Whether any of x[0] .. x[n-1] is a NaN, read as bits (no flag), in a
 * vectorized pass: the bindings' test, after a kernel, for NA among the
 * arguments, which only a block with a NaN needs looked at again. */
int vrx_cdf_rayleigh_any_nan(ptrdiff_t n, const double* x) VRX_KERNEL_NOEXCEPT;

/* A result that a binding has just allocated and is about to fill, of the
 * given size in bytes: where the system has transparent huge pages (Linux),
 * the whole 2 MB pages within it, when it spans 4 MB or more, are advised as
 * huge pages, as NumPy advises its own arrays. A fresh 4 KB page costs a
 * fault of a few microseconds, several times the kernels' cost of filling
 * it. Only a hint: the memory, and what it holds, are as before. */
void vrx_cdf_rayleigh_advise_result(void* x, size_t bytes) VRX_KERNEL_NOEXCEPT;

#ifdef __cplusplus
}
#endif
#undef VRX_KERNEL_NOEXCEPT

#endif /* VRX_CDF_RAYLEIGH_KERNELS_H */
