/* SPDX-License-Identifier: MIT */
/* The control of check_quiet.sh: an ordered comparison, comisd, which
 * raises "invalid" for a quiet NaN (by its intrinsic, which every compiler
 * emits as that instruction, optimizing or not). */
#include <emmintrin.h>

int vrx_signalling_control(double a, double b);
int vrx_signalling_control(double a, double b) {
  return _mm_comilt_sd(_mm_set_sd(a), _mm_set_sd(b));
}
