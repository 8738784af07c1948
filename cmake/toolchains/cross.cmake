# SPDX-License-Identifier: MIT
# The toolchain of the cross preset: that of the target which the
# environment's VRX_TARGET names (a file of this folder), aarch64 where it
# names none.
if("$ENV{VRX_TARGET}" STREQUAL "")
  include(${CMAKE_CURRENT_LIST_DIR}/aarch64.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/$ENV{VRX_TARGET}.cmake)
endif()
