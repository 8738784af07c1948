/* SPDX-License-Identifier: MIT */
/*
 * vrx/cdf_rayleigh_array.h - the Rayleigh quantile functions over arrays,
 * vectorized: the companion library vrx-array (CMake target vrx::array,
 * pkg-config module vrx-array, -lvrx-array -lvrx).
 *
 * For i = 0 .. n-1 each function computes
 *
 *     x[i * xs] = f(p[i * ps], sigma[i * ss]),
 *
 * with f the lower-tail quantile vrx_cdf_rayleigh_Pinv or the upper-tail
 * quantile vrx_cdf_rayleigh_Qinv of <vrx/cdf_rayleigh.h>, in their order of
 * operations on vrx's own logarithms in place of the platform's. The _float
 * forms compute (float)f((double)p, (double)sigma).
 *
 * Every element has one result on every platform and in every language
 * package of vrx (32-bit x87 aside, where the compiler keeps some values in
 * extended precision), within the scalar functions' error bound; the scalar
 * functions follow the platform's libm and may differ from an element in the
 * last bit. Where the contract fixes the result (the four boundary
 * probabilities, a probability outside [0, 1] or NaN, sigma zero, infinite or
 * NaN) an element has the scalar function's own bits, flags and errno, so
 * that the boundaries raise nothing. No other element raises "invalid",
 * "divide-by-zero" or "overflow" that the scalar function would not, nor
 * sets errno.
 *
 * Steps count elements, not bytes, and may be 0 (one value for every i) or
 * negative. x may be p or sigma itself (the same memory and step), and with
 * step 0 over one of them the elements are done in order; any other overlap
 * is the caller's to avoid. n <= 0 does nothing. On x86-64 the widest of
 * SSE2, AVX2 and AVX-512 that the CPU has runs, no wider than the
 * environment variable VRX_ISA names (baseline, avx2 or avx512); the results
 * are the same at every level.
 */
#ifndef VRX_CDF_RAYLEIGH_ARRAY_H
#define VRX_CDF_RAYLEIGH_ARRAY_H

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): also C */

#include <vrx/cdf_rayleigh.h>

/* As VRX_API of <vrx/cdf_rayleigh.h>, for the companion library: exported
 * when it is built, dllimport on Windows only if VRX_ARRAY_DLL asks for it
 * (the CMake package's target for the DLL sets it). */
#if defined(_WIN32) && defined(VRX_ARRAY_BUILDING) && !defined(VRX_STATIC)
#define VRX_ARRAY_API __declspec(dllexport)
#elif defined(_WIN32) && defined(VRX_ARRAY_DLL) && !defined(VRX_ARRAY_BUILDING)
#define VRX_ARRAY_API __declspec(dllimport)
#elif defined(__GNUC__) && defined(VRX_ARRAY_BUILDING)
#define VRX_ARRAY_API __attribute__((visibility("default")))
#else
#define VRX_ARRAY_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The library defines these from its list of functions, under one set of
 * parameter names: NOLINTBEGIN(readability-inconsistent-declaration-parameter-name) */

VRX_ARRAY_API void vrx_cdf_rayleigh_Pinv_array(ptrdiff_t n, const double* p, ptrdiff_t ps,
                                               const double* sigma, ptrdiff_t ss, double* x,
                                               ptrdiff_t xs) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Qinv_array(ptrdiff_t n, const double* q, ptrdiff_t qs,
                                               const double* sigma, ptrdiff_t ss, double* x,
                                               ptrdiff_t xs) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Pinv_array_float(ptrdiff_t n, const float* p, ptrdiff_t ps,
                                                     const float* sigma, ptrdiff_t ss, float* x,
                                                     ptrdiff_t xs) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Qinv_array_float(ptrdiff_t n, const float* q, ptrdiff_t qs,
                                                     const float* sigma, ptrdiff_t ss, float* x,
                                                     ptrdiff_t xs) VRX_NOEXCEPT;
/* NOLINTEND(readability-inconsistent-declaration-parameter-name) */

#ifdef __cplusplus
}
#endif

#endif /* VRX_CDF_RAYLEIGH_ARRAY_H */
