# SPDX-License-Identifier: MIT
# The compiler flags that keep IEEE 754 semantics (GCC and Clang), for the
# library and for every package that compiles its source:
#   -ffp-contract=off: no a * b + c fused into one multiply-add. The exported
#     functions' closed form has none (products, a square root, a
#     logarithm), but the log-probability quantiles' argument reduction
#     (r = lp/2 - k*ln2_hi - k*ln2_lo) has, and aarch64, ppc64le and s390x
#     would fuse it where x86-64 without -march cannot: the flag keeps every
#     target's bits alike, and any a * b + c added later rounded as written.
#   -fmath-errno: log and log1p set errno as the C standard has them.
#   -fno-fast-math: no assuming NaN and infinity away, no reordering.
# The one list; the language packages get it when they are staged
# (cmake/stage-package.cmake), with VRX_CXX_FLAGS.
set(VRX_IEEE_FLAGS -ffp-contract=off -fmath-errno -fno-fast-math)
# And for the library's C++ sources, wherever they are compiled: no C++
# runtime (no exceptions, no RTTI) in the object.
set(VRX_CXX_FLAGS -fno-exceptions -fno-rtti)
# And, after those, for the array kernels alone (cdf/rayleigh_array.cpp),
# none of which changes a result: -fno-math-errno, so that the compiler may
# use the vector square root (whose argument is never negative there), and
# the vectorizer on; for GCC also a cost model that takes the loop at -O2 as
# at -O3 (GCC's -O2 takes only the cheapest loops; clang vectorizes at -O2
# and has no such flag). The packages' builds pass both lists where the
# compiler takes them.
set(VRX_KERNEL_FLAGS -fno-math-errno -ftree-vectorize)
set(VRX_KERNEL_GCC_FLAGS -fvect-cost-model=dynamic)

# Run by itself (cmake -P cmake/ieee-flags.cmake), it prints the list, for
# the shell scripts of the checks; with -DVRX_FLAGS_OF=kernels, the IEEE
# flags as the array kernels end up with them (-fno-math-errno in place of
# -fmath-errno).
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(flags ${VRX_IEEE_FLAGS})
  if(VRX_FLAGS_OF STREQUAL "kernels")
    foreach(flag IN LISTS VRX_KERNEL_FLAGS)
      string(REGEX REPLACE "^-fno-" "-f" opposite "${flag}")
      list(TRANSFORM flags REPLACE "^${opposite}$" "${flag}")
    endforeach()
  endif()
  list(JOIN flags " " flags)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${flags}")
endif()
