#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The NumPy ufuncs and vrx.rayleigh.ppf/isf against the plain C loop over
the exported functions (bench/c_loop.h), loaded into this process by ctypes:
10^6 and 10^7 uniform probabilities, with one sigma (2) and with an array of
sigmas. The C loop allocates its result with np.empty, as the ufunc does
(both write into one array given as out= where the call names it);
np.empty's own cost is given beside. Without VRX_ISA, also SciPy, the NumPy
one-liner and NumPy's own sampling beside vrx's calls. Each subject in
rounds (one untimed call, then timed ones), the rounds of all subjects
interleaved, the median round's ns per element. Appends its records (JSON
lines, as tools/performance_tables.py reads them) to RECORDS. Run it pinned
to one CPU (bench/pinned.sh; the run-python-bench target does).

  [VRX_ISA=LEVEL] bindings_python.py SITE_DIR LIBVRX_C_LOOP RECORDS
"""

import ctypes
import json
import os
import platform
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


def level():
    """The level the kernels run at: the CPU's widest, no wider than VRX_ISA."""
    if platform.machine() != "x86_64":
        return "baseline"
    with open("/proc/cpuinfo") as f:
        flags = next((line.split(":", 1)[1].split() for line in f if line.startswith("flags")), [])
    cap = os.environ.get("VRX_ISA", "avx512")
    if cap not in ("avx2", "baseline") and {"avx512f", "avx512dq"} <= set(flags):
        return "AVX-512"
    return "AVX2" if cap != "baseline" and "avx2" in flags else "SSE2"


def main():
    sys.path.insert(0, sys.argv[1])
    import vrx

    lib = ctypes.CDLL(sys.argv[2])
    loop = lib.vrx_bench_c_loop
    loop.argtypes = [ctypes.c_int, ctypes.c_ssize_t, ctypes.c_void_p, ctypes.c_void_p,
                     ctypes.c_ssize_t, ctypes.c_void_p]
    loop.restype = None
    records = []
    at = level()
    if "VRX_ISA" not in os.environ:
        import scipy
        records.append({"table": "run", "front_end": "Python", "versions": f"Python {sys.version.split()[0]}, "
                        f"NumPy {np.__version__}, SciPy {scipy.__version__}"})
        records += peers(vrx, 10**6, 9, 10)
    for n, rounds, calls in ((10**6, 9, 10), (10**7, 7, 2)):
        records += loop_records(vrx, loop, n, rounds, calls, at)
    with open(sys.argv[3], "a") as f:
        for r in records:
            f.write(json.dumps(r) + "\n")


def loop_records(vrx, loop, n, rounds, calls, at):
    """Each subject against its C loop, for n elements, in turn."""
    u = np.random.default_rng(1).random(n)
    s = np.full(n, 2.0)
    two = np.array([2.0])

    out = np.empty(n)

    def c(tail, sigma, step, into=None):
        def run():
            x = np.empty(n) if into is None else into
            loop(ord(tail), n, u.ctypes.data, sigma.ctypes.data, step, x.ctypes.data)
            return x
        return run

    pairs = {
        ("cdf_rayleigh_Pinv(u, 2)", "one"): (lambda: vrx.cdf_rayleigh_Pinv(u, 2.0), c("P", two, 0)),
        ("cdf_rayleigh_Pinv(u, s)", "array"): (lambda: vrx.cdf_rayleigh_Pinv(u, s), c("P", s, 1)),
        ("cdf_rayleigh_Qinv(u, 2)", "one"): (lambda: vrx.cdf_rayleigh_Qinv(u, 2.0), c("Q", two, 0)),
        ("cdf_rayleigh_Qinv(u, s)", "array"): (lambda: vrx.cdf_rayleigh_Qinv(u, s), c("Q", s, 1)),
        ("cdf_rayleigh_Pinv(u, 2, out=x)", "one"): (lambda: vrx.cdf_rayleigh_Pinv(u, 2.0, out=out),
                                                    c("P", two, 0, out)),
        ("cdf_rayleigh_Qinv(u, 2, out=x)", "one"): (lambda: vrx.cdf_rayleigh_Qinv(u, 2.0, out=out),
                                                    c("Q", two, 0, out)),
        ("rayleigh.ppf(u, scale=2)", "one"): (lambda: vrx.rayleigh.ppf(u, scale=2.0), c("P", two, 0)),
        ("rayleigh.isf(u, scale=2)", "one"): (lambda: vrx.rayleigh.isf(u, scale=2.0), c("Q", two, 0)),
    }
    ns = {key: ([], []) for key in pairs}
    empty = []
    for _ in range(rounds):
        for key, (ours, theirs) in pairs.items():
            ns[key][0].append(timed(ours, calls, n))
            ns[key][1].append(timed(theirs, calls, n))
        empty.append(timed(lambda: np.empty(n), calls, n))
    e = statistics.median(empty)
    return [{"table": "loop", "front_end": "Python", "elements": n, "call": call, "level": at, "sigma": sigma,
             "vrx": statistics.median(ours), "c_loop": statistics.median(theirs), "fresh": e}
            for (call, sigma), (ours, theirs) in ns.items()]


