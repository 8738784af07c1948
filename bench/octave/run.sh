#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Octave package into a scratch prefix, builds the C loop's MEX
# wrapper (c_loop.c, over the shared library C_LOOP) and runs bench/compare.m.
# usage: run.sh TARBALL WORK_DIR C_CALL C_LOOP
set -eu
tarball=$1 work=$2 c_call=$3 c_loop=$4
here=$(cd "$(dirname "$0")" && pwd)
# One core for every subject, the C call's program included.
pin="sh $here/../pinned.sh"
rm -rf "$work" && mkdir -p "$work/prefix" && work=$(cd "$work" && pwd)
lib=$(cd "$(dirname "$c_loop")" && pwd)
mkoctfile --mex -I"$here/.." -o "$work/c_loop.mex" "$here/c_loop.c" \
  -L"$lib" -lvrx_c_loop "-Wl,-rpath,$lib"
setup="pkg prefix '$work/prefix' '$work/prefix'; pkg local_list '$work/octave_packages';"
octave-cli --norc --no-history --eval "$setup pkg install -local '$tarball';"
$pin octave-cli --norc --no-history --eval \
  "$setup pkg load vrx; addpath ('$here'); addpath ('$work'); compare ('$c_call');"
