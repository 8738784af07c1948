#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the Windows DLL and its import library:
#   the DLL exports exactly the two functions, by name;
#   it needs no DLL but the C runtime and KERNEL32 (no libgcc, libstdc++ or
#   winpthread DLL to ship beside it);
#   the import library provides exactly the two functions' import symbols.
# usage: check_dll.sh DLL IMPORT_LIBRARY OBJDUMP
set -eu
dll=$1
implib=$2
objdump=$3
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

exports=$("$objdump" -p "$dll" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
[ "$exports" = "vrx_cdf_rayleigh_Pinv vrx_cdf_rayleigh_Qinv " ] || fail "exported names: $exports"

for dep in $("$objdump" -p "$dll" | sed -n 's/^.*DLL Name: //p'); do
  case $dep in
    KERNEL32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll) ;;
    *) fail "unexpected DLL dependency: $dep" ;;
  esac
done

[ -f "$implib" ] || fail "no import library $implib"
imports=$("$objdump" -t "$implib" | sed -n 's/.* __imp_\(vrx_.*\)$/\1/p' | sort | tr '\n' ' ')
[ "$imports" = "vrx_cdf_rayleigh_Pinv vrx_cdf_rayleigh_Qinv " ] || fail "import library provides: $imports"

[ $status -eq 0 ] && echo "dll: exports, dependencies and import library are as expected"
exit $status
