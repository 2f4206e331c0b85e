#!/usr/bin/env python3
"""Reads the rounds that bench/compare_flags.sh ran and prints, for each input
shape and size, the program's sort's median time as a multiple of std::sort's
under each set of flags (the median over the rounds of the ratio measured
within one process), which set is best there, and how many points each set
wins against the first, the baseline.

Usage: compare_flags.py OUTPUT_DIR BASELINE OTHER...   (the names given to
compare_flags.sh, each a folder of OUTPUT_DIR holding round-*.json)"""
import glob
import os
import statistics
import sys

from benchmark_report import load, median_times

SHAPES = ["random", "ascending", "descending", "all_equal", "few_distinct"]


def ratios_of_round(path):
    """{(shape, n): insertion's median / std::sort's median} for one process."""
    times = median_times(load(path))
    return {
        (shape, n): time / times[(shape, "std_sort")][n]
        for (shape, sort), sizes in times.items()
        if sort == "insertion"
        for n, time in sizes.items()
    }


def median_ratios(folder):
    """{(shape, n): the median over the rounds of that point's ratio}."""
    paths = sorted(glob.glob(os.path.join(folder, "round-*.json")))
    rounds = [ratios_of_round(path) for path in paths]
    if not rounds:
        sys.exit(f"compare_flags.py: no round-*.json in {folder}")
    return {point: statistics.median(r[point] for r in rounds) for point in rounds[0]}, len(rounds)


def main(output, names):
    results = {}
    for name in names:
        results[name], rounds = median_ratios(os.path.join(output, name))
    points = sorted(results[names[0]], key=lambda p: (SHAPES.index(p[0]), p[1]))

    print(f"Insertion's time as a multiple of std::sort's, median of {rounds} rounds:\n")
    print("| input | n | " + " | ".join(names) + " | best |")
    print("| --- | --- | " + " | ".join("---" for _ in names) + " | --- |")
    best_counts = dict.fromkeys(names, 0)
    for point in points:
        row = [results[name][point] for name in names]
        best = names[row.index(min(row))]
        best_counts[best] += 1
        cells = " | ".join(f"{ratio:.2f}" for ratio in row)
        print(f"| {point[0]} | {point[1]} | {cells} | {best} |")

    baseline = names[0]
    print(f"\nBest at, of {len(points)} points: "
          + ", ".join(f"{name} {count}" for name, count in best_counts.items()))
    for name in names[1:]:
        wins = sum(results[name][p] < results[baseline][p] for p in points)
        verdict = "pays" if wins > len(points) / 2 else "does not pay"
        print(f"{name} beats {baseline} at {wins} of {len(points)} points: {verdict}")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: compare_flags.py OUTPUT_DIR BASELINE OTHER...")
    main(sys.argv[1], sys.argv[2:])
