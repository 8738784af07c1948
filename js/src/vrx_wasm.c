/* SPDX-License-Identifier: MIT */
/*
 * The WebAssembly module's own part: a fixed scratch area for the array
 * calls, and the loops over it. JavaScript copies a chunk of the
 * probabilities (and of the sigmas) in, calls the loop, and copies the
 * results out, so that the module's memory never grows and no view of it is
 * ever detached. The loops are the library's array kernels, and so are the
 * scalar calls, one element each, so that a number gets the bits an array
 * element gets (those of every other vrx package, on every platform).
 */
#include "rayleigh_kernels.h"

#define VRX_CHUNK 4096

/* p, sigma and the results, VRX_CHUNK elements each: the one writable data of
 * the module, which JavaScript fills and reads between the calls. */
/* NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables) */
static double scratch[3][VRX_CHUNK];

/* Where the scratch area starts, and how many elements a chunk holds. */
double* vrx_scratch(void) { return &scratch[0][0]; }

int vrx_chunk(void) { return VRX_CHUNK; }

/* For each function of the list (rayleigh_functions.def): its chunk loop,
 * out[i] = f(a[i], sigma[i]) for i < n, or f(a[i], sigma) with one sigma, by
 * the library's array kernel, vectorized. The calls on two numbers take
 * the kernels' one-element function, vrx_NAME_one, exported as it is. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                              \
  void vrx_##name##_chunk(int n, int sigma_array, double sigma) {                                \
    vrx_##name##_array(n, scratch[0], 1, sigma_array ? scratch[1] : &sigma, sigma_array ? 1 : 0, \
                       scratch[2], 1);                                                           \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
