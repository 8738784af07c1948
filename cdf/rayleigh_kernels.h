/* SPDX-License-Identifier: MIT */
/*
 * Internal routines for the language bindings and the tests; libvrx exports
 * none of them. C and C++.
 *
 * The array kernels are the companion library's (vrx/cdf_rayleigh_array.h);
 * the bindings and the tests compile them in.
 *
 * The log-probability quantiles take lp = log(P) or lp = log(Q), so that a
 * probability below the least double can be given, and follow the exported
 * functions' rules: lp = 0 (P or Q = 1) and lp = -inf (P or Q = 0) give the
 * boundary values whatever sigma is, lp > 0 or NaN gives NaN, and sigma is
 * not validated (its sign is the result's). vrx_cdf_rayleigh_Qinv_log(log(Q),
 * sigma) has the bits of vrx_cdf_rayleigh_Qinv(Q, sigma).
 */
#ifndef VRX_CDF_RAYLEIGH_KERNELS_H
#define VRX_CDF_RAYLEIGH_KERNELS_H

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): also C */

#include <vrx/cdf_rayleigh_array.h>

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

/* One element with the array kernels' bits, for callers of one value at a
 * time (the JavaScript scalar calls). */
double vrx_cdf_rayleigh_Pinv_one(double p, double sigma) VRX_KERNEL_NOEXCEPT;
double vrx_cdf_rayleigh_Qinv_one(double q, double sigma) VRX_KERNEL_NOEXCEPT;

/* Lower and upper tail from the logarithm of the probability. */
double vrx_cdf_rayleigh_Pinv_log(double lp, double sigma) VRX_KERNEL_NOEXCEPT;
double vrx_cdf_rayleigh_Qinv_log(double lp, double sigma) VRX_KERNEL_NOEXCEPT;
void vrx_cdf_rayleigh_Pinv_log_array(ptrdiff_t n, const double* lp, ptrdiff_t ls,
                                     const double* sigma, ptrdiff_t ss, double* x,
                                     ptrdiff_t xs) VRX_KERNEL_NOEXCEPT;
void vrx_cdf_rayleigh_Qinv_log_array(ptrdiff_t n, const double* lp, ptrdiff_t ls,
                                     const double* sigma, ptrdiff_t ss, double* x,
                                     ptrdiff_t xs) VRX_KERNEL_NOEXCEPT;

#ifdef __cplusplus
}
#endif
#undef VRX_KERNEL_NOEXCEPT

#endif /* VRX_CDF_RAYLEIGH_KERNELS_H */
