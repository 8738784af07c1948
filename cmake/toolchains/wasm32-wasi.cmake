# SPDX-License-Identifier: MIT
# WebAssembly, wasm32-wasi: Debian's clang and lld with wasi-libc (whose libm
# is musl's code), libclang-rt-14-dev-wasm32 for the compiler's builtins, and
# libc++-14-dev-wasm32 for the C++ headers only (no C++ runtime is linked).
# Static code only, not position-independent: PIC on wasm32 imports its
# memory base from the host, and the module must import nothing.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# SIMD128, which every engine the package supports has: the array kernels'
# loop vectorizes, with the same bits as every other target's.
set(CMAKE_C_FLAGS_INIT -msimd128)
set(CMAKE_CXX_FLAGS_INIT -msimd128)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(BUILD_SHARED_LIBS OFF CACHE BOOL "WebAssembly modules are linked statically")
# Linked without the compile flags: given an -O, the clang driver runs
# binaryen's wasm-opt whenever it finds one (beside clang or on PATH), and
# the module's bytes would depend on what else the machine has installed and
# which version. The objects are optimised by clang; the link only lays them
# out, and the module is small (8.5 KB) and spends its time in libm, so
# wasm-opt has little to gain.
set(CMAKE_C_LINK_EXECUTABLE
  "<CMAKE_C_COMPILER> <CMAKE_C_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
set(CMAKE_CXX_LINK_EXECUTABLE "${CMAKE_C_LINK_EXECUTABLE}")
