# SPDX-License-Identifier: MIT
# The list of functions, cdf/rayleigh_functions.def, read for CMake: sets
#   VRX_FUNCTIONS            the NAMEs (Pinv, Qinv, Pinv_log, Qinv_log)
#   VRX_FUNCTION_JS_<NAME>   its JavaScript name
#   VRX_FUNCTION_TAIL_<NAME> lower or upper
#   VRX_FUNCTION_ARG_<NAME>  probability or log_probability
#   VRX_ARRAY_EXPORTS        what the companion library exports: the array
#                            kernels of every function (double and float),
#                            and the scalar functions that libvrx lacks
# Included by the project and by the scripts run with cmake -P.
get_filename_component(vrx_functions_top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(vrx_functions_file ${vrx_functions_top}/cdf/rayleigh_functions.def)
file(STRINGS ${vrx_functions_file} vrx_rows REGEX "^VRX_FUNCTION\\(")
# A row of a function that no binding has, for the control of
# check-functions.cmake (cmake -DVRX_EXTRA_ROW=... -P).
if(DEFINED VRX_EXTRA_ROW)
  list(APPEND vrx_rows "${VRX_EXTRA_ROW}")
endif()
set(VRX_FUNCTIONS)
set(VRX_ARRAY_EXPORTS)
foreach(row IN LISTS vrx_rows)
  if(NOT row MATCHES "^VRX_FUNCTION\\(([A-Za-z_]+), ([A-Za-z]+), (lower|upper), (probability|log_probability)\\)$")
    message(FATAL_ERROR "cdf/rayleigh_functions.def: not a row: ${row}")
  endif()
  set(name ${CMAKE_MATCH_1})
  list(APPEND VRX_FUNCTIONS ${name})
  set(VRX_FUNCTION_JS_${name} ${CMAKE_MATCH_2})
  set(VRX_FUNCTION_TAIL_${name} ${CMAKE_MATCH_3})
  set(VRX_FUNCTION_ARG_${name} ${CMAKE_MATCH_4})
  if(CMAKE_MATCH_4 STREQUAL "log_probability")
    list(APPEND VRX_ARRAY_EXPORTS vrx_cdf_rayleigh_${name})
  endif()
  list(APPEND VRX_ARRAY_EXPORTS vrx_cdf_rayleigh_${name}_array vrx_cdf_rayleigh_${name}_array_float)
endforeach()
list(SORT VRX_ARRAY_EXPORTS)
if(DEFINED PROJECT_SOURCE_DIR)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vrx_functions_file})
endif()
unset(vrx_rows)
