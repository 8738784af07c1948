// SPDX-License-Identifier: MIT
// The array kernels of rayleigh_kernels.h: one loop per tail and type, in
// which the common path (0 < p < 1, normal sigma below 2^1023) is the
// exported functions' own, inlined from rayleigh_common.hpp, and every other
// element calls the exported function. Either way an element gets the bits
// of one call, at the cost of the arithmetic alone.
#include "rayleigh_kernels.h"

#include <vrx/cdf_rayleigh.h>

#include "rayleigh_common.hpp"

#include <cstddef>

namespace {

using vrx::detail::is_special;

using Exported = double (*)(double, double) noexcept;
using Closed = double (*)(double, double, bool);

// One element, read before x is written: x may be p or sigma itself.
template <Exported f, Closed closed>
inline double one(double p, double sigma) {
  return is_special(p, sigma) ? f(p, sigma) : closed(p, sigma, true);
}

template <Exported f, Closed closed>
void run(std::ptrdiff_t n, const double* p, std::ptrdiff_t ps, const double* sigma,
         std::ptrdiff_t ss, double* x, std::ptrdiff_t xs) noexcept {
  std::ptrdiff_t i = 0;
#if defined(__wasm__)
  // Four at a time, all read before any is written: WebAssembly engines do
  // not overlap one element's math calls with the next one's across a store
  // that may alias, and the loop costs some 10% less so. Native code does
  // better element by element.
  for (; i + 4 <= n; i += 4) {
    double in[4];
    double scale[4];
    double out[4];
    for (int k = 0; k < 4; ++k) {
      in[k] = p[(i + k) * ps];
      scale[k] = sigma[(i + k) * ss];
    }
    for (int k = 0; k < 4; ++k) {
      out[k] = one<f, closed>(in[k], scale[k]);
    }
    for (int k = 0; k < 4; ++k) {
      x[(i + k) * xs] = out[k];
    }
  }
#endif
  for (; i < n; ++i) {
    x[i * xs] = one<f, closed>(p[i * ps], sigma[i * ss]);
  }
}

// float32 through binary64: the inputs widen exactly, the result rounds once.
template <Exported f, Closed closed>
void run_float(std::ptrdiff_t n, const float* p, std::ptrdiff_t ps, const float* sigma,
               std::ptrdiff_t ss, float* x, std::ptrdiff_t xs) noexcept {
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    x[i * xs] = static_cast<float>(
        one<f, closed>(static_cast<double>(p[i * ps]), static_cast<double>(sigma[i * ss])));
  }
}

}  // namespace

extern "C" void vrx_cdf_rayleigh_Pinv_array(std::ptrdiff_t n, const double* p, std::ptrdiff_t ps,
                                            const double* sigma, std::ptrdiff_t ss, double* x,
                                            std::ptrdiff_t xs) noexcept {
  run<vrx_cdf_rayleigh_Pinv, vrx::detail::lower>(n, p, ps, sigma, ss, x, xs);
}

extern "C" void vrx_cdf_rayleigh_Qinv_array(std::ptrdiff_t n, const double* q, std::ptrdiff_t qs,
                                            const double* sigma, std::ptrdiff_t ss, double* x,
                                            std::ptrdiff_t xs) noexcept {
  run<vrx_cdf_rayleigh_Qinv, vrx::detail::upper>(n, q, qs, sigma, ss, x, xs);
}

extern "C" void vrx_cdf_rayleigh_Pinv_array_float(std::ptrdiff_t n, const float* p,
                                                  std::ptrdiff_t ps, const float* sigma,
                                                  std::ptrdiff_t ss, float* x,
                                                  std::ptrdiff_t xs) noexcept {
  run_float<vrx_cdf_rayleigh_Pinv, vrx::detail::lower>(n, p, ps, sigma, ss, x, xs);
}

extern "C" void vrx_cdf_rayleigh_Qinv_array_float(std::ptrdiff_t n, const float* q,
                                                  std::ptrdiff_t qs, const float* sigma,
                                                  std::ptrdiff_t ss, float* x,
                                                  std::ptrdiff_t xs) noexcept {
  run_float<vrx_cdf_rayleigh_Qinv, vrx::detail::upper>(n, q, qs, sigma, ss, x, xs);
}
