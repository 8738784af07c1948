#!/bin/sh
# SPDX-License-Identifier: MIT
# The shared library's ABI against the committed baseline tests/abi/libvrx.abi
# (libabigail): exported functions, their types, NEEDED entries and SONAME.
#
#   abi.sh check  LIBRARY   fails on any difference (abidiff)
#   abi.sh update LIBRARY   rewrites the baseline from LIBRARY (abidw); build
#                           LIBRARY with debug information (the test preset)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
baseline=$here/tests/abi/libvrx.abi
cmd=${1:-} lib=${2:-}
[ -n "$lib" ] || { echo "usage: $0 check|update LIBRARY" >&2; exit 2; }
case $cmd in
  check)
    if abidiff --headers-dir2 "$here/include" "$baseline" "$lib"; then
      echo "abi: $(basename "$lib") matches tests/abi/libvrx.abi"
    else
      echo "abi: $(basename "$lib") differs from tests/abi/libvrx.abi (see docs/abi.md)" >&2
      exit 1
    fi
    ;;
  update)
    abidw --no-corpus-path --no-comp-dir-path --no-show-locs --drop-private-types \
      --drop-undefined-syms --headers-dir "$here/include" "$lib" |
      sed "s|path='$here/|path='|" > "$baseline"
    echo "abi: wrote tests/abi/libvrx.abi from $lib"
    ;;
  *) echo "usage: $0 check|update LIBRARY" >&2; exit 2 ;;
esac
