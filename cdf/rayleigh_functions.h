/* SPDX-License-Identifier: MIT */
/*
 * The one list of vrx's quantile functions, one row each:
 *
 *     VRX_FUNCTION(NAME, JS_NAME, TAIL, ARGUMENT)
 *
 * NAME      vrx_cdf_rayleigh_NAME in C, with the array kernels
 *           vrx_cdf_rayleigh_NAME_array and _array_float and the one-element
 *           function vrx_cdf_rayleigh_NAME_one (rayleigh_kernels.h);
 *           cdf_rayleigh_NAME in Python and R, vrx_cdf_rayleigh_NAME in
 *           Octave and Fortran;
 * JS_NAME   its name in JavaScript;
 * TAIL      lower or upper;
 * ARGUMENT  probability or log_probability, what its first argument is.
 *
 * A binding's C code expands the list with its own VRX_FUNCTION; CMake
 * reads it (cmake/functions.cmake) for the export lists, the version script
 * and the other bindings' registrations, and the build checks each
 * binding's declarations and docs against it. A function is added here, in
 * one row, with its kernel (rayleigh_forms.hpp) and its tests.
 */
VRX_FUNCTION(Pinv, cdfRayleighPinv, lower, probability)
VRX_FUNCTION(Qinv, cdfRayleighQinv, upper, probability)
VRX_FUNCTION(Pinv_log, cdfRayleighPinvLog, lower, log_probability)
VRX_FUNCTION(Qinv_log, cdfRayleighQinvLog, upper, log_probability)
