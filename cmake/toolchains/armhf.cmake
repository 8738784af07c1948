# SPDX-License-Identifier: MIT
# 32-bit ARM hard-float, glibc: Debian's g++-arm-linux-gnueabihf; programs run under qemu-user.
set(VRX_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
