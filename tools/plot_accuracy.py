#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plots the ulp error against the probability, for both tails, from the
samples that `accuracy_sweep --samples FILE` writes.

  plot_accuracy.py SAMPLES OUT.png [--bound ULPS]
"""

import argparse
import collections

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("samples")
    ap.add_argument("out")
    ap.add_argument("--bound", type=float, default=4.62)
    args = ap.parse_args()

    # points[tail][near_one] -> {domain: ([x], [err])}
    points = collections.defaultdict(lambda: collections.defaultdict(dict))
    with open(args.samples) as f:
        for line in f:
            tail, domain, p, _sigma, err = line.split()
            p = float.fromhex(p)
            near_one = "1-d" in domain or "walk_to_1" in domain
            x = 1.0 - p if near_one else p
            xs, ys = points[tail][near_one].setdefault(domain.replace("_", " "), ([], []))
            xs.append(x)
            ys.append(float(err))

    fig, axes = plt.subplots(2, 2, figsize=(11, 7), sharey=True)
    for row, tail in enumerate(("P", "Q")):
        for col, near_one in enumerate((False, True)):
            ax = axes[row][col]
            for domain, (xs, ys) in sorted(points[tail][near_one].items()):
                ax.scatter(xs, ys, s=1, alpha=0.35, label=domain, rasterized=True)
            ax.axhline(args.bound, color="red", lw=1, ls="--", label=f"bound {args.bound} ulp")
            ax.axhline(0.5, color="gray", lw=0.8, ls=":")
            ax.set_xscale("log")
            name = "Pinv" if tail == "P" else "Qinv"
            var = tail
            ax.set_xlabel(f"1 - {var}" if near_one else var)
            ax.set_title(f"{name}, sigma = 1" + (f", {var} near 1" if near_one else ""))
            ax.set_ylabel("error (ulp of exact quantile)")
            ax.grid(alpha=0.3)
            ax.legend(fontsize=7, markerscale=6, loc="upper left")
    fig.suptitle("vrx Rayleigh quantiles: error against MPFR (256 bits)")
    fig.tight_layout()
    fig.savefig(args.out, dpi=100)
    print(f"wrote {args.out}")


if __name__ == "__main__":
    main()
