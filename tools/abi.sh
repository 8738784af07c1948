#!/bin/sh
# SPDX-License-Identifier: MIT
# A shared library's ABI against its committed baseline tests/abi/NAME.abi
# (libabigail), NAME being libvrx or libvrx-array: exported functions, their
# types, NEEDED entries and SONAME.
#
#   abi.sh check  LIBRARY   fails on any difference (abidiff)
#   abi.sh update LIBRARY   rewrites the baseline from LIBRARY (abidw); build
#                           LIBRARY with debug information (the test preset)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmd=${1:-} lib=${2:-}
name=$(basename "${lib:-x}")
name=${name%%.so*}
baseline=$here/tests/abi/$name.abi
[ -n "$lib" ] || { echo "usage: $0 check|update LIBRARY" >&2; exit 2; }
case $cmd in
  check)
    if abidiff --headers-dir2 "$here/include" "$baseline" "$lib"; then
      echo "abi: $(basename "$lib") matches tests/abi/$name.abi"
    else
      echo "abi: $(basename "$lib") differs from tests/abi/$name.abi (see docs/abi.md)" >&2
      exit 1
    fi
    ;;
  update)
    abidw --no-corpus-path --no-comp-dir-path --no-show-locs --drop-private-types \
      --drop-undefined-syms --headers-dir "$here/include" "$lib" |
      sed "s|path='$here/|path='|" > "$baseline"
    echo "abi: wrote tests/abi/$name.abi from $lib"
    ;;
  *) echo "usage: $0 check|update LIBRARY" >&2; exit 2 ;;
esac
