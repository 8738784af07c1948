#!/bin/sh
# SPDX-License-Identifier: MIT
# A check's control: runs CHECK on an input that it must reject, and passes
# only if CHECK fails (a nonzero exit) and says why (PATTERN, an extended
# regular expression, in its output), so that a check that cannot fail, or
# fails for another reason, is seen.
# usage: expect_rejection.sh PATTERN CHECK...
set -u
pattern=$1
shift
out=$("$@" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -eq 0 ]; then
  echo "FAIL: the check accepted the bad input" >&2
  exit 1
fi
if ! printf '%s\n' "$out" | grep -E -- "$pattern" >/dev/null; then
  echo "FAIL: the check failed (exit $rc), but not with /$pattern/" >&2
  exit 1
fi
echo "rejected, as it must be (exit $rc)"