def peers(vrx, n, rounds, calls):
    """SciPy, the NumPy one-liner and NumPy's own sampling beside vrx's calls."""
    from scipy.stats import rayleigh

    u = np.random.default_rng(1).random(n)
    x = np.empty(n)
    gen = np.random.default_rng(3)
    pairs = [
        ("Pinv", "SciPy rayleigh.ppf", lambda: rayleigh.ppf(u, scale=2.0),
         "rayleigh.ppf(u, scale=2)", lambda: vrx.rayleigh.ppf(u, scale=2.0)),
        ("Qinv", "SciPy rayleigh.isf", lambda: rayleigh.isf(u, scale=2.0),
         "rayleigh.isf(u, scale=2)", lambda: vrx.rayleigh.isf(u, scale=2.0)),
        ("Pinv", "NumPy one-liner, 2 * np.sqrt(-2 * np.log1p(-u))", lambda: 2.0 * np.sqrt(-2 * np.log1p(-u)),
         "cdf_rayleigh_Pinv(u, 2)", lambda: vrx.cdf_rayleigh_Pinv(u, 2.0)),
        ("Qinv", "NumPy one-liner, 2 * np.sqrt(-2 * np.log(u))", lambda: 2.0 * np.sqrt(-2 * np.log(u)),
         "cdf_rayleigh_Qinv(u, 2)", lambda: vrx.cdf_rayleigh_Qinv(u, 2.0)),
        ("Pinv", "NumPy sampling, rng.rayleigh(2, n)", lambda: gen.rayleigh(2.0, n),
         "cdf_rayleigh_Pinv(rng.random(n), 2)", lambda: vrx.cdf_rayleigh_Pinv(gen.random(n), 2.0)),
        ("Pinv", "NumPy sampling, rng.rayleigh(2, n)", lambda: gen.rayleigh(2.0, n),
         "cdf_rayleigh_Pinv(rng.random(n, out=x), 2, out=x)",
         lambda: vrx.cdf_rayleigh_Pinv(gen.random(n, out=x), 2.0, out=x)),
    ]
    ns = [([], []) for _ in pairs]
    for _ in range(rounds):
        for k, (_, _, theirs, _, ours) in enumerate(pairs):
            ns[k][0].append(timed(theirs, calls, n))
            ns[k][1].append(timed(ours, calls, n))
    return [{"table": "peers", "front_end": "Python", "tail": tail, "peer": peer,
             "peer_ns": statistics.median(ns[k][0]), "call": call, "vrx_ns": statistics.median(ns[k][1])}
            for k, (tail, peer, _, call, _) in enumerate(pairs)]


if __name__ == "__main__":
    main()
