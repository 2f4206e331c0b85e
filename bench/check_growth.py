#!/usr/bin/env python3
"""Fails unless the program's sort grows with n as straight insertion does
on each input shape: linearly where nothing moves (input already in order,
all values equal), quadratically where elements move (reversed, random, few
distinct values). A check of how the work grows, not of any one time: a sort
that moves equal elements past each other, say, makes all-equal input
quadratic.

Reads sort_benchmark's JSON output, run with repetitions. The fit is Google
Benchmark's own (the least-squares coefficient for each of 1, lg N, N, N lg N,
N^2 and N^3; the one that leaves the least error wins), but made on the
fastest repetition of each size rather than on all of them: on a shared
machine a disturbance only ever adds time, and a single slow repetition at
the largest size can otherwise tip N into N lg N.

Usage: check_growth.py BENCHMARK_JSON"""
import math
import sys

from benchmark_report import load, timed_runs

EXPECTED_GROWTH = {
    "ascending": "N",
    "all_equal": "N",
    "descending": "N^2",
    "random": "N^2",
    "few_distinct": "N^2",
}
SORT = "insertion"
CANDIDATES = {
    "(1)": lambda n: 1.0,
    "lgN": lambda n: math.log2(n),
    "N": lambda n: float(n),
    "NlgN": lambda n: n * math.log2(n),
    "N^2": lambda n: float(n) ** 2,
    "N^3": lambda n: float(n) ** 3,
}


def fastest_times(report):
    """{shape: {n: the fastest repetition's CPU time}} for the program's sort."""
    fastest = {}
    for shape, sort, n, run in timed_runs(report):
        if run["run_type"] != "iteration" or sort != SORT:
            continue
        sizes = fastest.setdefault(shape, {})
        sizes[n] = min(sizes.get(n, math.inf), run["cpu_time"])
    return fastest


def best_fit(times):
    """The candidate that fits t = c * f(n) with the least squared error."""
    def squared_error(f):
        values = [(f(n), t) for n, t in times.items()]
        c = sum(fn * t for fn, t in values) / sum(fn * fn for fn, _ in values)
        return sum((t - c * fn) ** 2 for fn, t in values)

    return min(CANDIDATES, key=lambda name: squared_error(CANDIDATES[name]))


def main(path):
    fastest = fastest_times(load(path))
    wrong = 0
    for shape, expected in EXPECTED_GROWTH.items():
        if shape not in fastest:
            print(f"WRONG {shape}/{SORT}: not in the report")
            wrong += 1
            continue
        fitted = best_fit(fastest[shape])
        wrong += fitted != expected
        verdict = "ok" if fitted == expected else "WRONG"
        print(f"{verdict:5} {shape}/{SORT}: grows as {fitted}, expected {expected}")
    return 1 if wrong else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: check_growth.py BENCHMARK_JSON")
    sys.exit(main(sys.argv[1]))
