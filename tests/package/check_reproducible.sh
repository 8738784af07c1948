#!/bin/sh
# SPDX-License-Identifier: MIT
# Rebuilds the packages from a clone of the source at another path, later,
# under another umask (002), time zone and locale, and compares them byte for
# byte with the packages already built: every file that SHA256SUMS lists, and
# SHA256SUMS itself. On a difference it shows diffoscope's report and fails.
# usage: check_reproducible.sh SOURCE_DIR WORK_DIR PACKAGE_DIR...
#   (each PACKAGE_DIR a build/PRESET folder of one of the package presets)
set -eu
src=$(cd "$1" && pwd) work=$2
shift 2
git -C "$src" diff --quiet HEAD ||
  { echo "FAIL: $src has uncommitted changes, which a clone would not carry" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
clone=$(cd "$work" && pwd)/elsewhere/vrx
git clone -q "$src" "$clone"
status=0
for dir in "$@"; do
  dir=$(cd "$dir" && pwd)
  preset=$(basename "$dir")
  echo "== rebuilding the $preset packages in $clone"
  (
    umask 002
    export TZ=XYZ-13 LC_ALL=C
    cd "$clone"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" >/dev/null
    cpack --preset "$preset" >/dev/null
  )
  again=$clone/build/$preset
  [ -s "$dir/SHA256SUMS" ] || { echo "FAIL: no SHA256SUMS in $dir" >&2; status=1; continue; }
  for name in SHA256SUMS $(awk '{print $2}' "$dir/SHA256SUMS"); do
    if cmp -s "$dir/$name" "$again/$name"; then
      echo "identical: $name"
    else
      echo "FAIL: $name differs between $dir and $again" >&2
      diffoscope --text - "$dir/$name" "$again/$name" || true
      status=1
    fi
  done
done
[ $status -eq 0 ] && echo "packages: byte-identical when rebuilt"
exit $status
