# SPDX-License-Identifier: MIT
# 32-bit x86 with SSE2 arithmetic (FLT_EVAL_METHOD 0): the i686 toolchain
# with -msse2 -mfpmath=sse.
include(${CMAKE_CURRENT_LIST_DIR}/i686.cmake)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
