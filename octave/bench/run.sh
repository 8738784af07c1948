#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Octave package into a scratch prefix and runs bench/compare.m.
# usage: run.sh TARBALL WORK_DIR C_CALL
set -eu
tarball=$1 work=$2 c_call=$3
here=$(cd "$(dirname "$0")" && pwd)
# One core for every subject, the C call's program included.
pin="sh $here/../../bench/pinned.sh"
rm -rf "$work" && mkdir -p "$work/prefix" && work=$(cd "$work" && pwd)
setup="pkg prefix '$work/prefix' '$work/prefix'; pkg local_list '$work/octave_packages';"
octave-cli --norc --no-history --eval "$setup pkg install -local '$tarball';"
$pin octave-cli --norc --no-history --eval "$setup pkg load vrx; addpath ('$here'); compare ('$c_call');"
