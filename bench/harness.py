#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs every benchmark, one front end after another, on this machine, and
writes their records into docs/performance.json, then the tables of
docs/performance.md from it (tools/performance_tables.py):

  C and Python   cmake --workflow --preset bench      (C calls, arrays, ufuncs)
  dask           cmake --workflow --preset scale-out
  Octave         cmake --workflow --preset octave-bench
  R              cmake --workflow --preset r-bench
  JavaScript     cmake --workflow --preset js-bench   (against bench's native C call)

Each workflow writes its records into results/ of its build's bench/ folder
and prints its tables; this script only runs them in turn and gathers the
records, with the machine and the date, in one file. Run it from the source
tree, on a quiet machine, with Debian's python3:

  python3 bench/harness.py
"""

import datetime
import json
import os
import platform
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# (workflow, the records it writes), in the order they run.
RUNS = (
    ("bench", ("build/measure/bench/results/c.jsonl", "build/measure/bench/results/python.jsonl")),
    ("scale-out", ("build/measure/bench/results/scale-out.jsonl",)),
    ("octave-bench", ("build/octave/bench/results/octave.jsonl",)),
    ("r-bench", ("build/r/bench/results/r.jsonl",)),
    ("js-bench", ("build/js/bench/results/javascript.jsonl",)),
)


def machine():
    model, cpus = platform.processor() or platform.machine(), os.cpu_count()
    try:
        with open("/proc/cpuinfo") as f:
            model = next(line.split(":", 1)[1].strip() for line in f if line.startswith("model name"))
    except (OSError, StopIteration):
        pass
    libc = " ".join(platform.libc_ver())
    return f"{model}, {cpus} CPUs; {platform.system()} {platform.release()}, {libc}"


def main():
    records = []
    for workflow, outputs in RUNS:
        for path in outputs:
            if os.path.exists(os.path.join(ROOT, path)):
                os.remove(os.path.join(ROOT, path))
        subprocess.run(["cmake", "--workflow", "--preset", workflow], cwd=ROOT, check=True)
        for path in outputs:
            with open(os.path.join(ROOT, path)) as f:
                records += [json.loads(line) for line in f if line.strip()]
    data = {"machine": machine(), "date": datetime.date.today().isoformat(),
            "command": "python3 bench/harness.py", "records": records}
    with open(os.path.join(ROOT, "docs", "performance.json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "performance_tables.py")], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
