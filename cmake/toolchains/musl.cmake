# SPDX-License-Identifier: MIT
# x86-64 Linux with musl's C library, programs linked statically: Debian's
# musl-tools. musl-tools has a C toolchain only, so the library's source,
# which needs no C++ runtime, is compiled by the host's g++ (the same x86-64
# ABI) and linked by musl-gcc into static programs, whose calls to log, log1p
# and sqrt go to musl's libm. Without a C++ runtime only the C tests build.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER musl-gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Static programs, and the C tests alone: defaults that a -D still overrides.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "Build vrx as a shared library")
set(VRX_BUILD_EXAMPLES OFF CACHE BOOL "Build the example program")
set(VRX_BUILD_CXX_TESTS OFF CACHE BOOL "Build the C++ (GoogleTest) tests")
