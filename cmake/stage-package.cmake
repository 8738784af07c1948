# SPDX-License-Identifier: MIT
# Stages a language package: its folder's files, with the library's source
# and header added where that package compiles them, and the release's facts
# filled in. The one way the library's source reaches the Octave and R
# packages; the repository keeps no copy of it in their folders. (The Python
# package is built by the project's CMake itself: pyproject.toml.)
#
#   cmake -P cmake/stage-package.cmake PACKAGE DEST
#
# PACKAGE is octave, r or js (whose build adds the WebAssembly
# module). DEST is the folder to write (made afresh),
# or, ending in .tar.gz, the archive to pack with the folder as vrx/ in it
# (Octave's pkg install takes such an archive). In every staged file the
# placeholders @VRX_VERSION@, @VRX_RELEASE_DATE@, @VRX_IEEE_FLAGS@,
# @VRX_CXX_FLAGS@ and @VRX_KERNEL_FLAGS@ become the version, the release
# date, the IEEE flags, those of the C++ sources and those of the array
# kernels (cmake/ieee-flags.cmake), and @VRX_WORKED_VALUES_P@ and _Q@ each
# tail's worked values (tests/data/worked-values.txt) as a matrix.
# What a package leaves out is its ecosystem's own business (R's
# .Rbuildignore, npm's files); only the repository's checks and
# build files are left out here.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ieee-flags.cmake)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# The arguments after the script's name.
set(args)
foreach(i RANGE 1 ${CMAKE_ARGC})
  if(i LESS CMAKE_ARGC AND DEFINED CMAKE_ARGV${i})
    list(APPEND args "${CMAKE_ARGV${i}}")
  endif()
endforeach()
list(FIND args "-P" at)
math(EXPR at "${at} + 2")
list(SUBLIST args ${at} -1 args)
list(LENGTH args count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "usage: cmake -P cmake/stage-package.cmake octave|r|js DEST")
endif()
list(GET args 0 package)
list(GET args 1 dest)
get_filename_component(dest ${dest} ABSOLUTE)

# Where the library's source and header go, and what stays behind.
if(package STREQUAL "octave")
  set(library_dir src)
  set(header_dir src/vrx)
  set(license COPYING)
  set(left_out "^CMakeLists\\.txt$" "^bench/" "^tests/")
elseif(package STREQUAL "r")
  set(library_dir src)
  set(header_dir src/vrx)
  set(license "")  # R's LICENSE is CRAN's two-line form, the package's own
  set(left_out "^CMakeLists\\.txt$" "^ci/" "^bench/" "\\.o$" "\\.so$" "^src/Makevars$")
elseif(package STREQUAL "js")
  # npm's "files" names what the tarball ships: the JavaScript and the
  # declarations that the build writes into dist/, with the module compiled
  # from the library's source embedded.
  set(library_dir "")
  set(license LICENSE)
  set(left_out "^CMakeLists\\.txt$" "^write-module\\.cmake$" "^pack\\.sh$" "(^|/)node_modules/" "^dist/")
else()
  message(FATAL_ERROR "stage-package: no package '${package}' (octave, r or js)")
endif()

if(dest MATCHES "\\.tar\\.gz$")
  set(archive ${dest})
  set(dest ${archive}.stage/vrx)
  file(REMOVE_RECURSE ${archive}.stage)
else()
  file(REMOVE_RECURSE ${dest})
endif()

# The worked values of each tail, tests/data/worked-values.txt as an Octave
# matrix of rows [p, sigma, x, tolerance], for @VRX_WORKED_VALUES_P@ and _Q@.
file(STRINGS ${top}/tests/data/worked-values.txt worked_rows REGEX "^[PQ] ")
set(worked_P "")
set(worked_Q "")
foreach(row IN LISTS worked_rows)
  string(SUBSTRING "${row}" 0 1 tail)
  string(SUBSTRING "${row}" 2 -1 numbers)
  string(REPLACE " " ", " numbers "${numbers}")
  string(APPEND worked_${tail} "${numbers}; ")
endforeach()
string(REGEX REPLACE "; $" "" worked_P "${worked_P}")
string(REGEX REPLACE "; $" "" worked_Q "${worked_Q}")
set(worked_P "[${worked_P}]")
set(worked_Q "[${worked_Q}]")

