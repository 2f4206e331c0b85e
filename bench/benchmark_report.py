"""Reads sort_benchmark's JSON output. The benchmark names each run
SHAPE/SORT/N (bench/sort_benchmark.cpp); this is the one place that takes
those names apart, for the growth check, the picture and the flag
comparison alike."""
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


def median_times(report):
    """{(shape, sort): {n: median ns}}, from the median aggregates of a run
    with repetitions, or from the single runs of one without."""
    runs = list(timed_runs(report))
    with_medians = any(run.get("aggregate_name") == "median" for *_, run in runs)
    wanted = "aggregate" if with_medians else "iteration"
    times = {}
    for shape, sort, n, run in runs:
        if run["run_type"] != wanted or (with_medians and run["aggregate_name"] != "median"):
            continue
        times.setdefault((shape, sort), {})[n] = run["cpu_time"]
    return times
