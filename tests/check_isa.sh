#!/bin/sh
# SPDX-License-Identifier: MIT
# The level the kernels run, for each VRX_ISA value: the widest that the
# CPU has, no wider than the value names (in any case, psABI names too;
# anything else caps at the baseline). Natively, and where qemu-x86_64 is
# there, on an emulated CPU (one with AVX2 and none with AVX-512, Haswell;
# one with SSE2 alone, qemu64), on which the kernels test is run too, with
# VRX_ISA unset and capped, its level asserted (a level the CPU lacks dies
# there of SIGILL).
# usage: check_isa.sh CPU ISA_TEST KERNELS_TEST KERNELS_TEST_ARGUMENTS...
#   CPU: native, or QEMU_MODEL:LEVEL (the level that model has)
set -eu
cpu=$1 isa_test=$2 kernels_test=$3
shift 3
status=0
# VRX_ISA value (unset: "-") and the widest level it allows
table='- avx512
= avx512
avx512 avx512
AVX512 avx512
x86-64-v4 avx512
X86-64-V4 avx512
avx2 avx2
AVX2 avx2
x86-64-v3 avx2
baseline baseline
Baseline baseline
sse2 baseline
x86-64 baseline
x86-64-v2 baseline
_avx2 baseline
avx2_ baseline
avx baseline
bogus baseline'
rank() { case $1 in avx512) echo 2 ;; avx2) echo 1 ;; *) echo 0 ;; esac; }
narrower() { if [ "$(rank "$1")" -le "$(rank "$2")" ]; then echo "$1"; else echo "$2"; fi; }
# run CPU EMULATOR: every row of the table on that CPU (EMULATOR a command
# prefix, empty natively)
# (EMULATOR and the program's output are split into words on purpose.)
# shellcheck disable=SC2086
run() {
  cpu=$1 emulator=$2
  printf '%s\n' "$table" | while read -r value cap; do
    case $value in
      -) out=$(env -u VRX_ISA $emulator "$isa_test" 2>/dev/null) ;;
      =) out=$(VRX_ISA='' $emulator "$isa_test" 2>/dev/null) ;;
      *) out=$(VRX_ISA=$(printf '%s' "$value" | tr _ ' ') $emulator "$isa_test" 2>/dev/null) ;;
    esac
    set -- $out
    want=$(narrower "$cap" "${2:-}")
    if [ "${1:-}" != "$want" ] || [ "${3:-}" != 1.1774100225154747 ]; then
      echo "FAIL: on $cpu, VRX_ISA=$value runs ${1:-nothing} (the CPU has ${2:-}; want $want), gives ${3:-}" >&2
      exit 1
    fi
  done
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ "$cpu" = native ]; then
  run "this CPU" "" || status=1
elif command -v qemu-x86_64 >/dev/null 2>&1; then
  model=${cpu%%:*} level=${cpu#*:}
  emulator="qemu-x86_64 -cpu $model"
  has=$($emulator "$isa_test" 2>/dev/null | cut -d' ' -f2)
  [ "$has" = "$level" ] || { echo "FAIL: qemu's $model has $has, not $level" >&2; exit 1; }
  run "$model" "$emulator" || status=1
  # shellcheck disable=SC2086
  for cap in - baseline; do
    want=$level
    [ "$cap" = baseline ] && want=baseline
    isa="-u VRX_ISA"
    [ "$cap" = - ] || isa="VRX_ISA=$cap"
    env $isa VRX_EXPECT_ISA="$want" $emulator "$kernels_test" "$@" >"$log" 2>&1 && ok=1 || ok=0
    grep -v '^qemu-x86_64: warning' "$log" | sed "s/^/$model, VRX_ISA=$cap: /"
    [ "$ok" = 1 ] || { echo "FAIL: the kernels test on $model, VRX_ISA=$cap" >&2; status=1; }
  done
else
  echo "skipped: no qemu-x86_64 to emulate $cpu"
  exit 0
fi
[ $status -eq 0 ] && echo "isa: every VRX_ISA value caps as it should"
exit $status
