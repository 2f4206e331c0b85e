#!/usr/bin/python3
"""Draws sort_benchmark's JSON output as an SVG: one panel for each input
shape, each sort's median time per call against n on logarithmic axes, so
that where insertion sort wins and where it loses shows at a glance.

Usage: plot_benchmark.py BENCHMARK_JSON OUTPUT_SVG

Needs matplotlib (Debian: python3-matplotlib); hence Debian's own python3 in
the first line."""
import sys

import matplotlib

from benchmark_report import load, median_times

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402  (the back end is chosen first)

SORTS = {
    "insertion": ("sortowaniePrzezWstawianie", "tab:red", "o"),
    "std_sort": ("std::sort", "tab:blue", "s"),
    "std_stable_sort": ("std::stable_sort", "tab:gray", "^"),
}
SHAPES = {
    "random": "random",
    "ascending": "ascending",
    "descending": "descending",
    "all_equal": "all equal",
    "few_distinct": "four distinct values",
}


def caption(context):
    parts = [context.get("cpu_model", context.get("host_name", "unknown machine"))]
    parts.append(f"{context['num_cpus']} CPUs")
    if "compiler" in context:
        parts.append(context["compiler"])
    return ", ".join(parts) + f"; benchmark run {context['date'][:10]}"


def main(source, target):
    report = load(source)
    times = median_times(report)

    plt.rcParams["svg.hashsalt"] = "sort_benchmark"  # the same run draws the same file
    figure, axes = plt.subplots(1, len(SHAPES), figsize=(16, 4.2), sharey=True)
    for panel, (shape, title) in zip(axes, SHAPES.items()):
        for sort, (label, colour, marker) in SORTS.items():
            points = sorted(times[(shape, sort)].items())
            panel.plot([n for n, _ in points], [t for _, t in points], marker=marker,
                       markersize=4, color=colour, label=label)
        panel.set_xscale("log", base=2)
        panel.set_yscale("log")
        panel.set_title(title)
        panel.set_xlabel("n (elements)")
        panel.grid(True, which="major", alpha=0.3)
    axes[0].set_ylabel("median CPU time per call (ns)")
    axes[0].legend(loc="upper left", fontsize="small")
    figure.suptitle("Time to copy and sort n 32-bit integers, by input shape\n"
                    + caption(report["context"]), fontsize="medium")
    figure.tight_layout()
    figure.savefig(target, format="svg", metadata={"Date": None})


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: plot_benchmark.py BENCHMARK_JSON OUTPUT_SVG")
    main(sys.argv[1], sys.argv[2])
