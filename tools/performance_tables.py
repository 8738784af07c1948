#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The tables of docs/performance.md, from the benchmarks' records.

  performance_tables.py [--json docs/performance.json] [--doc docs/performance.md]
  performance_tables.py --check      exit 1 unless the page's tables are what the JSON gives
  performance_tables.py --show FILE  print the tables of one benchmark's records (JSON lines)

The JSON (which bench/harness.py writes) holds the run's machine and date and
its records, one object each, told apart by "table":

  run      front_end, versions             what each front end ran on
  call     tail, mode, inputs, vrx, floor  one C call, ns (Google Benchmark)
  instructions  subject, count             instructions per call (callgrind)
  threads  tail, threads, ns               one call's ns in each of that many threads
  loop     front_end, elements, call, [level,] sigma, vrx, c_loop[, fresh][, ratio]
           a front end's array call against the plain C loop over the
           exported function in the same process, ns per element; fresh is
           the front end's own cost of a new result; ratio, where given, is
           the median of the per-round ratios; level, the instruction set
  peers    front_end, tail, peer, peer_ns, call, vrx_ns
           a peer library's quantile against vrx's call in the same run
  scale-out  scheduler, count, vrx, scipy, copy   seconds over the elements

Each table sits in the page between "<!-- table: NAME -->" and "<!-- end -->",
which this script rewrites and leaves everything else as it is.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FRONT_ENDS = ("C", "Python", "Octave", "R", "JavaScript")


def power(n):
    exponent = len(str(int(n))) - 1
    return f"10^{exponent}" if n == 10**exponent else str(n)


