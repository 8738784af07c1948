# SPDX-License-Identifier: MIT
"""The installed vrx against the installed SciPy, per element of a 2^20 array
(the inputs of bench/run_bench.py): vrx's ufuncs and vrx.rayleigh.ppf/isf,
SciPy's rayleigh.ppf/isf and, for scale, np.log, taken in turn in each of
REPS rounds, so that the ratios come from one run. Run pinned in each venv:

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
    subjects = {
        "vrx.cdf_rayleigh_Pinv": lambda: vrx.cdf_rayleigh_Pinv(p, sigma),
        "vrx.cdf_rayleigh_Qinv": lambda: vrx.cdf_rayleigh_Qinv(p, sigma),
        "vrx.rayleigh.ppf": lambda: vrx.rayleigh.ppf(p, scale=sigma),
        "vrx.rayleigh.isf": lambda: vrx.rayleigh.isf(p, scale=sigma),
        "scipy rayleigh.ppf": lambda: rayleigh.ppf(p, scale=sigma),
        "scipy rayleigh.isf": lambda: rayleigh.isf(p, scale=sigma),
        "np.log": lambda: np.log(p),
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
              f"{ns['vrx.cdf_rayleigh_' + tail] / ns['scipy rayleigh.' + method]:.3f}")


if __name__ == "__main__":
    main()
