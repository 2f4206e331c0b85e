#!/usr/bin/env python3
"""Fails unless the program's sort grows with n as straight insertion does
on each input shape: linearly where nothing moves (input already in order,
all values equal), quadratically where elements move (reversed, random, few
distinct values). A check of how the work grows, not of any one time: a sort
that moves equal elements past each other, say, makes all-equal input
quadratic.

Given an optimised build with the benchmark, runs sort_benchmark on the
program's sort, its repetitions interleaved in random order; given a report
(sort_benchmark's JSON output, run with repetitions), reads that. The fit is
Google Benchmark's own (the least-squares coefficient for each of 1, lg N, N,
N lg N, N^2 and N^3; the one that leaves the least error wins), but made on
the fastest repetition of each size rather than on all of them: on a shared
machine a disturbance only ever adds time, and a single slow repetition at
the largest size can otherwise tip N into N lg N.

On a shared virtual machine one benchmark process now and then times a
whole size, every repetition of it, far off the others
(docs/performance.md), and the fit comes out wrong. So, run on a build, a
wrong fit is tried again in a fresh process, up to five in all, each fitted
on its own. A fault in the sort grows wrongly in every process, and fails
all five.

Usage: check_growth.py BUILD_DIR | BENCHMARK_JSON   (CI: bench/check_growth.py build/optimised)"""
import math
import os
import subprocess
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


def check(path):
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


PROCESSES = 5


def run_and_check(build_dir):
    for attempt in range(1, PROCESSES + 1):
        report = os.path.join(build_dir, f"growth-check-{attempt}.json")
        subprocess.run(
            [os.path.join(build_dir, "bench", "sort_benchmark"), f"--benchmark_filter=/{SORT}/",
             "--benchmark_repetitions=10", "--benchmark_enable_random_interleaving=true",
             "--benchmark_min_time=0.01", f"--benchmark_out={report}", "--benchmark_out_format=json"],
            check=True, stdout=subprocess.DEVNULL)
        print(f"== benchmark process {attempt} of at most {PROCESSES}", flush=True)
        if check(report) == 0:
            return 0
    return 1


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: check_growth.py BUILD_DIR | BENCHMARK_JSON")
    target = sys.argv[1]
    sys.exit(run_and_check(target) if os.path.isdir(target) else check(target))
