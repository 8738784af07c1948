# SPDX-License-Identifier: MIT
# IBM Z (big-endian), glibc: Debian's g++-s390x-linux-gnu; programs run under qemu-user.
set(VRX_TRIPLET s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
