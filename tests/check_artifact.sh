#!/bin/sh
# Checks the shared library and the module's object file:
#   the only defined dynamic symbols are the two functions;
#   the only undefined functions are log, log1p and sqrt (and libc's weak
#   start-up hooks); NEEDED names only libm and libc; no text relocations;
#   the object has no writable data: empty .data and .bss, no TLS.
# usage: check_artifact.sh LIBRARY OBJECT [READELF NM]   (the target's binutils)
set -eu
lib=$1
obj=$2
readelf=${3:-readelf}
nm=${4:-nm}
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# nm, not readelf: readelf's columns shift where it adds notes such as
# POWER's "[<localentry>: 8]".
defined=$("$nm" -D --defined-only "$lib" | awk '{print $3}' | sort | tr '\n' ' ')
[ "$defined" = "vrx_cdf_rayleigh_Pinv vrx_cdf_rayleigh_Qinv " ] || fail "exported symbols: $defined"

undefined=$("$nm" -D --undefined-only "$lib" | awk '{sub(/@.*/, "", $2); print $2}' | sort | tr '\n' ' ')
for sym in $undefined; do
  case $sym in
    log | log1p | sqrt | __cxa_finalize | __gmon_start__ | _ITM_registerTMCloneTable | _ITM_deregisterTMCloneTable) ;;
    *) fail "unexpected undefined symbol: $sym" ;;
  esac
done

for needed in $("$readelf" -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  case $needed in
    libm.so.* | libc.so.*) ;;
    *) fail "unexpected NEEDED entry: $needed" ;;
  esac
done

if "$readelf" -d "$lib" | grep -q -E 'TEXTREL|FLAGS.*TEXTREL'; then
  fail "text relocations"
fi

# Section lines without their "[Nr]": name type address offset size es flags ...
"$readelf" -S -W "$obj" | sed -n 's/^ *\[ *[0-9]*\] *//p' | awk '
  $5 ~ /[1-9a-f]/ && ($1 ~ /^\.(data|bss|tdata|tbss)/ || $7 ~ /[WT]/) {
    print "FAIL: writable or thread-local section " $1 " of size 0x" $5; bad = 1
  }
  END { exit bad }' >&2 || status=1

[ $status -eq 0 ] && echo "artifact: exports, imports, NEEDED, relocations and sections are as expected"
exit $status
