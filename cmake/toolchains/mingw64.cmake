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
# A wine prefix of the build's own, without the Mono and Gecko installers,
# in the user's cache rather than in the build tree: its drive z: links to /,
# which a tool that walks the tree and follows links would descend into.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache $ENV{XDG_CACHE_HOME})
else()
  set(cache $ENV{HOME}/.cache)
endif()
file(MAKE_DIRECTORY ${cache}/vrx)
string(MD5 build_tag "${CMAKE_BINARY_DIR}")
string(SUBSTRING ${build_tag} 0 16 build_tag)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${cache}/vrx/wine-${build_tag} WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml= wine)
