#!/bin/sh
# SPDX-License-Identifier: MIT
# Reads the flags that each of the library's sources (cdf/rayleigh*.cpp) was
# compiled with in each binary (the array kernels' with -fno-math-errno for
# -fmath-errno, as cmake/ieee-flags.cmake sets them)
# (GCC and Clang record them in DWARF's DW_AT_producer, -grecord-gcc-switches
# being the default with -g) and fails unless every IEEE flag of
# cmake/ieee-flags.cmake is there and nothing after it undoes it. The
# results alone cannot tell: x86-64 without -march never fuses a
# multiply-add, so a dropped -ffp-contract=off changes nothing here and
# changes results on aarch64, ppc64le and s390x.
# usage: check_flags.sh BINARY...
set -eu
here=$(cd "$(dirname "$0")" && pwd)
ieee=$(cmake -P "$here/../../cmake/ieee-flags.cmake")
kernels=$(cmake -DVRX_FLAGS_OF=kernels -P "$here/../../cmake/ieee-flags.cmake")
status=0
tab=$(printf '\t')
for binary in "$@"; do
  # Each of the library's sources in the binary (cdf/rayleigh*.cpp), with
  # its producer: "NAME<TAB>PRODUCER" lines.
  units=$(readelf --debug-dump=info "$binary" 2>/dev/null | awk '
    /DW_TAG_compile_unit/ { unit = 1; producer = ""; next }
    unit && /DW_AT_producer/ { sub(/.*DW_AT_producer[^:]*: (\(indirect string[^)]*\): )?/, ""); producer = $0 }
    unit && /DW_AT_name/ && /rayleigh[a-z_]*\.cpp$/ { name = $0; sub(/.*[\/: ]/, "", name); print name "\t" producer; unit = 0 }
    /DW_TAG_/ && !/DW_TAG_compile_unit/ { unit = 0 }')
  if [ -z "$units" ]; then
    echo "FAIL: $binary: no record of how the library's sources were compiled (built without -g?)" >&2
    status=1
    continue
  fi
  while IFS=$tab read -r unit producer; do
    required=$ieee
    [ "$unit" = rayleigh_array.cpp ] && required=$kernels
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
      echo "FAIL: $binary: $unit compiled with: $producer" >&2
      printf '  %s\n' "$verdict" >&2
      status=1
    else
      echo "ieee flags of $unit in $(basename "$binary"): $required"
    fi
  done <<EOF_UNITS
$units
EOF_UNITS
done
exit $status
