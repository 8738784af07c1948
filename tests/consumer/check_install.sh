#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds vrx (shared or static) for one prefix and installs it into another,
# fresh one (cmake --install --prefix, as the README does), then builds and
# runs a consumer of both libraries against it twice: with find_package(vrx)
# and with pkg-config (vrx-array) and a plain compiler command; with FC, also
# the installed Fortran module and a Fortran consumer. Each program runs
# with its own run path alone (the prefix is outside the loader's paths),
# one of each kind calling the companion library alone, linked --as-needed;
# and programs that call every function of the list (C, C++, Fortran).
# For shared, the static build then goes into the same prefix, and
# find_package follows the consumer's BUILD_SHARED_LIBS and VRX_SHARED_LIBS.
# usage: check_install.sh shared|static SOURCE_DIR WORK_DIR CC CXX GENERATED_DIR [FC]
#        (GENERATED_DIR: the test build's, with the Fortran test's worked_values.inc)
set -eu
kind=$1 src=$2 work=$3 cc=$4 cxx=$5 generated=$6 fc=${7:-}
case $kind in
  shared) shared=ON ;;
  static) shared=OFF ;;
  *) echo "usage: $0 shared|static SOURCE_DIR WORK_DIR CC CXX GENERATED_DIR [FC]" >&2; exit 2 ;;
esac
rm -rf "$work"
prefix=$work/prefix
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_SHARED_LIBS=$shared \
  -DVRX_BUILD_TESTS=OFF -DVRX_BUILD_EXAMPLES=OFF -DCMAKE_INSTALL_PREFIX="$work/configured" >/dev/null
cmake --build "$work/build" >/dev/null
cmake --install "$work/build" --prefix "$prefix" >/dev/null

libdir=$(dirname "$(find "$prefix" -name vrx.pc)")/..
test -f "$prefix/include/vrx/cdf_rayleigh.h"
test -f "$prefix/include/vrx/cdf_rayleigh_array.h"
test -f "$prefix/include/vrx/vrx_cdf_rayleigh.f90"
test -f "$prefix/include/vrx/vrx_cdf_rayleigh_log.f90"
test -f "$prefix/include/vrx/cdf_rayleigh_log.h"
test -f "$prefix/include/vrx/rayleigh_distribution.h"
test -f "$prefix/include/vrx/vrx_rayleigh_distribution.f90"
test -f "$prefix/share/man/man3/vrx_pdf_rayleigh_log.3"
test -f "$prefix/share/man/man3/vrx_cdf_rayleigh_Pinv.3"
test -f "$prefix/share/man/man3/vrx_cdf_rayleigh_Qinv.3"
test -f "$libdir/cmake/vrx/vrx-config-version.cmake"
if [ "$kind" = shared ]; then
  test -L "$libdir/libvrx.so" && test -f "$libdir/libvrx.so.1"
  test -L "$libdir/libvrx-array.so" && test -f "$libdir/libvrx-array.so.1"
else
  test -f "$libdir/libvrx.a" && ! test -e "$libdir/libvrx.so"
  test -f "$libdir/libvrx-array.a" && ! test -e "$libdir/libvrx-array.so"
fi

echo "== find_package(vrx), $kind"
cmake -S "$src/tests/consumer" -B "$work/consumer" -G Ninja -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer"
"$work/consumer/consumer_array"

echo "== pkg-config, $kind"
static_flag=
[ "$kind" = static ] && static_flag=--static
export PKG_CONFIG_PATH="$libdir/pkgconfig"
# shellcheck disable=SC2046
"$cc" -std=c99 -o "$work/pc_consumer" "$src/tests/consumer/consumer.c" \
  $(pkg-config --cflags vrx-array) $(pkg-config --libs $static_flag vrx-array) -lm \
  -Wl,-rpath,"$libdir"
"$work/pc_consumer"
# shellcheck disable=SC2046
"$cc" -std=c99 -o "$work/pc_consumer_array" "$src/tests/consumer/consumer_array.c" \
  $(pkg-config --cflags vrx-array) -Wl,--as-needed $(pkg-config --libs $static_flag vrx-array) -lm \
  -Wl,-rpath,"$libdir"
"$work/pc_consumer_array"

# Every function of the list, through the installed headers, as C and as C++
# (cmake/every-function.cmake writes the programs from the list).
echo "== every function of the list, $kind"
mkdir -p "$work/every"
cmake -DOUT="$work/every" -P "$src/cmake/every-function.cmake"
# shellcheck disable=SC2046
"$cc" -std=c99 -pedantic-errors -Wall -Wextra -Werror -o "$work/every/c" "$work/every/every_function.c" \
  $(pkg-config --cflags vrx-array) $(pkg-config --libs $static_flag vrx-array) -lm -Wl,-rpath,"$libdir"
