# SPDX-License-Identifier: MIT
# RISC-V 64, glibc: Debian's g++-riscv64-linux-gnu; programs run under qemu-user.
set(VRX_TRIPLET riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
