# SPDX-License-Identifier: MIT
# Windows x86-64 (a DLL and its import library): Debian's
# g++-mingw-w64-x86-64, the POSIX-threads variant (std::thread); programs run
# under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Programs carry the C++ runtime statically and find the DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# One wine prefix for every build tree, without the Mono and Gecko
# installers, in the user's cache rather than in a build tree: its drive z:
# links to /, which a tool that walks the tree and follows links would
# descend into. (A prefix of each tree's own, 700 MB, stayed behind when the
# tree was removed: every fresh clone's CI run left two or three.)
if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache $ENV{XDG_CACHE_HOME})
else()
  set(cache $ENV{HOME}/.cache)
endif()
set(wine env WINEPREFIX=${cache}/vrx/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine} wine)
# Made once, here, under a lock, where wine is installed: the first programs
# of a parallel test run would otherwise race to make it, and one may fail.
find_program(VRX_WINEBOOT wineboot)
if(VRX_WINEBOOT AND NOT EXISTS ${cache}/vrx/wine/system.reg)
  file(MAKE_DIRECTORY ${cache}/vrx)
  file(LOCK ${cache}/vrx/wine.lock)
  if(NOT EXISTS ${cache}/vrx/wine/system.reg)
    execute_process(COMMAND ${wine} ${VRX_WINEBOOT} --init OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${wine} wineserver --wait OUTPUT_QUIET ERROR_QUIET)
  endif()
  file(LOCK ${cache}/vrx/wine.lock RELEASE)
endif()
