# SPDX-License-Identifier: MIT
# Writes, from the list of functions (cdf/rayleigh_functions.def), programs
# that call every function of the list through the installed headers and
# modules, and check that each scalar call and each element of its array
# forms agree: every_function.c (compiled as C and as C++) and
# every_function.f90 (through `use` of the Fortran modules). A function
# missing from a header, a module or the library's exports, or a module
# procedure that is not public, fails to compile or link.
#   cmake -DOUT=DIR -P cmake/every-function.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/functions.cmake)
set(argument_quantile 0.25)
set(argument_log_quantile -0.25)
set(argument_value 1.25)
set(module_quantile vrx_cdf_rayleigh)
set(module_log_quantile vrx_cdf_rayleigh_log)
set(module_value vrx_rayleigh_distribution)

set(c "/* Written by cmake/every-function.cmake from the list of functions. */
#include <vrx/cdf_rayleigh.h>
#include <vrx/cdf_rayleigh_array.h>
#include <vrx/cdf_rayleigh_log.h>
#include <vrx/rayleigh_distribution.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

/* The scalar function and its array forms: the same bits where the scalar
 * is the companion library's (EXACT), within 2 ulps where it is libvrx's,
 * on the platform's libm. */
static void check(const char* name, double scalar, double element, float single, int exact) {
  const float rounded = (float)element;
  const int same = exact ? memcmp(&scalar, &element, sizeof scalar) == 0
                         : fabs(scalar - element) <= 4.5e-16 * fabs(scalar);
  if (!same || memcmp(&rounded, &single, sizeof single) != 0) {
    printf(\"%s: %a, its array form %a\\n\", name, scalar, element);
    ++failures;
  }
}

int main(void) {
  const double sigma = 2.0;
  const float sigma_f = 2.0F;
  double out = 0.0;
  float out_f = 0.0F;
")
set(f "! Written by cmake/every-function.cmake from the list of functions.
program every_function
  use, intrinsic :: iso_c_binding, only: c_double, c_intptr_t
")
foreach(module IN ITEMS vrx_cdf_rayleigh vrx_cdf_rayleigh_log vrx_rayleigh_distribution)
  string(APPEND f "  use ${module}\n")
endforeach()
string(APPEND f "  implicit none
  integer :: failures = 0
  real(c_double) :: a(2), y(2)
")
set(count 0)
foreach(name IN LISTS VRX_FUNCTIONS)
  set(kind ${VRX_FUNCTION_KIND_${name}})
  set(a ${argument_${kind}})
  set(exact 1)
  if(VRX_FUNCTION_SCALAR_${name} STREQUAL "vrx")
    set(exact 0)
  endif()
  string(APPEND c "  {
    const double a = ${a};
    const float a_f = ${a}F;
    vrx_${name}_array(1, &a, 1, &sigma, 0, &out, 1);
    vrx_${name}_array_float(1, &a_f, 1, &sigma_f, 0, &out_f, 1);
    check(\"vrx_${name}\", vrx_${name}(a, sigma), out, out_f, ${exact});
  }
")
  string(APPEND f "  a = [${a}_c_double, ${a}_c_double]
  y = vrx_${name}(a, 2.0_c_double)
  call vrx_${name}_array(2_c_intptr_t, a, 1_c_intptr_t, [2.0_c_double], 0_c_intptr_t, a, 1_c_intptr_t)
  if (any(transfer(y, 0_c_intptr_t, 2) /= transfer(a, 0_c_intptr_t, 2))) then
    print '(a)', 'vrx_${name}: its array form differs'
    failures = failures + 1
  end if
")
  math(EXPR count "${count} + 1")
endforeach()
string(APPEND c "  printf(\"every function of the list (${count}): %s\\n\", failures == 0 ? \"ok\" : \"FAILED\");
  return failures != 0;
}
")
string(APPEND f "  if (failures /= 0) error stop 1
  print '(a)', 'every function of the list (${count}) through use: ok'
end program every_function
")
file(WRITE ${OUT}/every_function.c "${c}")
file(WRITE ${OUT}/every_function.cpp "${c}")
file(WRITE ${OUT}/every_function.f90 "${f}")
