"""Reads sort_benchmark's JSON output. The benchmark names each run
SHAPE/SORT/N (bench/sort_benchmark.cpp); this is the one place that takes
those names apart, for the growth check and the picture alike."""
import json


def load(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def timed_runs(report):
    """Yields (shape, sort, n, run) for every run of one size: each
    repetition, and each aggregate over a size's repetitions. Complexity fits,
    named without a size, are left out."""
    for run in report["benchmarks"]:
        parts = run["run_name"].split("/")
        if len(parts) != 3:
            continue
        shape, sort, size = parts
        yield shape, sort, int(size), run
