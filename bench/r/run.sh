#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the R package into a scratch library, builds the C loop's .Call
# wrapper (c_loop.c, over the shared library C_LOOP) and runs compare.R,
# pinned to one CPU, which writes its records to RECORDS.
# usage: run.sh TARBALL WORK_DIR RECORDS C_LOOP
set -eu
tarball=$1 work=$2 records=$3 c_loop=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/library" && work=$(cd "$work" && pwd)
lib=$(cd "$(dirname "$c_loop")" && pwd)
cp "$here/c_loop.c" "$work/"
(cd "$work" && PKG_CPPFLAGS="-I$here/.." PKG_LIBS="-L$lib -lvrx_c_loop -Wl,-rpath,$lib" \
  R CMD SHLIB -o c_loop.so c_loop.c)
R CMD INSTALL --library="$work/library" "$tarball"
R_LIBS="$work/library" sh "$here/../pinned.sh" Rscript "$here/compare.R" "$records" "$work/c_loop.so"
