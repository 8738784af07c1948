#!/bin/sh
# SPDX-License-Identifier: MIT
# R CMD check --as-cran --no-manual on the package tarball copied alone into
# an empty folder, as CRAN checks it, offline (CRAN's incoming checks on, but
# for those that need the network): the check must end with no
# error, no warning and no note but the one that checking offline causes
# ("checking for future file timestamps ... NOTE / unable to verify current
# time", which needs a time server). Given the reference file, the package's
# bit-for-bit test runs too, and none of its tests may be skipped.
# usage: check_package.sh TARBALL WORK_DIR [REFERENCE_FILE]   (from tests/reference_values)
set -eu
tarball=$1 work=$2 reference=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cp "$tarball" "$work/"
cd "$work"
export _R_CHECK_CRAN_INCOMING_=TRUE _R_CHECK_CRAN_INCOMING_REMOTE_=FALSE
[ -z "$reference" ] || export VRX_REFERENCE="$reference"
status=0
R CMD check --as-cran --no-manual "$(basename "$tarball")" || status=1
log=vrx.Rcheck/00check.log
[ -f "$log" ] || { echo "FAIL: no $log" >&2; exit 1; }
# Every finding, that is every check that did not end in OK (or a skip).
findings=$(grep -E '\.\.\. (NOTE|WARNING|ERROR)' "$log" | grep -v '^\* checking for future file timestamps \.\.\. NOTE$' || true)
if [ -n "$findings" ] || [ $status -ne 0 ]; then
  echo "FAIL: R CMD check found:" >&2
  echo "$findings" >&2
  cat "$log" >&2
  exit 1
fi
if grep -q 'future file timestamps ... NOTE' "$log"; then
  grep -A1 'future file timestamps ... NOTE' "$log" | grep -q 'unable to verify current time' ||
    { echo "FAIL: a future file timestamps note other than the offline one" >&2; exit 1; }
fi
grep -E '^Status: (OK|1 NOTE)$' "$log" >/dev/null || { echo "FAIL: $(grep '^Status' "$log")" >&2; exit 1; }
sh "$here/../../tests/package/check_flags.sh" vrx.Rcheck/vrx/libs/vrx.so
sh "$here/../../tests/package/check_quiet.sh" vrx.Rcheck/vrx/libs/vrx.so
# The text help, as ?cdf_rayleigh_Pinv shows it in a terminal: no raw LaTeX.
for rd in vrx.Rcheck/00_pkg_src/vrx/man/*.Rd; do
  if R CMD Rdconv -t txt "$rd" | grep -nF -e "\\"; then
    echo "FAIL: $(basename "$rd") shows LaTeX in its text help" >&2
    exit 1
  fi
done
if [ -n "$reference" ]; then
  grep -q 'SKIP 0' vrx.Rcheck/tests/testthat.Rout || { echo "FAIL: tests were skipped" >&2; exit 1; }
fi
echo "R CMD check --as-cran: no error, no warning, no note but the offline one"
