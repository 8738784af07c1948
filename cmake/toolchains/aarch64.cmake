# SPDX-License-Identifier: MIT
# 64-bit ARM, glibc: Debian's g++-aarch64-linux-gnu; programs run under qemu-user.
set(VRX_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
