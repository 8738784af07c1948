#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The NumPy ufuncs and vrx.rayleigh.ppf/isf against the plain C loop over
the exported functions (bench/c_loop.h), loaded into this process by ctypes:
10^6 and 10^7 uniform probabilities, with one sigma (2) and with an array of
sigmas. The C loop allocates its result with np.empty, as the ufunc does;
np.empty's own cost is printed beside. Each subject in rounds (one untimed
call, then timed ones), the rounds of all subjects interleaved, the median
round's ns per element; ratios within this one run. Run it pinned to one CPU
(bench/pinned.sh; the run-python-bench target does).

  bindings_python.py SITE_DIR LIBVRX_C_LOOP
"""

import ctypes
import statistics
import sys
import time

import numpy as np


def timed(f, calls, n):
    f()
    start = time.perf_counter()
    for _ in range(calls):
        f()
    return (time.perf_counter() - start) / (calls * n) * 1e9


def main():
    sys.path.insert(0, sys.argv[1])
    import vrx

    lib = ctypes.CDLL(sys.argv[2])
    loop = lib.vrx_bench_c_loop
    loop.argtypes = [ctypes.c_int, ctypes.c_ssize_t, ctypes.c_void_p, ctypes.c_void_p,
                     ctypes.c_ssize_t, ctypes.c_void_p]
    loop.restype = None
    print(f"NumPy {np.__version__}, Python {sys.version.split()[0]}")
    print("\n| elements | subject | sigma | vrx, ns | C loop + np.empty, ns | np.empty, ns | vrx / C loop |")
    print("|---:|---|---|---:|---:|---:|---:|")
    for n, rounds, calls in ((10**6, 9, 10), (10**7, 7, 2)):
        table_rows(vrx, loop, n, rounds, calls)


def table_rows(vrx, loop, n, rounds, calls):
    """The table's rows for n elements: each subject and its C loop, in turn."""
    u = np.random.default_rng(1).random(n)
    s = np.full(n, 2.0)
    two = np.array([2.0])

    def c(tail, sigma, step):
        def run():
            x = np.empty(n)
            loop(ord(tail), n, u.ctypes.data, sigma.ctypes.data, step, x.ctypes.data)
            return x
        return run

    pairs = {
        ("cdf_rayleigh_Pinv", "one"): (lambda: vrx.cdf_rayleigh_Pinv(u, 2.0), c("P", two, 0)),
        ("cdf_rayleigh_Pinv", "array"): (lambda: vrx.cdf_rayleigh_Pinv(u, s), c("P", s, 1)),
        ("cdf_rayleigh_Qinv", "one"): (lambda: vrx.cdf_rayleigh_Qinv(u, 2.0), c("Q", two, 0)),
        ("cdf_rayleigh_Qinv", "array"): (lambda: vrx.cdf_rayleigh_Qinv(u, s), c("Q", s, 1)),
        ("rayleigh.ppf", "one"): (lambda: vrx.rayleigh.ppf(u, scale=2.0), c("P", two, 0)),
        ("rayleigh.isf", "one"): (lambda: vrx.rayleigh.isf(u, scale=2.0), c("Q", two, 0)),
    }
    ns = {key: ([], []) for key in pairs}
    empty = []
    for _ in range(rounds):
        for key, (ours, theirs) in pairs.items():
            ns[key][0].append(timed(ours, calls, n))
            ns[key][1].append(timed(theirs, calls, n))
        empty.append(timed(lambda: np.empty(n), calls, n))
    e = statistics.median(empty)
    for (name, sigma), (ours, theirs) in ns.items():
        a, b = statistics.median(ours), statistics.median(theirs)
        print(f"| 10^{len(str(n)) - 1} | `{name}` | {sigma} | {a:.2f} | {b:.2f} | {e:.3f} | {a / b:.3f} |")


if __name__ == "__main__":
    main()
