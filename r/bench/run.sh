#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the R package into a scratch library and runs bench/compare.R.
# usage: run.sh TARBALL WORK_DIR C_CALL
set -eu
tarball=$1 work=$2 c_call=$3
here=$(cd "$(dirname "$0")" && pwd)
# One core for every subject, the C call's program included.
pin="sh $here/../../bench/pinned.sh"
rm -rf "$work" && mkdir -p "$work/library"
R CMD INSTALL --library="$work/library" "$tarball"
R_LIBS="$work/library" $pin Rscript "$here/compare.R" "$c_call"