def markdown(header, align, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join("---:" if a == "r" else "---" for a in align) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def pick(records, table, **match):
    return [r for r in records if r["table"] == table and all(r.get(k) == v for k, v in match.items())]


def run_table(data):
    rows = [[r["front_end"], r["versions"]] for r in pick(data["records"], "run")]
    return (f"Machine: {data['machine']}. Run: {data['date']}, `{data['command']}`.\n\n"
            + markdown(["front end", "ran on"], "ll", rows))


def call_table(records):
    rows = [[r["tail"], r["mode"], r["inputs"], f"{r['vrx']:.2f}", f"{r['floor']:.2f}", f"{r['vrx'] / r['floor']:.3f}"]
            for r in pick(records, "call")]
    return markdown(["tail", "mode", "inputs", "vrx, ns", "floor, ns", "vrx / floor"], "lllrrr", rows)


def instructions_table(records):
    rows = [[r["subject"], f"{r['count']:.1f}"] for r in pick(records, "instructions")]
    return markdown(["subject", "instructions per call"], "lr", rows)


def threads_table(records):
    found = pick(records, "threads")
    counts = sorted({r["threads"] for r in found})
    rows = []
    for tail in ("Pinv", "Qinv"):
        ns = {r["threads"]: r["ns"] for r in found if r["tail"] == tail}
        rows.append([tail] + [f"{ns[c]:.2f}" if c in ns else "" for c in counts])
    return markdown(["threads"] + [str(c) for c in counts], "l" + "r" * len(counts), rows)


def loop_table(records, front_end):
    found = pick(records, "loop", front_end=front_end)
    fresh = any("fresh" in r for r in found)
    level = any("level" in r for r in found)
    header = (["elements", "call"] + (["level"] if level else []) + ["sigma", "vrx, ns", "C loop, ns", "vrx / C loop"]
              + (["new result, ns"] if fresh else []))
    rows = []
    for r in found:
        ratio = r.get("ratio", r["vrx"] / r["c_loop"])
        row = ([power(r["elements"]), f"`{r['call']}`"] + ([r.get("level", "")] if level else [])
               + [r["sigma"], f"{r['vrx']:.2f}", f"{r['c_loop']:.2f}", f"{ratio:.3f}"])
        rows.append(row + ([f"{r['fresh']:.3f}" if "fresh" in r else ""] if fresh else []))
    return markdown(header, "rl" + ("l" if level else "") + "lrrr" + ("r" if fresh else ""), rows)


def peers_table(records):
    rows = [[r["front_end"], r["tail"], r["peer"], f"{r['peer_ns']:.2f}", f"`{r['call']}`", f"{r['vrx_ns']:.2f}",
             f"{r['vrx_ns'] / r['peer_ns']:.3f}"] for r in pick(records, "peers")]
    return markdown(["front end", "tail", "peer", "peer, ns", "vrx", "vrx, ns", "vrx / peer"], "lllrlrr", rows)


def scale_out_table(records):
    found = pick(records, "scale-out")
    rows = []
    for r in found:
        one = next(x for x in found if x["scheduler"] == r["scheduler"] and x["count"] == 1)
        speedup = {k: one[k] / r[k] for k in ("vrx", "scipy", "copy")}
        rows.append([r["scheduler"], str(r["count"]), f"{r['vrx']:.3f}", f"{r['elements'] / r['vrx'] / 1e6:.0f}",
                     f"{speedup['vrx']:.2f}", f"{speedup['vrx'] / r['count']:.2f}", f"{r['scipy']:.3f}",
                     f"{speedup['scipy']:.2f}", f"{r['copy']:.3f}", f"{speedup['copy']:.2f}"])
    header = ["scheduler", "count", "vrx, s", "vrx, M elements/s", "vrx speed-up", "vrx efficiency", "SciPy, s",
              "SciPy speed-up", "copy, s", "copy speed-up"]
    return markdown(header, "lrrrrrrrrr", rows)


def tables(data):
    records = data["records"]
    out = {"run": run_table(data), "call": call_table(records), "instructions": instructions_table(records),
           "threads": threads_table(records), "peers": peers_table(records), "scale-out": scale_out_table(records)}
    for front_end in FRONT_ENDS:
        out[front_end.lower()] = loop_table(records, front_end)
    return out


def rewrite(page, generated):
    """The page with each marked table replaced; the names it marks."""
    out, seen, lines, k = [], [], page.split("\n"), 0
    while k < len(lines):
        line = lines[k]
        out.append(line)
        k += 1
        if line.startswith("<!-- table: ") and line.endswith(" -->"):
            name = line[len("<!-- table: "):-len(" -->")]
            if name not in generated:
                sys.exit(f"performance_tables: no table named {name}")
            seen.append(name)
            out.append(generated[name])
            while k < len(lines) and lines[k] != "<!-- end -->":
                k += 1
            if k == len(lines):
                sys.exit(f"performance_tables: table {name} has no end marker")
    return "\n".join(out), seen


def present(records):
    """The names of the tables that these records fill."""
    names = {r["table"] for r in records} - {"loop"}
    return names | {r["front_end"].lower() for r in pick(records, "loop")}


def show(path):
    with open(path) as f:
        records = [json.loads(line) for line in f if line.strip()]
    generated = tables({"machine": "this machine", "date": "now", "command": path, "records": records})
    for name in sorted(present(records)):
        print(f"\n{name}:\n{generated[name]}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--json", default=os.path.join(ROOT, "docs", "performance.json"))
    ap.add_argument("--doc", default=os.path.join(ROOT, "docs", "performance.md"))
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--show", metavar="FILE")
    args = ap.parse_args()
    if args.show:
        show(args.show)
        return 0
    with open(args.json) as f:
        data = json.load(f)
    with open(args.doc) as f:
        page = f.read()
    generated = tables(data)
    new, seen = rewrite(page, generated)
    missing = [name for name in generated if name not in seen]
    if missing:
        sys.exit(f"performance_tables: {args.doc} shows no table {', '.join(missing)}")
    if args.check:
        if new != page:
            sys.exit(f"performance_tables: the tables of {args.doc} are not what {args.json} gives; "
                     "run python3 tools/performance_tables.py")
        return 0
    if new != page:
        with open(args.doc, "w") as f:
            f.write(new)
    return 0


if __name__ == "__main__":
    sys.exit(main())
