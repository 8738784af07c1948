#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the Windows DLL and its import library:
#   the DLL exports exactly the two functions, by name;
#   it needs no DLL but the C runtime and KERNEL32 (no libgcc, libstdc++ or
#   winpthread DLL to ship beside it);
#   the import library provides exactly the two functions' import symbols;
#   the companion DLL likewise with ARRAY_EXPORTS (the list of
#   cdf/rayleigh_functions.def, as CMake reads it), needing libvrx's DLL besides.
# usage: check_dll.sh DLL IMPORT_LIBRARY ARRAY_DLL ARRAY_IMPORT_LIBRARY ARRAY_EXPORTS OBJDUMP
set -eu
objdump=$6
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# check DLL IMPORT_LIBRARY 'EXPORTS ' 'DLLS_IT_MAY_NEED'
check() {
  exports=$("$objdump" -p "$1" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
  [ "$exports" = "$3" ] || fail "$1 exports: $exports"
  for dep in $("$objdump" -p "$1" | sed -n 's/^.*DLL Name: //p'); do
    case " KERNEL32.dll msvcrt.dll ucrtbase.dll $4 " in
      *" $dep "*) ;;
      *) case $dep in
           api-ms-win-crt-*.dll) ;;
           *) fail "unexpected DLL dependency of $1: $dep" ;;
         esac ;;
    esac
  done
  [ -f "$2" ] || fail "no import library $2"
  imports=$("$objdump" -t "$2" | sed -n 's/.* __imp_\(vrx_.*\)$/\1/p' | sort | tr '\n' ' ')
  [ "$imports" = "$3" ] || fail "import library $2 provides: $imports"
}
check "$1" "$2" "vrx_cdf_rayleigh_Pinv vrx_cdf_rayleigh_Qinv " ""
# shellcheck disable=SC2086  # the names split on purpose
check "$3" "$4" "$(printf '%s\n' $5 | sort | tr '\n' ' ')" "$(basename "$1")"

[ $status -eq 0 ] && echo "dll: exports, dependencies and import library are as expected"
exit $status
