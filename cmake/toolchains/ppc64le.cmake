# SPDX-License-Identifier: MIT
# POWER little-endian, glibc: Debian's g++-powerpc64le-linux-gnu; programs run under qemu-user.
set(VRX_TRIPLET powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
