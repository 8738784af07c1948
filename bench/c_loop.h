/* SPDX-License-Identifier: MIT */
/*
 * The plain C loop that the language bindings are timed against in their own
 * process: x[i] = f(p[i], sigma[i * ss]) for i < n, f the exported
 * vrx_cdf_rayleigh_Pinv (tail 'P') or vrx_cdf_rayleigh_Qinv (tail 'Q'), a
 * call into libvrx per element, as a C program over the library writes it.
 * ss is 0 for one sigma, 1 for one per element.
 */
#ifndef VRX_BENCH_C_LOOP_H
#define VRX_BENCH_C_LOOP_H

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): also C */

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
__attribute__((visibility("default")))
#endif
void vrx_bench_c_loop(int tail, ptrdiff_t n, const double* p, const double* sigma, ptrdiff_t ss,
                      double* x);

#ifdef __cplusplus
}
#endif

#endif /* VRX_BENCH_C_LOOP_H */
