/* SPDX-License-Identifier: MIT */
/*
 * vrx/rayleigh_distribution.h - the distribution functions of the Rayleigh
 * distribution with scale sigma, in the companion library vrx-array (CMake
 * target vrx::array, pkg-config module vrx-array, -lvrx-array -lvrx), at the
 * symbol version VRX_ARRAY_1.1 (CHANGELOG.md names its release). For x >= 0 and
 * t = x^2 / (2 sigma^2):
 *
 *     vrx_cdf_rayleigh_P(x, sigma)       = 1 - e^-t     the lower tail Pr(X <= x)
 *     vrx_cdf_rayleigh_Q(x, sigma)       = e^-t         the upper tail Pr(X > x)
 *     vrx_cdf_rayleigh_P_log(x, sigma)   = log(1 - e^-t)
 *     vrx_cdf_rayleigh_Q_log(x, sigma)   = -t
 *     vrx_pdf_rayleigh(x, sigma)         = (x / sigma^2) e^-t   the density
 *     vrx_pdf_rayleigh_log(x, sigma)     = log(x / sigma^2) - t
 *
 * t is carried to about twice binary64's precision, so that its rounding does
 * not reach the result: each is within 3 ulps of the exact value for every x
 * and sigma (Q, P and the density into the subnormal range by their absolute
 * error there, 2^-1074 an ulp; the density's logarithm near 0 by its
 * absolute error, 2^-52 an ulp), on vrx's own exp, expm1 and log, with the
 * same bits on every platform and in every language package of vrx (32-bit
 * x87 aside). The logarithms reach where the functions underflow: Q_log at
 * x = 40 sigma is -800, where Q is 0, and
 * vrx_cdf_rayleigh_Qinv_log(vrx_cdf_rayleigh_Q_log(x, sigma), sigma) gives
 * x back.
 *
 * The boundaries, whatever sigma is (NaN too), raising no flag:
 *   x <= 0 (-0, -inf and any negative x included): P = 0, Q = 1, P_log =
 *   -inf, Q_log = 0, density 0, its logarithm -inf;
 *   x = +inf: P = 1, Q = 0, P_log = 0, Q_log = -inf, density 0, its
 *   logarithm -inf.
 * A NaN x gives NaN. sigma is not validated: each function depends on it
 * through sigma^2, so a negative sigma gives what -sigma does; sigma = +-0
 * gives the values at x = +inf, sigma = +-inf those at x = 0, and a NaN
 * sigma gives NaN (for x > 0 finite). Where the result underflows (Q, the
 * density, and P_log = -0 far in the upper tail) "underflow" is raised;
 * where t overflows, Q_log and the density's logarithm are -inf, raising
 * "overflow". errno is never set.
 *
 * The array forms compute, for i = 0 .. n-1, out[i * os] = f(x[i * xs],
 * sigma[i * ss]), with the steps, overlap and instruction-set levels of
 * <vrx/cdf_rayleigh_array.h>; each element has the scalar function's bits.
 * The _float forms compute (float)f((double)x, (double)sigma).
 */
#ifndef VRX_RAYLEIGH_DISTRIBUTION_H
#define VRX_RAYLEIGH_DISTRIBUTION_H

#include <vrx/cdf_rayleigh_array.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library defines these from its list of functions, under one set of
 * parameter names: NOLINTBEGIN(readability-inconsistent-declaration-parameter-name) */

VRX_ARRAY_API double vrx_cdf_rayleigh_P(double x, double sigma) VRX_NOEXCEPT;
VRX_ARRAY_API double vrx_cdf_rayleigh_Q(double x, double sigma) VRX_NOEXCEPT;
VRX_ARRAY_API double vrx_cdf_rayleigh_P_log(double x, double sigma) VRX_NOEXCEPT;
VRX_ARRAY_API double vrx_cdf_rayleigh_Q_log(double x, double sigma) VRX_NOEXCEPT;
VRX_ARRAY_API double vrx_pdf_rayleigh(double x, double sigma) VRX_NOEXCEPT;
VRX_ARRAY_API double vrx_pdf_rayleigh_log(double x, double sigma) VRX_NOEXCEPT;

VRX_ARRAY_API void vrx_cdf_rayleigh_P_array(ptrdiff_t n, const double* x, ptrdiff_t xs,
                                            const double* sigma, ptrdiff_t ss, double* out,
                                            ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Q_array(ptrdiff_t n, const double* x, ptrdiff_t xs,
                                            const double* sigma, ptrdiff_t ss, double* out,
                                            ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_P_log_array(ptrdiff_t n, const double* x, ptrdiff_t xs,
                                                const double* sigma, ptrdiff_t ss, double* out,
                                                ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Q_log_array(ptrdiff_t n, const double* x, ptrdiff_t xs,
                                                const double* sigma, ptrdiff_t ss, double* out,
                                                ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_pdf_rayleigh_array(ptrdiff_t n, const double* x, ptrdiff_t xs,
                                          const double* sigma, ptrdiff_t ss, double* out,
                                          ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_pdf_rayleigh_log_array(ptrdiff_t n, const double* x, ptrdiff_t xs,
                                              const double* sigma, ptrdiff_t ss, double* out,
                                              ptrdiff_t os) VRX_NOEXCEPT;

VRX_ARRAY_API void vrx_cdf_rayleigh_P_array_float(ptrdiff_t n, const float* x, ptrdiff_t xs,
                                                  const float* sigma, ptrdiff_t ss, float* out,
                                                  ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Q_array_float(ptrdiff_t n, const float* x, ptrdiff_t xs,
                                                  const float* sigma, ptrdiff_t ss, float* out,
                                                  ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_P_log_array_float(ptrdiff_t n, const float* x, ptrdiff_t xs,
                                                      const float* sigma, ptrdiff_t ss, float* out,
                                                      ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_cdf_rayleigh_Q_log_array_float(ptrdiff_t n, const float* x, ptrdiff_t xs,
                                                      const float* sigma, ptrdiff_t ss, float* out,
                                                      ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_pdf_rayleigh_array_float(ptrdiff_t n, const float* x, ptrdiff_t xs,
                                                const float* sigma, ptrdiff_t ss, float* out,
                                                ptrdiff_t os) VRX_NOEXCEPT;
VRX_ARRAY_API void vrx_pdf_rayleigh_log_array_float(ptrdiff_t n, const float* x, ptrdiff_t xs,
                                                    const float* sigma, ptrdiff_t ss, float* out,
                                                    ptrdiff_t os) VRX_NOEXCEPT;
/* NOLINTEND(readability-inconsistent-declaration-parameter-name) */

#ifdef __cplusplus
}
#endif

#endif /* VRX_RAYLEIGH_DISTRIBUTION_H */
