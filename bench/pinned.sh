#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command pinned to one CPU, for less noise: the highest-numbered CPU
# of this process's own affinity set (which a container or taskset may have
# narrowed, so that neither 0 nor nproc - 1 need be in it). Without taskset
# or /proc, the command runs unpinned.
# usage: pinned.sh COMMAND [ARG...]
set -eu
cpu=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status 2>/dev/null |
  tr ',' '\n' | tail -n 1 | sed 's/.*-//')
if [ -n "$cpu" ] && command -v taskset >/dev/null; then
  exec taskset -c "$cpu" "$@"
fi
exec "$@"
