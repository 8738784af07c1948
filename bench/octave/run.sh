#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Octave package into a scratch prefix, builds the C loop's MEX
# wrapper (c_loop.c, over the shared library C_LOOP) and runs compare.m,
# pinned to one CPU, which writes its records to RECORDS.
# usage: run.sh TARBALL WORK_DIR RECORDS C_LOOP
set -eu
tarball=$1 work=$2 records=$3 c_loop=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/prefix" && work=$(cd "$work" && pwd)
lib=$(cd "$(dirname "$c_loop")" && pwd)
mkoctfile --mex -I"$here/.." -o "$work/c_loop.mex" "$here/c_loop.c" \
  -L"$lib" -lvrx_c_loop "-Wl,-rpath,$lib"
setup="pkg prefix '$work/prefix' '$work/prefix'; pkg local_list '$work/octave_packages';"
octave-cli --norc --no-history --eval "$setup pkg install -local '$tarball';"
sh "$here/../pinned.sh" octave-cli --norc --no-history --eval \
  "$setup pkg load vrx; addpath ('$here'); addpath ('$work'); compare ('$records');"
