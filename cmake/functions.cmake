# SPDX-License-Identifier: MIT
# The list of functions, cdf/rayleigh_functions.def, read for CMake: sets
#   VRX_FUNCTIONS                the NAMEs (cdf_rayleigh_Pinv, ...), in order
#   VRX_FUNCTION_JS_<NAME>       its JavaScript name
#   VRX_FUNCTION_FORM_<NAME>     its form (Lower, ..., LogDensity)
#   VRX_FUNCTION_KIND_<NAME>     quantile (of a probability), log_quantile
#                                (of a log-probability) or value (a function
#                                of x), from the form
#   VRX_FUNCTION_ARGUMENT_<NAME> its first argument's name (P, Q, lp, x)
#   VRX_FUNCTION_SCALAR_<NAME>   vrx or array, the library of its scalar
#   VRX_FUNCTION_NODE_<NAME>     the version node of its exports (VRX_ARRAY_1.1)
#   VRX_FUNCTION_SCIPY_<NAME>    its scipy.stats.rayleigh method, or none
#   VRX_ARRAY_NODES              the companion library's version nodes, oldest first
#   VRX_ARRAY_EXPORTS_<NODE>     what the companion library exports at NODE:
#                                the array kernels of its functions (double
#                                and float), and the scalar functions that
#                                libvrx lacks, sorted
#   VRX_ARRAY_EXPORTS            all of them, sorted
#   VRX_ARRAY_VERSIONED          each as SYMBOL@@NODE, sorted
# Included by the project and by the scripts run with cmake -P.
get_filename_component(vrx_functions_top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(vrx_functions_file ${vrx_functions_top}/cdf/rayleigh_functions.def)
file(STRINGS ${vrx_functions_file} vrx_rows REGEX "^VRX_FUNCTION\\(")
# A row of a function that no binding has, for the control of
# check-functions.cmake (cmake -DVRX_EXTRA_ROW=... -P).
if(DEFINED VRX_EXTRA_ROW)
  list(APPEND vrx_rows "${VRX_EXTRA_ROW}")
endif()
set(vrx_forms_quantile Lower Upper)
set(vrx_forms_log_quantile LogLower LogUpper)
set(vrx_forms_value P Q LogP LogQ Density LogDensity)
set(VRX_FUNCTIONS)
set(VRX_ARRAY_NODES)
set(VRX_ARRAY_EXPORTS)
set(VRX_ARRAY_VERSIONED)
foreach(row IN LISTS vrx_rows)
  if(NOT row MATCHES "^VRX_FUNCTION\\(([A-Za-z_]+), ([A-Za-z]+), ([A-Za-z]+), ([A-Za-z]+), (vrx|array), ([0-9]+\\.[0-9]+), ([a-z]+)\\)$")
    message(FATAL_ERROR "cdf/rayleigh_functions.def: not a row: ${row}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(node VRX_ARRAY_${CMAKE_MATCH_6})
  list(APPEND VRX_FUNCTIONS ${name})
  set(VRX_FUNCTION_JS_${name} ${CMAKE_MATCH_2})
  set(VRX_FUNCTION_FORM_${name} ${CMAKE_MATCH_3})
  set(VRX_FUNCTION_ARGUMENT_${name} ${CMAKE_MATCH_4})
  set(VRX_FUNCTION_SCALAR_${name} ${CMAKE_MATCH_5})
  set(VRX_FUNCTION_NODE_${name} ${node})
  set(VRX_FUNCTION_SCIPY_${name} ${CMAKE_MATCH_7})
  unset(VRX_FUNCTION_KIND_${name})
  foreach(kind quantile log_quantile value)
    if(CMAKE_MATCH_3 IN_LIST vrx_forms_${kind})
      set(VRX_FUNCTION_KIND_${name} ${kind})
    endif()
  endforeach()
  if(NOT DEFINED VRX_FUNCTION_KIND_${name})
    message(FATAL_ERROR "cdf/rayleigh_functions.def: ${name}: no form ${CMAKE_MATCH_3}")
  endif()
  if(NOT node IN_LIST VRX_ARRAY_NODES)
    list(APPEND VRX_ARRAY_NODES ${node})
    set(VRX_ARRAY_EXPORTS_${node})
  endif()
  set(symbols vrx_${name}_array vrx_${name}_array_float)
  if(CMAKE_MATCH_5 STREQUAL "array")
    list(APPEND symbols vrx_${name})
  endif()
  list(APPEND VRX_ARRAY_EXPORTS_${node} ${symbols})
  list(APPEND VRX_ARRAY_EXPORTS ${symbols})
  list(TRANSFORM symbols APPEND "@@${node}")
  list(APPEND VRX_ARRAY_VERSIONED ${symbols})
endforeach()
list(SORT VRX_ARRAY_EXPORTS)
list(SORT VRX_ARRAY_VERSIONED)
foreach(node IN LISTS VRX_ARRAY_NODES)
  list(SORT VRX_ARRAY_EXPORTS_${node})
endforeach()
if(DEFINED PROJECT_SOURCE_DIR)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vrx_functions_file})
endif()
unset(vrx_rows)
