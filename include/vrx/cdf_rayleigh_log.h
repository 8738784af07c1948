/* SPDX-License-Identifier: MIT */
/*
 * vrx/cdf_rayleigh_log.h - the Rayleigh quantile functions from the
 * logarithm of the probability, in the companion library vrx-array (CMake
 * target vrx::array, pkg-config module vrx-array, -lvrx-array -lvrx).
 *
 * lp = log(P) or lp = log(Q), so that a probability below the least double
 * can be given (reliability and extreme-value work):
 *
 *     vrx_cdf_rayleigh_Pinv_log(lp, sigma) = sigma sqrt(2) sqrt(-log(1 - e^lp)),
 *     vrx_cdf_rayleigh_Qinv_log(lp, sigma) = sigma sqrt(2) sqrt(-lp),
 *
 * in the order of operations of <vrx/cdf_rayleigh.h>, on vrx's own
 * elementary functions: every result has the same bits on every platform
 * and in every language package of vrx (32-bit x87 aside), within 6.06 ulps
 * of the exact quantile. lp = +-0 (P or Q = 1) and lp = -inf (P or Q = 0)
 * give the boundary values +inf and +0.0 whatever sigma is, raising no flag;
 * lp > 0 gives NaN and raises "invalid", as a probability above 1 does; a
 * NaN lp gives NaN. sigma is not validated: its sign is the result's. The
 * upper tail at lp = log(Q) has the bits of vrx_cdf_rayleigh_Qinv(Q, sigma)
 * for the platform's log (x87 within 2 ulps). errno is never set. The array forms take steps as
 * those of <vrx/cdf_rayleigh_array.h> do.
 */
#ifndef VRX_CDF_RAYLEIGH_LOG_H
#define VRX_CDF_RAYLEIGH_LOG_H

#include <vrx/cdf_rayleigh_array.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library defines these from its list of functions, under one set of
 * parameter names: NOLINTBEGIN(readability-inconsistent-declaration-parameter-name) */

VRX_ARRAY_API double vrx_cdf_rayleigh_Pinv_log(double lp, double sigma) VRX_NOEXCEPT;
VRX_ARRAY_API double vrx_cdf_rayleigh_Qinv_log(double lp, double sigma) VRX_NOEXCEPT;

VRX_ARRAY_API void vrx_cdf_rayleigh_Pinv_log_array(ptrdiff_t n, const double* lp, ptrdiff_t ls,
                                                   const double* sigma, ptrdiff_t ss, double* x,
                                                   ptrdiff_t xs) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Qinv_log_array(ptrdiff_t n, const double* lp, ptrdiff_t ls,
                                                   const double* sigma, ptrdiff_t ss, double* x,
                                                   ptrdiff_t xs) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Pinv_log_array_float(ptrdiff_t n, const float* lp, ptrdiff_t ls,
                                                         const float* sigma, ptrdiff_t ss, float* x,
                                                         ptrdiff_t xs) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Qinv_log_array_float(ptrdiff_t n, const float* lp, ptrdiff_t ls,
                                                         const float* sigma, ptrdiff_t ss, float* x,
                                                         ptrdiff_t xs) VRX_NOEXCEPT;
/* NOLINTEND(readability-inconsistent-declaration-parameter-name) */

#ifdef __cplusplus
}
#endif

#endif /* VRX_CDF_RAYLEIGH_LOG_H */
