# SPDX-License-Identifier: MIT
"""The installed vrx against the installed SciPy and the NumPy one-liner
sigma * np.sqrt(-2 * np.log1p(-p)) (np.log(q) for the upper tail), per
element of a 2^20 array (the inputs of bench/run_bench.py): vrx's ufuncs and
vrx.rayleigh.ppf/isf, SciPy's rayleigh.ppf/isf, the one-liners and, for
scale, np.log, and inverse-transform sampling against NumPy's own
rng.rayleigh, taken in turn in each of REPS rounds, so that the ratios come
from one run. Then the accuracy of each over the same inputs and over
log-uniform tail probabilities (2^-1074 .. 1): mean and worst error in ulps
against the quantile in long double (where long double is wider than
double), an exact reference to far below an ulp. Run pinned in each venv:

    sh bench/pinned.sh VENV/bin/python bench/python_stacks.py [REPS]
"""

import statistics
import sys
import time

import numpy as np
import scipy
import vrx
from scipy.stats import rayleigh


def main():
    reps = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    rng = np.random.default_rng(1)
    p = rng.uniform(np.nextafter(0.0, 1.0), 1.0, 1 << 20)
    sigma = 0.5 + 1.5 * rng.uniform(size=p.size)
    gen = np.random.default_rng(3)
    subjects = {
        "vrx.cdf_rayleigh_Pinv": lambda: vrx.cdf_rayleigh_Pinv(p, sigma),
        "vrx.cdf_rayleigh_Qinv": lambda: vrx.cdf_rayleigh_Qinv(p, sigma),
        "vrx.rayleigh.ppf": lambda: vrx.rayleigh.ppf(p, scale=sigma),
        "vrx.rayleigh.isf": lambda: vrx.rayleigh.isf(p, scale=sigma),
        "scipy rayleigh.ppf": lambda: rayleigh.ppf(p, scale=sigma),
        "scipy rayleigh.isf": lambda: rayleigh.isf(p, scale=sigma),
        "numpy one-liner ppf": lambda: sigma * np.sqrt(-2 * np.log1p(-p)),
        "numpy one-liner isf": lambda: sigma * np.sqrt(-2 * np.log(p)),
        "np.log": lambda: np.log(p),
        "sampling: rng.rayleigh(sigma)": lambda: gen.rayleigh(sigma),
        "sampling: vrx Pinv(rng.random)": lambda: vrx.cdf_rayleigh_Pinv(gen.random(p.size), sigma),
    }
    runs = {name: [] for name in subjects}
    for _ in range(reps):
        for name, fn in subjects.items():
            start = time.perf_counter()
            fn()
            runs[name].append((time.perf_counter() - start) / p.size * 1e9)
    ns = {name: statistics.median(r) for name, r in runs.items()}
    print(f"NumPy {np.__version__}, SciPy {scipy.__version__}, vrx {vrx.__version__}: "
          f"median ns per element of {reps} interleaved rounds")
    for name, value in ns.items():
        print(f"  {name:22s} {value:7.2f}")
    for tail, method in (("Pinv", "ppf"), ("Qinv", "isf")):
        print(f"  vrx.rayleigh.{method} / SciPy's: {ns['vrx.rayleigh.' + method] / ns['scipy rayleigh.' + method]:.3f}; "
              f"cdf_rayleigh_{tail} / SciPy's {method}: "
              f"{ns['vrx.cdf_rayleigh_' + tail] / ns['scipy rayleigh.' + method]:.3f}; "
              f"the one-liner / cdf_rayleigh_{tail}: "
              f"{ns['numpy one-liner ' + method] / ns['vrx.cdf_rayleigh_' + tail]:.3f}")
    accuracy(p, sigma)


def ulps(got, exact):
    """|got - exact| in ulps of exact (rounded to double), with the ulp fixed
    at 2^-1074 below 2^-1022."""
    nearest = exact.astype(np.float64)
    exponent = np.maximum(np.frexp(nearest)[1] - 1, -1022)
    return np.abs((got.astype(np.longdouble) - exact) / np.ldexp(1.0, exponent - 52)).astype(np.float64)


def accuracy(p, sigma):
    if np.finfo(np.longdouble).nmant < 63:
        print("accuracy: long double is no wider than double here; skipped")
        return
    tails = np.exp2(-1074 * np.random.default_rng(2).uniform(size=p.size))
    print("accuracy in ulps against long double: mean / worst")
    for label, q in (("uniform", p), ("log-uniform to 2^-1074", tails)):
        wide_q, wide_s = q.astype(np.longdouble), sigma.astype(np.longdouble)
        exact = {"ppf": wide_s * np.sqrt(-2 * np.log1p(-wide_q)),
                 "isf": wide_s * np.sqrt(-2 * np.log(wide_q))}
        results = {
            "vrx ppf": ("ppf", vrx.cdf_rayleigh_Pinv(q, sigma)),
            "vrx isf": ("isf", vrx.cdf_rayleigh_Qinv(q, sigma)),
            "scipy ppf": ("ppf", rayleigh.ppf(q, scale=sigma)),
            "scipy isf": ("isf", rayleigh.isf(q, scale=sigma)),
            "numpy one-liner ppf": ("ppf", sigma * np.sqrt(-2 * np.log1p(-q))),
            "numpy one-liner isf": ("isf", sigma * np.sqrt(-2 * np.log(q))),
        }
        for name, (kind, got) in results.items():
            err = ulps(got, exact[kind])
            print(f"  {label:24s} {name:22s} {err.mean():7.3f} {err.max():9.3f}")


if __name__ == "__main__":
    main()
