# SPDX-License-Identifier: MIT
# Shared by the language packages (octave/, r/): each is its
# folder's own files with the library's source and header added, staged into
# the build by cmake/stage-package.cmake and packed from there, and each is
# checked against the C library's own values.

# Sets VAR to what staging the package PACKAGE (octave or r) reads:
# every file of its folder, the library's source and header, and the files
# that hold the version, the date and the flags. Globbed, and globbed again
# at build time, so that a file added to a package is staged without a
# list to edit.
function(vrx_stage_inputs var package)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS LIST_DIRECTORIES false
    ${PROJECT_SOURCE_DIR}/${package}/*)
  file(GLOB library CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cdf/*.cpp
    ${PROJECT_SOURCE_DIR}/cdf/*.hpp ${PROJECT_SOURCE_DIR}/cdf/*.h ${PROJECT_SOURCE_DIR}/cdf/*.def
    ${PROJECT_SOURCE_DIR}/include/vrx/*.h
    ${PROJECT_SOURCE_DIR}/tests/data/logp-reference.txt ${PROJECT_SOURCE_DIR}/tests/data/worked-values.txt
    ${PROJECT_SOURCE_DIR}/tests/data/kernel-values.txt ${PROJECT_SOURCE_DIR}/tests/data/logp-values.txt
    ${PROJECT_SOURCE_DIR}/tests/data/ulp-bounds.txt
    ${PROJECT_SOURCE_DIR}/tests/data/distribution-values.txt)
  set(${var} ${inputs} ${library} ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    ${PROJECT_SOURCE_DIR}/CMakeLists.txt ${PROJECT_SOURCE_DIR}/cmake/stage-package.cmake
    ${PROJECT_SOURCE_DIR}/cmake/release.cmake ${PROJECT_SOURCE_DIR}/cmake/ieee-flags.cmake
    PARENT_SCOPE)
endfunction()

# Sets VAR to the command that stages PACKAGE into DEST (a folder, or a
# .tar.gz archive).
function(vrx_stage_command var package dest)
  set(${var} COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/stage-package.cmake
    ${package} ${dest} PARENT_SCOPE)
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
