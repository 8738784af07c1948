#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails if the x86-64 code of a binary holds a floating-point comparison
# that raises "invalid" for a quiet NaN: comisd and comiss (ucomisd is the
# quiet one), cmppd/cmpsd with an ordered-signalling predicate (lt, le and
# their negations), the AVX predicates without _oq/_uq (lt, le, gt, ge,
# nlt, nle, ngt, nge, and every _s, _os, _us one), and minpd/maxpd, which
# raise it for any NaN. The library decides every domain by the bits, so
# none of these belongs in it; a compiler may still make one of a quiet
# comparison (GCC vectorizes isless() at AVX-512 as vcmpnltpd). Every
# level's loops are in the binary, so this sees the AVX-512 ones on a CPU
# that cannot run them.
# usage: check_quiet.sh BINARY...
set -eu
status=0
for binary in "$@"; do
  found=$(objdump -d --no-show-raw-insn "$binary" | awk '
    /^[0-9a-f]+ <.*>:$/ { name = $2; next }
    {
      for (i = 1; i <= NF; i++) if ($i ~ /^v?[a-z]/) break
      op = $i
      if (op ~ /^v?comis[sd]$/ || op ~ /^v?(min|max)[ps][sd]$/ ||
          (op ~ /^v?cmp[a-z_]*[ps][sd]$/ && op !~ /^v?cmp(eq|unord|neq|ord|eq_uq|false|neq_oq|true|lt_oq|le_oq|nlt_uq|nle_uq|nge_uq|ngt_uq|ge_oq|gt_oq)[ps][sd]$/))
        print op " in " name
    }' | sort | uniq -c)
  if [ -n "$found" ]; then
    echo "FAIL: $binary: comparisons that raise invalid for a quiet NaN:" >&2
    printf '%s\n' "$found" >&2
    status=1
  else
    echo "no signalling comparison in $(basename "$binary")"
  fi
done
exit $status
