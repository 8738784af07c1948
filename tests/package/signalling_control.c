/* SPDX-License-Identifier: MIT */
/* The control of check_quiet.sh: an ordered comparison, which x86-64
 * compiles as comisd, raising "invalid" for a quiet NaN. */
int vrx_signalling_control(double a, double b);
int vrx_signalling_control(double a, double b) { return a < b; }
