#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the C benchmark (bench_rayleigh, Google Benchmark) and, where
valgrind is, the instruction counts, and writes their records (JSON lines,
as tools/performance_tables.py reads them): one call of vrx and of the bare
formula, Boost.Math beside, and the thread scaling.

  run_bench.py --bench bench_rayleigh [--instructions bench_instructions]
               --json FILE [--quick]

The figures are the result: it judges none of them.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys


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
    return data["context"].get("boost_version", "").replace("_", "."), ns


def instructions(exe):
    """callgrind's instructions per call of each subject (bench/instructions.sh)."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "instructions.sh")
    out = subprocess.run(["sh", script, exe], check=True, capture_output=True, text=True).stdout
    names = {"vrx": "vrx", "floor": "floor", "boost": "Boost.Math"}
    records = []
    for line in out.splitlines()[1:]:
        subject, count = line.split()
        who, tail = subject.split("/")
        records.append({"table": "instructions", "subject": f"{names[who]} {tail}", "count": float(count)})
    return records


def records(repetitions, boost, ns):
    out = [{"table": "run", "front_end": "C",
            "versions": f"the library's Release build on the platform's libm; Google Benchmark, the median of "
                        f"{repetitions} repetitions interleaved at random"}]
    for tail in ("Pinv", "Qinv"):
        for kind in ("throughput", "latency"):
            for dist in ("uniform", "tails"):
                key = f"{{}}/{tail}/{kind}/{dist}"
                out.append({"table": "call", "tail": tail, "mode": kind, "inputs": dist,
                            "vrx": ns[key.format("vrx")], "floor": ns[key.format("floor")]})
    for tail in ("Pinv", "Qinv"):
        key = f"{{}}/{tail}/throughput/uniform"
        call = f"vrx_cdf_rayleigh_{tail}(p, sigma)"
        out.append({"table": "peers", "front_end": "C++", "tail": tail, "peer": f"Boost.Math {boost} quantile",
                    "peer_ns": ns[key.format("boost")], "call": call, "vrx_ns": ns[key.format("vrx")]})
    for name, v in ns.items():
        if isinstance(v, dict):
            out.append({"table": "threads", "tail": name.split("/")[1], "threads": v["threads"],
                        "ns": v["ns_per_call_per_thread"]})
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bench", required=True, help="path of bench_rayleigh")
    ap.add_argument("--instructions", help="path of bench_instructions, counted where valgrind is")
    ap.add_argument("--json", required=True, help="the records' file (JSON lines)")
    ap.add_argument("--quick", action="store_true", help="fewer repetitions (for CI)")
    args = ap.parse_args()

    reps = 3 if args.quick else 9
    boost, ns = run_google_benchmark(args.bench, reps, 0.05 if args.quick else 0.3)
    out = records(reps, boost, ns)
    if args.instructions and shutil.which("valgrind"):
        out += instructions(args.instructions)
    with open(args.json, "w") as f:
        for r in out:
            f.write(json.dumps(r) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
