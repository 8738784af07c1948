#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the shared library, the module's object file and a program linked
# against the library:
#   the only defined dynamic symbols are the two functions, each at the
#   default version VRX_1.0, and the version node itself;
#   the only undefined functions are log, log1p and sqrt (and libc's weak
#   start-up hooks, and the stack protector's handler, which unoptimised
#   builds reference); NEEDED is libm and libc; no text relocations;
#   the object has no writable data: empty .data and .bss, no TLS;
#   the program records that it needs libvrx.so.1 at version VRX_1.0;
#   the companion library exports exactly ARRAY_EXPORTS (its version nodes
#   and each SYMBOL@@NODE of cdf/rayleigh_functions.def, as CMake reads it), imports
#   the two from libvrx at VRX_1.0 and little of libc, needs libvrx, and its
#   program records libvrx-array.so.1 at VRX_ARRAY_1.0.
# usage: check_artifact.sh LIBRARY OBJECT PROGRAM ARRAY_LIBRARY ARRAY_PROGRAM ARRAY_EXPORTS
#        [READELF NM]   (the target's binutils; ARRAY_EXPORTS one argument, names apart)
set -eu
lib=$1
obj=$2
program=$3
array_lib=$4
array_program=$5
array_exports=$6
readelf=${7:-readelf}
nm=${8:-nm}
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# nm, not readelf: readelf's columns shift where it adds notes such as
# POWER's "[<localentry>: 8]".
# The version node is an absolute symbol, which llvm-nm prints as VRX_1.0@@VRX_1.0.
defined=$("$nm" -D --defined-only "$lib" | awk '$2 == "A" {sub(/@.*/, "", $3)} {print $3}' | sort | tr '\n' ' ')
[ "$defined" = "VRX_1.0 vrx_cdf_rayleigh_Pinv@@VRX_1.0 vrx_cdf_rayleigh_Qinv@@VRX_1.0 " ] ||
  fail "exported symbols: $defined"

undefined=$("$nm" -D --undefined-only "$lib" | awk '{sub(/@.*/, "", $2); print $2}' | sort | tr '\n' ' ')
for sym in $undefined; do
  case $sym in
    log | log1p | sqrt | __cxa_finalize | __gmon_start__ | _ITM_registerTMCloneTable | _ITM_deregisterTMCloneTable) ;;
    __stack_chk_fail) ;; # a Debug build guards the locals whose address it takes
    *) fail "unexpected undefined symbol: $sym" ;;
  esac
done

needed=$("$readelf" -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
case $needed in
  "libc.so.6 libm.so.6 ") ;;
  *) fail "NEEDED: $needed (expected libc and libm)" ;;
esac

"$readelf" -V -W "$program" | grep -A1 'File: libvrx\.so\.1 ' | grep -q 'Name: VRX_1\.0 ' ||
  fail "$program does not record libvrx.so.1 at VRX_1.0"

if "$readelf" -d "$lib" | grep -q -E 'TEXTREL|FLAGS.*TEXTREL'; then
  fail "text relocations"
fi

# Section lines without their "[Nr]": name type address offset size es flags ...
"$readelf" -S -W "$obj" | sed -n 's/^ *\[ *[0-9]*\] *//p' | awk '
  $5 ~ /[1-9a-f]/ && ($1 ~ /^\.(data|bss|tdata|tbss)/ || $7 ~ /[WT]/) {
    print "FAIL: writable or thread-local section " $1 " of size 0x" $5; bad = 1
  }
  END { exit bad }' >&2 || status=1

# The companion library.
defined=$("$nm" -D --defined-only "$array_lib" | awk '$2 == "A" {sub(/@.*/, "", $3)} {print $3}' | sort | tr '\n' ' ')
# shellcheck disable=SC2086  # the names split on purpose
want=$(for f in $array_exports; do echo "$f"; done | sort | tr '\n' ' ')
[ "$defined" = "$want" ] || fail "the companion library's exports: $defined"
for sym in $("$nm" -D --undefined-only "$array_lib" | awk '{print $2}'); do
  case $sym in
    vrx_cdf_rayleigh_Pinv@VRX_1.0 | vrx_cdf_rayleigh_Qinv@VRX_1.0) ;;
    getenv@* | strcmp@* | memcpy@* | memmove@* | memset@* | __stack_chk_fail@* | __stack_chk_guard@*) ;;
    __cxa_finalize@* | __gmon_start__ | _ITM_registerTMCloneTable | _ITM_deregisterTMCloneTable) ;;
    *) fail "the companion library imports $sym" ;;
  esac
done
# The stack protector's guard lives in the dynamic loader on some targets.
needed=$("$readelf" -d "$array_lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | grep -v '^ld' | sort | tr '\n' ' ')
case $needed in
  "libc.so.6 libvrx.so.1 " | "libc.so.6 libm.so.6 libvrx.so.1 ") ;;
  *) fail "the companion library's NEEDED: $needed" ;;
esac
if "$readelf" -d "$array_lib" | grep -q -E 'TEXTREL|FLAGS.*TEXTREL'; then
  fail "text relocations in the companion library"
fi
"$readelf" -V -W "$array_program" | grep -A1 'File: libvrx-array\.so\.1 ' |
  grep -q 'Name: VRX_ARRAY_1\.0 ' || fail "$array_program does not record libvrx-array.so.1 at VRX_ARRAY_1.0"

[ $status -eq 0 ] && echo "artifact: exports and versions, imports, NEEDED, relocations and sections are as expected"
exit $status