"$work/every/c"
# shellcheck disable=SC2046
"$cxx" -Wall -Wextra -Werror -o "$work/every/cxx" "$work/every/every_function.cpp" \
  $(pkg-config --cflags vrx-array) $(pkg-config --libs $static_flag vrx-array) -lm -Wl,-rpath,"$libdir"
"$work/every/cxx"

programs="$work/consumer/consumer $work/consumer/consumer_array $work/pc_consumer $work/pc_consumer_array
  $work/every/c $work/every/cxx"
if [ -n "$fc" ]; then
  echo "== Fortran module, $kind"
  mkdir -p "$work/fortran"
  "$fc" -J "$work/fortran" -I "$generated" -o "$work/fortran/consumer" "$prefix/include/vrx/vrx_cdf_rayleigh.f90" \
    "$prefix/include/vrx/vrx_cdf_rayleigh_log.f90" "$prefix/include/vrx/vrx_rayleigh_distribution.f90" \
    "$src/tests/fortran_test.f90" -L"$libdir" -lvrx-array -lvrx -lm -Wl,-rpath,"$libdir"
  "$work/fortran/consumer"
  "$fc" -J "$work/fortran" -o "$work/fortran/consumer_log" "$prefix/include/vrx/vrx_cdf_rayleigh_log.f90" \
    "$src/tests/consumer/consumer_log.f90" -Wl,--as-needed -L"$libdir" -lvrx-array -lvrx -lm \
    -Wl,-rpath,"$libdir"
  "$work/fortran/consumer_log"
  "$fc" -std=f2008 -Wall -Werror -J "$work/fortran" -o "$work/fortran/every" \
    "$prefix/include/vrx/vrx_cdf_rayleigh.f90" "$prefix/include/vrx/vrx_cdf_rayleigh_log.f90" \
    "$prefix/include/vrx/vrx_rayleigh_distribution.f90" "$work/every/every_function.f90" \
    -L"$libdir" -lvrx-array -lvrx -lm -Wl,-rpath,"$libdir"
  "$work/fortran/every"
  programs="$programs $work/fortran/consumer $work/fortran/consumer_log $work/fortran/every"
fi

if [ "$kind" = static ]; then
  for exe in $programs; do
    if readelf -d "$exe" | grep -q 'libvrx'; then
      echo "FAIL: $exe depends on a shared libvrx" >&2
      exit 1
    fi
  done
fi
if [ "$kind" = shared ]; then
  # The companion-library-only programs list libvrx-array alone: the case
  # that the library's own run path serves.
  for exe in "$work/consumer/consumer_array" "$work/pc_consumer_array"; do
    if readelf -d "$exe" | grep 'NEEDED.*libvrx\.so' >/dev/null; then
      echo "FAIL: $exe lists libvrx.so itself: not linked --as-needed" >&2
      exit 1
    fi
  done
  echo "== find_package(vrx) with both kinds in one prefix"
  cmake -S "$src" -B "$work/build-static" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_SHARED_LIBS=OFF \
    -DVRX_BUILD_TESTS=OFF -DVRX_BUILD_EXAMPLES=OFF >/dev/null
  cmake --build "$work/build-static" >/dev/null
  cmake --install "$work/build-static" --prefix "$prefix" >/dev/null
  # the consumer's options, and whether the program lists libvrx-array.so
  for row in ":shared" "-DBUILD_SHARED_LIBS=OFF:static" "-DBUILD_SHARED_LIBS=ON:shared" \
    "-DVRX_SHARED_LIBS=OFF:static" "-DBUILD_SHARED_LIBS=OFF -DVRX_SHARED_LIBS=ON:shared"; do
    options=${row%:*} want=${row##*:}
    rm -rf "$work/consumer-both"
    # shellcheck disable=SC2086
    cmake -S "$src/tests/consumer" -B "$work/consumer-both" -G Ninja -DCMAKE_C_COMPILER="$cc" \
      -DCMAKE_PREFIX_PATH="$prefix" $options >/dev/null
    cmake --build "$work/consumer-both" >/dev/null
    "$work/consumer-both/consumer" >/dev/null
    got=static
    readelf -d "$work/consumer-both/consumer" | grep 'NEEDED.*libvrx-array\.so' >/dev/null && got=shared
    [ "$got" = "$want" ] || { echo "FAIL: find_package with '$options' links the $got library" >&2; exit 1; }
    echo "find_package with '${options:-no option}': the $got library"
  done
fi
echo "install ($kind): ok"
