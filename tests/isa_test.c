/* SPDX-License-Identifier: MIT */
/*
 * Prints the level that the array kernels run (vrx_cdf_rayleigh_isa) and
 * the widest one that the CPU has, as the test reads it itself: every
 * feature of that level's loops, by CPUID. check_isa.sh runs it with each
 * VRX_ISA value, natively and on emulated CPUs.
 */
#include "rayleigh_kernels.h"

#include <stdio.h>

static const char* cpu_level(void) {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
      __builtin_cpu_supports("avx2")) {
    return "avx512";
  }
  if (__builtin_cpu_supports("avx2")) {
    return "avx2";
  }
#endif
  return "baseline";
}

int main(void) {
  const double p = 0.5;
  const double sigma = 1.0;
  double x = 0.0;
  vrx_cdf_rayleigh_Pinv_array(1, &p, 1, &sigma, 0, &x, 1); /* the level is chosen here */
  printf("%s %s %.17g\n", vrx_cdf_rayleigh_isa(), cpu_level(), x);
  return 0;
}
