# SPDX-License-Identifier: MIT
# The compiler flags that keep IEEE 754 semantics (GCC and Clang), for the
# library and for every package that compiles its source: no contraction of
# a * b + c into a fused multiply-add (x86-64 without -march has none, but
# aarch64, ppc64le and s390x do, and results would change there),
# errno-setting math, and no fast-math, which assumes NaN and infinity away
# and reorders the steps. The one list; the language packages get it when
# they are staged (cmake/stage-package.cmake), with VRX_CXX_FLAGS.
set(VRX_IEEE_FLAGS -ffp-contract=off -fmath-errno -fno-fast-math)
# And for the library's C++ sources, wherever they are compiled: no C++
# runtime (no exceptions, no RTTI) in the object.
set(VRX_CXX_FLAGS -fno-exceptions -fno-rtti)

# Run by itself (cmake -P cmake/ieee-flags.cmake), it prints the list, for
# the shell scripts of the checks.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(JOIN VRX_IEEE_FLAGS " " flags)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${flags}")
endif()
