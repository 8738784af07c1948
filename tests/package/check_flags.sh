#!/bin/sh
# SPDX-License-Identifier: MIT
# Reads the flags that the library's source was compiled with in each binary
# (GCC and Clang record them in DWARF's DW_AT_producer, -grecord-gcc-switches
# being the default with -g) and fails unless every IEEE flag of
# cmake/ieee-flags.cmake is there and nothing after it undoes it. The
# results alone cannot tell: x86-64 without -march never fuses a
# multiply-add, so a dropped -ffp-contract=off changes nothing here and
# changes results on aarch64, ppc64le and s390x.
# usage: check_flags.sh BINARY...
set -eu
here=$(cd "$(dirname "$0")" && pwd)
required=$(cmake -P "$here/../../cmake/ieee-flags.cmake")
status=0
for binary in "$@"; do
  producer=$(readelf --debug-dump=info "$binary" 2>/dev/null | awk '
    /DW_TAG_compile_unit/ { unit = 1; producer = ""; next }
    unit && /DW_AT_producer/ { sub(/.*DW_AT_producer[^:]*: (\(indirect string[^)]*\): )?/, ""); producer = $0 }
    unit && /DW_AT_name/ && /rayleigh\.cpp$/ { print producer; exit }
    /DW_TAG_/ && !/DW_TAG_compile_unit/ { unit = 0 }')
  if [ -z "$producer" ]; then
    echo "FAIL: $binary: no record of how rayleigh.cpp was compiled (built without -g?)" >&2
    status=1
    continue
  fi
  verdict=$(printf '%s\n' "$producer" | awk -v required="$required" '
    {
      n = split($0, words, " ")
      m = split(required, need, " ")
      for (i = 1; i <= m; i++) {
        f = need[i]; last = 0
        for (j = 1; j <= n; j++) if (words[j] == f) last = j
        if (!last) { print "missing " f; continue }
        # What would undo f after it: its negation, another value of the same
        # option, or (for -fno-fast-math) any of the fast-math family.
        base = f; sub(/=.*/, "=", base)
        opposite = f; if (opposite ~ /^-fno-/) sub(/^-fno-/, "-f", opposite); else sub(/^-f/, "-fno-", opposite)
        for (j = last + 1; j <= n; j++) {
          w = words[j]
          if (w == opposite || (base ~ /=$/ && index(w, base) == 1 && w != f) ||
              (f == "-fno-fast-math" && w ~ /^-(ffast-math|Ofast|ffinite-math-only|funsafe-math-optimizations|fassociative-math|freciprocal-math)$/))
            print w " after " f
        }
      }
    }')
  if [ -n "$verdict" ]; then
    echo "FAIL: $binary: rayleigh.cpp compiled with: $producer" >&2
    printf '  %s\n' "$verdict" >&2
    status=1
  else
    echo "ieee flags in $(basename "$binary"): $required"
  fi
done
exit $status
