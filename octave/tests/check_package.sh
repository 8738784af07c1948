#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Octave package from its tarball into a scratch prefix (never
# into Octave's global package list, also as root), loads it, runs the %!
# tests of every function its INDEX lists (pkg test would exit 0 on
# failures: test() counts them) and, given the reference file, the
# bit-for-bit check against the C library, and that of the log-probability
# functions against tests/data/logp-values.txt and the distribution
# functions against tests/data/distribution-values.txt.
# usage: check_package.sh TARBALL WORK_DIR [REFERENCE_FILE]   (from tests/reference_values)
set -eu
tarball=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") work=$2 reference=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
# The functions, as the package's INDEX lists them, as an Octave cell array.
names=$(tar -xzOf "$tarball" vrx/INDEX | sed -n "s/^ \(vrx_[A-Za-z_]*\)$/'\1'/p" | tr '\n' ',')
names="{${names%,}}"
rm -rf "$work"
mkdir -p "$work/prefix"
work=$(cd "$work" && pwd)
# A scratch HOME: Octave reads the user's own package list from it, where a
# vrx installed by the user (or by another job) would stand in for this one.
mkdir -p "$work/home"
export HOME="$work/home"
octave() { octave-cli --norc --no-history --no-window-system "$@"; }
setup="pkg prefix '$work/prefix' '$work/prefix'; pkg local_list '$work/octave_packages';"
# Octave's own package list (with a scratch HOME, the global one), each
# package's name, version and folder: the test must leave it as it found it,
# whether or not a vrx is already there.
own_list() {
  octave --eval "for p = pkg ('list'), printf ('%s %s %s\\n', p{1}.name, p{1}.version, p{1}.dir); endfor"
}
own_before=$(own_list)

echo "== pkg install -local $(basename "$tarball")"
octave --eval "$setup pkg install -local '$tarball';"
echo "== the IEEE flags the MEX files were compiled with"
sh "$here/../../tests/package/check_flags.sh" "$work"/prefix/vrx-*/*/*.mex
sh "$here/../../tests/package/check_quiet.sh" "$work"/prefix/vrx-*/*/*.mex
echo "== pkg load vrx; test"
octave --eval "$setup pkg load vrx;
  failed = 0;
  for name = $names
    [passed, total] = test (name{1}, 'quiet', stdout);
    printf ('%s: %d of %d tests passed\n', name{1}, passed, total);
    failed += total == 0 || passed != total;
  endfor
  exit (failed != 0);"
echo "== demo: every example of the help, run as written"
octave --eval "$setup pkg load vrx;
  for name = $names
    [code, idx] = test (name{1}, 'grabdemo');
    if (isempty (idx))
      error ('%s has no demo', name{1});
    endif
    for k = 1:numel (idx) - 1
      demo (name{1}, k);
    endfor
  endfor"
echo "== every function of the list: in the INDEX, with help, callable"
calls=$(sed -n 's/^VRX_FUNCTION(\([A-Za-z_]*\), [A-Za-z]*, \([A-Za-z]*\),.*/\1 \2/p' \
  "$here/../../cdf/rayleigh_functions.def" | while read -r name form; do
  case $form in LogLower | LogUpper) a=-0.25 ;; *) a=0.25 ;; esac
  printf "{'vrx_%s', %s}, " "$name" "$a"
done)
octave --eval "$setup pkg load vrx; rows = {${calls%, }}; listed = $names; bad = 0;
  for k = 1:numel (rows)
    [name, a] = rows{k}{:};
    y = feval (name, [a, a], 2);
    bad += ! any (strcmp (listed, name)) || isempty (help (name)) || ! all (isfinite (y)) ...
           || y(1) != feval (name, a, 2);
  endfor
  printf ('%d functions of the list, %d wrong\\n', numel (rows), bad);
  exit (bad != 0 || numel (rows) < 10);"
if [ -n "$reference" ]; then
  echo "== bit for bit against the C library"
  octave --eval "$setup pkg load vrx; addpath ('$here');
    exit (check_bits ('$reference', '$here/../../tests/data/logp-values.txt', ...
                      '$here/../../tests/data/distribution-values.txt') != 0);"
fi
# Nothing outside the scratch prefix: Octave's own package list is unchanged.
[ "$(own_list)" = "$own_before" ] || { echo "FAIL: the test changed Octave's own package list" >&2; exit 1; }
echo "octave package: installed, loaded, tested"
