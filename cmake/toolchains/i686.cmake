# SPDX-License-Identifier: MIT
# 32-bit x86 with x87 arithmetic (FLT_EVAL_METHOD 2), Debian's i686 default:
# g++-i686-linux-gnu. Programs run natively through the target's own dynamic
# loader and libraries where the kernel runs 32-bit code, else under qemu-user.
set(VRX_TRIPLET i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(loader /usr/i686-linux-gnu/lib/ld-linux.so.2)
execute_process(COMMAND ${loader} --version RESULT_VARIABLE native OUTPUT_QUIET ERROR_QUIET)
if(native EQUAL 0)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${loader} --library-path /usr/i686-linux-gnu/lib)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/i686-linux-gnu)
endif()
