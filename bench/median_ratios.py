#!/usr/bin/env python3
"""Turns sort_benchmark's JSON output (run with repetitions) into Markdown
tables of median CPU times, as ratios to std::sort's median on the same input:
below 1.00 is faster than std::sort, above is slower."""
import json
import sys

ALGORITHMS = {"insertion": "sortowaniePrzezWstawianie", "std_stable_sort": "std::stable_sort"}


def medians_of(report):
    medians = {}
    for run in report["benchmarks"]:
        if run.get("aggregate_name") == "median" and run["run_name"].count("/") == 2:
            shape, algorithm, size = run["run_name"].split("/")
            medians[(shape, algorithm, int(size))] = run["cpu_time"]
    return medians


def print_table(title, cell, shapes, sizes):
    print(f"{title}\n")
    print("| input | " + " | ".join(f"n = {size}" for size in sizes) + " |")
    print("| --- |" + " ---: |" * len(sizes))
    for shape in shapes:
        print(f"| {shape} | " + " | ".join(cell(shape, size) for size in sizes) + " |")
    print()


def main(path):
    with open(path, encoding="utf-8") as file:
        medians = medians_of(json.load(file))
    shapes = list(dict.fromkeys(shape for shape, _, _ in medians))
    sizes = sorted({size for _, _, size in medians})

    for algorithm, title in ALGORITHMS.items():
        print_table(
            f"{title} ÷ std::sort",
            lambda shape, size, a=algorithm: f"{medians[(shape, a, size)] / medians[(shape, 'std_sort', size)]:.2f}",
            shapes, sizes)
    print_table("std::sort, median ns",
                lambda shape, size: f"{medians[(shape, 'std_sort', size)]:,.1f}", shapes, sizes)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: median_ratios.py BENCHMARK_JSON")
    main(sys.argv[1])
