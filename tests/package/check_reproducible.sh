#!/bin/sh
# SPDX-License-Identifier: MIT
# Rebuilds the shipped artifacts from a clone of the source at another path,
# later, under another umask (002), time zone and locale, and compares them
# byte for byte with those already built: the CPack packages (every file that
# SHA256SUMS lists, and SHA256SUMS itself), and, where given, the Octave
# archive, the npm tarball, and the Python sdist and wheel (built again with
# the tools of the venv named, the wheel repaired by auditwheel, under umask
# 022 as CI repairs it: auditwheel writes its folders' modes as the umask
# leaves them). On a
# difference it shows diffoscope's report and fails. (R's tarball is left
# out: R CMD build stamps the time of packing into DESCRIPTION and into the
# tar headers, so no two builds of it are alike.)
# usage: check_reproducible.sh SOURCE_DIR WORK_DIR PACKAGE_DIR...
#          [--octave ARCHIVE] [--npm TARBALL] [--python DIST_DIR VENV]
#   (each PACKAGE_DIR a build/PRESET folder of one of the package presets)
set -eu
src=$(cd "$1" && pwd) work=$2
shift 2
dirs=
octave='' npm='' python_dist='' venv=''
while [ $# -gt 0 ]; do
  case $1 in
    --octave) octave=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --npm) npm=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --python) python_dist=$(cd "$2" && pwd) venv=$(cd "$3" && pwd); shift 3 ;;
    *) dirs="$dirs $(cd "$1" && pwd)"; shift ;;
  esac
done
git -C "$src" diff --quiet HEAD ||
  { echo "FAIL: $src has uncommitted changes, which a clone would not carry" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
clone=$(cd "$work" && pwd)/elsewhere/vrx
git clone -q "$src" "$clone"
status=0
same() {  # FIRST AGAIN: compares the two, with diffoscope's report on a difference
  if cmp -s "$1" "$2"; then
    echo "identical: $(basename "$1")"
  else
    echo "FAIL: $1 differs from $2" >&2
    diffoscope --text - "$1" "$2" || true
    status=1
  fi
}
elsewhere() {  # runs its arguments in the clone, with umask 002, another TZ and locale
  (umask 002; export TZ=XYZ-13 LC_ALL=C; cd "$clone" && "$@")
}
for dir in $dirs; do
  preset=$(basename "$dir")
  echo "== rebuilding the $preset packages in $clone"
  elsewhere sh -c "cmake --preset '$preset' >/dev/null && cmake --build --preset '$preset' >/dev/null &&
    cpack --preset '$preset' >/dev/null"
  again=$clone/build/$preset
  [ -s "$dir/SHA256SUMS" ] || { echo "FAIL: no SHA256SUMS in $dir" >&2; status=1; continue; }
  for name in SHA256SUMS $(awk '{print $2}' "$dir/SHA256SUMS"); do
    same "$dir/$name" "$again/$name"
  done
done
if [ -n "$octave" ]; then
  echo "== staging the Octave archive in $clone"
  elsewhere cmake -P cmake/stage-package.cmake octave build/octave-again.tar.gz
  same "$octave" "$clone/build/octave-again.tar.gz"
fi
if [ -n "$npm" ]; then
  echo "== building the npm package and packing it in $clone"
  elsewhere sh -c 'cmake --preset js >/dev/null && cmake --build build/js --target vrx_js_pack >/dev/null'
  same "$npm" "$clone/build/js/$(basename "$npm")"
fi
if [ -n "$python_dist" ]; then
  echo "== building the Python sdist and wheel in $clone"
  SOURCE_DATE_EPOCH=$(git -C "$clone" log -1 --format=%ct)
  export SOURCE_DATE_EPOCH PIP_CONSTRAINT="$clone/python/constraints.txt" VENV="$venv"
  # shellcheck disable=SC2016  # the inner sh expands them
  elsewhere sh -c '"$VENV/bin/python" -m build -q --outdir build/python-again . >/dev/null &&
    umask 022 && PATH="$VENV/bin:$PATH" "$VENV/bin/auditwheel" repair --wheel-dir build/python-again/repaired \
      build/python-again/vrx-*.whl >/dev/null 2>&1'
  for file in "$python_dist"/vrx-*.tar.gz; do
    same "$file" "$clone/build/python-again/$(basename "$file")"
  done
  for file in "$python_dist"/vrx-*.whl; do
    same "$file" "$clone/build/python-again/repaired/$(basename "$file")"
  done
fi
[ $status -eq 0 ] && echo "artifacts: byte-identical when rebuilt"
exit $status
