#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the benchmarks, SciPy and the vrx ufuncs in one go and prints ns/call
with the ratios vrx/floor and vrx/Boost for each tail, and the ufuncs' cost
per element beside SciPy's and the C library's.

  run_bench.py --bench build/bench/bench/bench_rayleigh [--python SITE_DIR]
               [--docs docs] [--quick]

SITE_DIR holds the built Python package vrx (build/measure/python/site).

With --docs it also writes docs/bench-results.json and the bar chart
docs/performance.png. The figures are the result: it prints the ratios and
judges none of them.
"""

import argparse
import json
import os
import platform
import statistics
import subprocess
import sys
import time


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown CPU"


def run_google_benchmark(path, repetitions, min_time):
    cmd = [
        path,
        "--benchmark_format=json",
        f"--benchmark_repetitions={repetitions}",
        f"--benchmark_min_time={min_time}",
        "--benchmark_report_aggregates_only=true",
        "--benchmark_enable_random_interleaving=true",
    ]
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    data = json.loads(out)
    ns = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        ns[name] = 1e9 / b["items_per_second"]
        if "/threads" in name:  # items_per_second sums all threads
            t = b["threads"]
            ns[name] = {"threads": t, "ns_per_call_per_thread": t * 1e9 / b["items_per_second"]}
    # The published context names the CPU, not this machine or its paths.
    context = {k: v for k, v in data["context"].items() if k not in ("host_name", "executable")}
    context["cpu"] = cpu_model()
    return context, ns


def scipy_inputs():
    """2^20 elements, drawn as the C benchmark draws its uniform inputs."""
    import numpy as np

    rng = np.random.default_rng(1)
    p = rng.uniform(np.nextafter(0.0, 1.0), 1.0, 1 << 20)
    sigma = 0.5 + 1.5 * rng.uniform(size=p.size)
    return p, sigma


def per_element(fns, repetitions):
    """Median cost per element of each fn(p, sigma) on the 2^20 inputs."""
    p, sigma = scipy_inputs()
    result = {}
    for name, fn in fns:
        runs = []
        for _ in range(repetitions):
            start = time.perf_counter()
            fn(p, sigma)
            runs.append((time.perf_counter() - start) / p.size * 1e9)
        result[name] = statistics.median(runs)
    return result


def time_scipy(repetitions):
    """Per-element cost of scipy.stats.rayleigh.ppf / isf on a 2^20 array."""
    try:
        import scipy
        from scipy.stats import rayleigh
    except ImportError:
        return None
    result = per_element((("Pinv", lambda p, s: rayleigh.ppf(p, scale=s)),
                          ("Qinv", lambda p, s: rayleigh.isf(p, scale=s))), repetitions)
    result["version"] = scipy.__version__
    return result


def time_ufuncs(site_dir, repetitions):
    """Per-element cost of vrx.cdf_rayleigh_Pinv / Qinv on a 2^20 array."""
    if not site_dir:
        return None
    sys.path.insert(0, site_dir)
    import vrx

    return per_element((("Pinv", vrx.cdf_rayleigh_Pinv), ("Qinv", vrx.cdf_rayleigh_Qinv)), repetitions)


def table(ns):
    rows = []
    for tail in ("Pinv", "Qinv"):
        for kind in ("throughput", "latency"):
            for dist in ("uniform", "tails"):
                key = f"{{}}/{tail}/{kind}/{dist}"
                v, f, b = (ns[key.format(x)] for x in ("vrx", "floor", "boost"))
                rows.append(
                    {
                        "tail": tail,
                        "kind": kind,
                        "inputs": dist,
                        "vrx": v,
                        "floor": f,
                        "boost": b,
                        "vrx/floor": v / f,
                        "vrx/boost": v / b,
                    }
                )
    return rows


def print_table(rows, scipy_ns):
    print(f"{'tail':5} {'mode':10} {'inputs':8} {'vrx':>7} {'floor':>7} {'boost':>7} "
          f"{'vrx/floor':>9} {'vrx/boost':>9}   (ns/call)")
    for r in rows:
        print(f"{r['tail']:5} {r['kind']:10} {r['inputs']:8} {r['vrx']:7.2f} {r['floor']:7.2f} "
              f"{r['boost']:7.2f} {r['vrx/floor']:9.3f} {r['vrx/boost']:9.3f}")
    if scipy_ns:
        print(f"\nSciPy {scipy_ns['version']} per element, 2^20 array: "
              f"rayleigh.ppf {scipy_ns['Pinv']:.2f} ns, rayleigh.isf {scipy_ns['Qinv']:.2f} ns")


def print_ufuncs(rows, scipy_ns, ufunc_ns):
    print("\nNumPy ufuncs per element, 2^20 array (ns), beside SciPy and the C library's call:")
    for tail in ("Pinv", "Qinv"):
        c = next(x for x in rows if x["tail"] == tail and x["kind"] == "throughput"
                 and x["inputs"] == "uniform")["vrx"]
        u = ufunc_ns[tail]
        vs_scipy = f", {u / scipy_ns[tail]:.3f} x SciPy" if scipy_ns else ""
        print(f"  vrx.cdf_rayleigh_{tail} {u:6.2f}   {u / c:.3f} x C{vs_scipy}")


def ratios(rows):
    for tail in ("Pinv", "Qinv"):
        r = next(x for x in rows if x["tail"] == tail and x["kind"] == "throughput"
                 and x["inputs"] == "uniform")
        print(f"{tail}, uniform throughput: vrx/floor {r['vrx/floor']:.3f}, vrx/boost {r['vrx/boost']:.3f}")


def plot(rows, scipy_ns, ufunc_ns, path):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots(figsize=(8, 4.2))
    names = ["vrx", "floor", "boost"]
    labels = {"vrx": "vrx", "floor": "floor (bare formula)", "boost": "Boost.Math", "scipy": "SciPy (per element)",
              "ufunc": "vrx NumPy ufunc (per element)"}
    colors = {"vrx": "#1f77b4", "floor": "#7f7f7f", "boost": "#ff7f0e", "scipy": "#2ca02c", "ufunc": "#9467bd"}
    groups = [("Pinv", "uniform"), ("Pinv", "tails"), ("Qinv", "uniform"), ("Qinv", "tails")]
    width = 0.16
    for i, (tail, dist) in enumerate(groups):
        r = next(x for x in rows if x["tail"] == tail and x["kind"] == "throughput" and x["inputs"] == dist)
        for j, n in enumerate(names):
            ax.bar(i + (j - 2) * width, r[n], width, color=colors[n], label=labels[n] if i == 0 else None)
        if scipy_ns and dist == "uniform":
            ax.bar(i + 1 * width, scipy_ns[tail], width, color=colors["scipy"],
                   label=labels["scipy"] if i == 0 else None)
        if ufunc_ns and dist == "uniform":
            ax.bar(i + 2 * width, ufunc_ns[tail], width, color=colors["ufunc"],
                   label=labels["ufunc"] if i == 0 else None)
    ax.set_xticks(range(len(groups)))
    ax.set_xticklabels([f"{t}\n{d} p" for t, d in groups])
    ax.set_ylabel("ns per call (throughput)")
    ax.set_title("Rayleigh quantile, cost per call")
    ax.legend()
    ax.grid(axis="y", alpha=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=110)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bench", required=True, help="path of bench_rayleigh")
    ap.add_argument("--python", help="directory holding the built Python package vrx")
    ap.add_argument("--docs", help="directory for bench-results.json and performance.png")
    ap.add_argument("--quick", action="store_true", help="fewer repetitions (for CI)")
    args = ap.parse_args()

    reps = 3 if args.quick else 9
    context, ns = run_google_benchmark(args.bench, reps, 0.05 if args.quick else 0.3)
    scipy_ns = time_scipy(3 if args.quick else 9)
    ufunc_ns = time_ufuncs(args.python, 3 if args.quick else 9)
    rows = table(ns)
    print(f"machine: {cpu_model()}, {platform.machine()}, {context.get('num_cpus')} CPUs at {context.get('mhz_per_cpu')} MHz, "
          f"{platform.platform()}; median of {reps} repetitions\n")
    print_table(rows, scipy_ns)
    threads = {k: v for k, v in ns.items() if isinstance(v, dict)}
    if threads:
        print("\nthread scaling, vrx throughput (ns/call in each thread; flat means nothing is shared):")
        for k, v in sorted(threads.items(), key=lambda kv: (kv[0].split("/")[1], kv[1]["threads"])):
            print(f"  {k:32} {v['ns_per_call_per_thread']:7.2f}")
    if ufunc_ns:
        print_ufuncs(rows, scipy_ns, ufunc_ns)
    print()
    ratios(rows)
    if args.docs:
        os.makedirs(args.docs, exist_ok=True)
        with open(os.path.join(args.docs, "bench-results.json"), "w") as f:
            json.dump({"context": context, "rows": rows, "scipy": scipy_ns, "ufuncs": ufunc_ns,
                       "threads": threads}, f, indent=1)
        plot(rows, scipy_ns, ufunc_ns, os.path.join(args.docs, "performance.png"))
        print(f"wrote {args.docs}/bench-results.json and {args.docs}/performance.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