list(JOIN VRX_IEEE_FLAGS " " ieee_flags)
list(JOIN VRX_CXX_FLAGS " " cxx_flags)
list(JOIN VRX_KERNEL_FLAGS " " kernel_flags)
list(JOIN VRX_KERNEL_GCC_FLAGS " " kernel_gcc_flags)
string(APPEND kernel_flags " ${kernel_gcc_flags}")
function(stage_file from to)
  get_filename_component(dir ${dest}/${to} DIRECTORY)
  file(COPY ${from} DESTINATION ${dir})
  get_filename_component(name ${from} NAME)
  get_filename_component(to_name ${to} NAME)
  if(NOT name STREQUAL to_name)
    file(RENAME ${dir}/${name} ${dir}/${to_name})
  endif()
  file(READ ${dest}/${to} content)
  if(content MATCHES "@VRX_")
    string(REPLACE "@VRX_VERSION@" "${VRX_VERSION}" content "${content}")
    string(REPLACE "@VRX_RELEASE_DATE@" "${VRX_RELEASE_DATE}" content "${content}")
    string(REPLACE "@VRX_IEEE_FLAGS@" "${ieee_flags}" content "${content}")
    string(REPLACE "@VRX_CXX_FLAGS@" "${cxx_flags}" content "${content}")
    string(REPLACE "@VRX_KERNEL_FLAGS@" "${kernel_flags}" content "${content}")
    string(REPLACE "@VRX_WORKED_VALUES_P@" "${worked_P}" content "${content}")
    string(REPLACE "@VRX_WORKED_VALUES_Q@" "${worked_Q}" content "${content}")
    file(WRITE ${dest}/${to} "${content}")
  endif()
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${top}/${package} ${top}/${package}/*)
list(SORT files)
foreach(file IN LISTS files)
  set(keep TRUE)
  foreach(regex IN LISTS left_out)
    if(file MATCHES "${regex}")
      set(keep FALSE)
    endif()
  endforeach()
  if(keep)
    stage_file(${top}/${package}/${file} ${file})
  endif()
endforeach()
# The library's sources with their internal headers (the common path, the
# bindings' kernels), and the public header.
file(GLOB sources ${top}/cdf/*.cpp ${top}/cdf/*.hpp ${top}/cdf/*.h ${top}/cdf/*.def)
file(GLOB headers ${top}/include/vrx/*.h)
if(library_dir)
  foreach(file IN LISTS sources)
    get_filename_component(name ${file} NAME)
    stage_file(${file} ${library_dir}/${name})
  endforeach()
  foreach(file IN LISTS headers)
    get_filename_component(name ${file} NAME)
    stage_file(${file} ${header_dir}/${name})
  endforeach()
endif()
if(license)
  stage_file(${top}/LICENSE ${license})
endif()
# The tables the package's tests share with the other languages' (the worked
# values, the error bounds), R's MPFR table of the log-probability
# quantiles, the JavaScript tests' table of the kernels' bits and both
# packages' table of the distribution functions' bits, put where
# each package's tests look for them.
set(tables worked-values.txt ulp-bounds.txt)
if(package STREQUAL "r")
  set(tables_dir tests/testthat)
  list(APPEND tables logp-reference.txt logp-values.txt distribution-values.txt)
elseif(package STREQUAL "js")
  set(tables_dir test/data)
  list(APPEND tables kernel-values.txt logp-values.txt distribution-values.txt)
else()
  set(tables)
endif()
foreach(table IN LISTS tables)
  stage_file(${top}/tests/data/${table} ${tables_dir}/${table})
endforeach()
# And R's tests read the list of functions, to call every one.
if(package STREQUAL "r")
  stage_file(${top}/cdf/rayleigh_functions.def ${tables_dir}/rayleigh_functions.def)
endif()

if(DEFINED archive)
  # Sorted names and one time stamp: the same archive from the same commit.
  file(GLOB_RECURSE members LIST_DIRECTORIES false RELATIVE ${archive}.stage ${dest}/*)
  list(SORT members)
  # The tar stream by CMake, compressed by gzip -n, whose header then carries
  # no time stamp and no name (CMake's would carry the time of packing).
  find_program(gzip gzip REQUIRED)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${archive}.tar --format=gnutar
      "--mtime=${VRX_RELEASE_DATE_RFC}" -- ${members}
    WORKING_DIRECTORY ${archive}.stage RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ${gzip} -9nf ${archive}.tar RESULT_VARIABLE failed)
    file(RENAME ${archive}.tar.gz ${archive})
  endif()
  file(REMOVE_RECURSE ${archive}.stage)
  if(failed)
    message(FATAL_ERROR "stage-package: could not write ${archive}")
  endif()
endif()
