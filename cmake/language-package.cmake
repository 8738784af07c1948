# SPDX-License-Identifier: MIT
# Shared by the Octave and R packages (octave/, r/): each is its folder's own
# files with the library's source and header added, staged into the build and
# packed from there, and each is checked against the C library's own values.

set(VRX_PACKAGED_LIBRARY ${PROJECT_SOURCE_DIR}/cdf/rayleigh.cpp
  ${PROJECT_SOURCE_DIR}/include/vrx/cdf_rayleigh.h)

# Fails unless this folder's DESCRIPTION has the project's version.
function(vrx_check_description_version)
  file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/DESCRIPTION version REGEX "^Version: ")
  if(NOT version STREQUAL "Version: ${PROJECT_VERSION}")
    message(FATAL_ERROR
      "${CMAKE_CURRENT_SOURCE_DIR}/DESCRIPTION says '${version}', the project ${PROJECT_VERSION}")
  endif()
endfunction()

# Sets VAR to the commands that lay out STAGE afresh: this folder's FILES at
# their own paths, and the library's source and header in STAGE/src (the
# header as vrx/cdf_rayleigh.h).
function(vrx_stage_commands var stage)
  set(commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage})
  foreach(file IN LISTS ARGN)
    get_filename_component(dir ${stage}/${file} DIRECTORY)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${stage}/${file})
  endforeach()
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/src/vrx
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cdf/rayleigh.cpp ${stage}/src/rayleigh.cpp
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/include/vrx/cdf_rayleigh.h
      ${stage}/src/vrx/cdf_rayleigh.h)
  set(${var} ${commands} PARENT_SCOPE)
endfunction()

# Adds the test NAME, the shell script CHECK run as
#   CHECK TARBALL WORK_DIR REFERENCE
# after the test NAME_reference has written REFERENCE: COUNT lines of random
# inputs and the C library's results (tests/reference_values.c).
function(vrx_add_package_check name check tarball count)
  set(reference ${CMAKE_CURRENT_BINARY_DIR}/reference.txt)
  add_test(NAME ${name}_reference
    COMMAND sh -c "'$<TARGET_FILE:vrx_reference_values>' ${count} > '${reference}'")
  add_test(NAME ${name} COMMAND sh ${check} ${tarball} ${CMAKE_CURRENT_BINARY_DIR}/check
    ${reference})
  set_tests_properties(${name}_reference PROPERTIES FIXTURES_SETUP ${name}_reference)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_reference TIMEOUT 900)
endfunction()

# Adds the target NAME that runs this folder's bench/run.sh on the TARBALL
# that PACKAGE_TARGET makes, with the C-call timer (bench/c_call.c).
function(vrx_add_package_bench name package_target tarball comment)
  add_custom_target(${name}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/bench/run.sh ${tarball}
      ${CMAKE_CURRENT_BINARY_DIR}/bench $<TARGET_FILE:vrx_c_call>
    DEPENDS ${package_target} vrx_c_call USES_TERMINAL
    COMMENT "${comment}")
endfunction()
