#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the Python distribution that `python3 -m build --no-isolation python`
# wrote into DIST_DIR: twine accepts both files; the wheel holds the package,
# the extension and its typing files and no tests; and the sdist, copied alone
# into an empty folder, installs into a fresh venv and passes the package's
# own tests there, the dask, distributed and xarray ones included (none may
# be skipped but the ctypes check without LIBVRX).
# The extension built from the sdist has the library's IEEE flags.
# usage: check_python_dist.sh DIST_DIR WORK_DIR [LIBVRX]
set -eu
dist=$(cd "$1" && pwd) work=$2 libvrx=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

sdist=$(ls "$dist"/vrx-*.tar.gz)
wheel=$(ls "$dist"/vrx-*.whl)
twine check --strict "$sdist" "$wheel"

contents=$("$python" -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$wheel")
for f in vrx/__init__.py vrx/_vrx.pyi vrx/py.typed vrx-.*.dist-info/LICENSE 'vrx/_vrx\..*\.so'; do
  echo "$contents" | grep -qx "$f" || fail "the wheel lacks $f"
done
echo "$contents" | grep -q -e test -e '\.c$' && fail "the wheel carries tests or C sources"
"$python" -c 'import sys, zipfile; m = [n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.endswith("METADATA")][0]; t = zipfile.ZipFile(sys.argv[1]).read(m).decode(); sys.exit(not ("Requires-Dist: numpy (<2,>=1.24)" in t and "License: MIT" in t))' "$wheel" ||
  fail "the wheel's metadata lacks Requires-Dist: numpy (<2,>=1.24) or the license"

rm -rf "$work"
mkdir -p "$work/alone"
work=$(cd "$work" && pwd)
cp "$sdist" "$work/alone/"
cd "$work/alone"
"$python" -m venv --system-site-packages venv
venv/bin/pip install -q --no-build-isolation "$(basename "$sdist")"
sh "$here/check_flags.sh" venv/lib/python3*/site-packages/vrx/_vrx*.so || fail "the IEEE flags"
tar -xzf "$(basename "$sdist")"
cd "$(basename "$sdist" .tar.gz)"
VRX_LIBRARY=$libvrx ../venv/bin/python -m pytest -q -rs -p no:cacheprovider tests >"$work/pytest.log" 2>&1 ||
  fail "the package's tests"
cat "$work/pytest.log"
grep -E '^SKIPPED' "$work/pytest.log" | grep -v 'VRX_LIBRARY' && fail "tests were skipped"
[ $status -eq 0 ] && echo "python distribution: twine, wheel contents, the sdist alone in a fresh venv: ok"
exit $status
