#!/bin/sh
# SPDX-License-Identifier: MIT
# Instructions per call of each subject, counted by callgrind: the total of
# 2^20 calls less the same loop calling a no-op, divided by 2^20.
# usage: instructions.sh path/to/bench_instructions
set -eu
exe=$1
count() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$exe" "$1" 2>&1 |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p; s/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d , | head -1
}
base=$(count none)
printf '%-11s %s\n' subject "instructions/call"
for s in vrx/Pinv floor/Pinv boost/Pinv vrx/Qinv floor/Qinv boost/Qinv; do
  n=$(count "$s")
  awk -v n="$n" -v b="$base" -v s="$s" 'BEGIN { printf "%-11s %.1f\n", s, (n - b) / 1048576 }'
done
