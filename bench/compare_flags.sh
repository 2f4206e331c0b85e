#!/usr/bin/env bash
# Times the sort beside std::sort under several sets of compiler flags, side
# by side: one benchmark build for each set, run in turn in a fresh random
# order every round, so that a slow spell of the machine falls on every set
# alike. bench/compare_flags.py then reads the rounds and names the set that
# gives the best ratio at each point.
#
# Usage: bench/compare_flags.sh OUTPUT_DIR ROUNDS NAME=FLAGS...
#   e.g. bench/compare_flags.sh build/flags 10 none= unrolled=-funroll-loops
# Each FLAGS is added to the optimised preset's (-O3 -DNDEBUG) on every file
# that the benchmark compiles: the program's sort and std::sort alike.
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:?usage: bench/compare_flags.sh OUTPUT_DIR ROUNDS NAME=FLAGS...}
rounds=${2:?usage: bench/compare_flags.sh OUTPUT_DIR ROUNDS NAME=FLAGS...}
shift 2
[[ $# -ge 2 ]] || { echo "compare_flags.sh: name two sets of flags or more" >&2; exit 2; }

names=()
for setting in "$@"; do
    name=${setting%%=*}
    flags=${setting#*=}
    names+=("$name")
    cmake --preset optimised -B "$output/$name" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
    cmake --build "$output/$name" --target sort_benchmark >/dev/null
    echo "built $name: -O3 -DNDEBUG $flags"
done

for round in $(seq "$rounds"); do
    for name in $(printf '%s\n' "${names[@]}" | shuf); do
        echo "round $round of $rounds: $name"
        "$output/$name/bench/sort_benchmark" --benchmark_filter='/(insertion|std_sort)/' \
            --benchmark_repetitions=3 --benchmark_min_time=0.05 \
            --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
            --benchmark_out="$output/$name/round-$round.json" --benchmark_out_format=json >/dev/null
    done
done

python3 bench/compare_flags.py "$output" "${names[@]}"
