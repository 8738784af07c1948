/* SPDX-License-Identifier: MIT */
/*
 * vrx/cdf_rayleigh.h - quantile functions of the Rayleigh distribution.
 *
 * For scale sigma the lower tail is P(x) = 1 - exp(-x^2 / (2 sigma^2)) and the
 * upper tail is Q(x) = exp(-x^2 / (2 sigma^2)), x >= 0. The functions below
 * invert them in closed form.
 *
 * Both are plain C functions usable from C99 and from C++98 on. They keep no
 * state, allocate nothing and are safe to call from any number of threads at
 * once. Nothing is reported besides the result. At the four boundary
 * probabilities no math function is called: no floating-point exception flag
 * is raised and errno is untouched. For every other probability errno and
 * the flags are those of the steps: the platform's log1p, log and sqrt (with
 * an IEEE 754 math library such as glibc or musl a probability outside
 * [0, 1] raises "invalid"; mingw-w64's log and log1p raise nothing there),
 * and the products by sqrt(2) and by sigma, which may raise "inexact",
 * "underflow" (tiny sigma) or "overflow" (sigma near DBL_MAX).
 */
#ifndef VRX_CDF_RAYLEIGH_H
#define VRX_CDF_RAYLEIGH_H

/* Windows: the DLL exports the functions; a program calls them through the
 * import library whether or not they are declared dllimport, which only
 * spares a jump, so the declaration is plain unless VRX_DLL asks for it
 * (the CMake package's target for the DLL sets it). A program or binding
 * that compiles the library in needs no macro. */
#if defined(_WIN32) && defined(VRX_BUILDING) && !defined(VRX_STATIC)
#define VRX_API __declspec(dllexport)
#elif defined(_WIN32) && defined(VRX_DLL) && !defined(VRX_BUILDING)
#define VRX_API __declspec(dllimport)
#elif defined(__GNUC__)
#define VRX_API __attribute__((visibility("default")))
#else
#define VRX_API
#endif

/* The functions throw nothing: noexcept from C++11 on, throw() before. */
#if defined(__cplusplus) && \
    (__cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L))
#define VRX_NOEXCEPT noexcept
#elif defined(__cplusplus)
#define VRX_NOEXCEPT throw()
#else
#define VRX_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Lower-tail quantile: the x with Pr(X <= x) = P, that is
 *     x = sigma * sqrt(2) * sqrt(-log1p(-P)).
 *
 * P = 1 gives +inf and P = +-0 gives +0.0, for every sigma (sigma is not
 * read), raising no flag. P outside [0, 1] or NaN gives NaN. sigma is not
 * validated: for 0 < P < 1 the sign of the result is
 * the sign of sigma, sigma = +-0 gives +-0, sigma = +-inf gives +-inf and a
 * NaN sigma gives NaN. An upper-tail probability
 * Q (a false-alarm rate) belongs to vrx_cdf_rayleigh_Qinv(Q, sigma):
 * vrx_cdf_rayleigh_Pinv(1 - Q, sigma) loses every digit of Q below 1e-16.
 */
VRX_API double vrx_cdf_rayleigh_Pinv(double P, double sigma) VRX_NOEXCEPT;

/*
 * Upper-tail quantile: the x with Pr(X > x) = Q, that is
 *     x = sigma * sqrt(2) * sqrt(-log(Q)).
 *
 * Q = +-0 gives +inf and Q = 1 gives +0.0, for every sigma (sigma is not
 * read), raising no flag. Q outside [0, 1] or NaN gives NaN. sigma is not
 * validated: for 0 < Q < 1 the sign of the result is
 * the sign of sigma, sigma = +-0 gives +-0, sigma = +-inf gives +-inf and a
 * NaN sigma gives NaN.
 */
VRX_API double vrx_cdf_rayleigh_Qinv(double Q, double sigma) VRX_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* VRX_CDF_RAYLEIGH_H */
