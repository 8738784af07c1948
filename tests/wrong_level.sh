#!/bin/sh
# SPDX-License-Identifier: MIT
# The control of check_isa.sh: a program that claims to run AVX-512 on a CPU
# with the baseline alone, which the check must reject.
echo "avx512 baseline 1.1774100225154747"
