// The program's insertion sort beside std::sort and std::stable_sort, on the
// same inputs. Every timed iteration copies the same input into a buffer and
// sorts that copy, the same way for all three, so their times compare.
#include "program_functions.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;

// Builds a grid of benchmarks from two tables, one of input makers and one of sorts, both reached
// through plain function pointers. The check and the registration in main walk the same tables and
// the same list of sizes, so each combination is checked before it is timed. Inputs come from a
// fixed seed, which lets separately made inputs of one shape and size match.
struct Shape {
    const char* name;
    Values (*make)(std::size_t size);
};

std::mt19937 seededEngine()
{
    return std::mt19937{12345U}; // NOLINT(cert-msc32-c,cert-msc51-cpp): the same input every run
}

// The engine starts afresh on each call, so equal arguments give equal values, and a shorter input
// is the beginning of a longer one from the same distribution.
Values drawn(std::size_t size, std::uniform_int_distribution<std::int32_t> distribution)
{
    std::mt19937 engine = seededEngine();
    Values values(size);
    std::generate(values.begin(), values.end(), [&] { return distribution(engine); });
    return values;
}

Values random(std::size_t size)
{
    return drawn(size, std::uniform_int_distribution<std::int32_t>{
                           std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()});
}

Values ascending(std::size_t size)
{
    Values values = random(size);
    std::sort(values.begin(), values.end());
    return values;
}

Values descending(std::size_t size)
{
    // With four distinct values, insertion sort has to shift 1 + 2 + 3 = 6 elements here, the most
    // possible for that size.
    Values values = ascending(size);
    std::reverse(values.begin(), values.end());
    return values;
}

Values allEqual(std::size_t size)
{
    // Insertion sort shifts only past strictly greater elements, so equal ones cost it one
    // comparison each and no shifts.
    Values values(size, 7);
    return values;
}

Values fewDistinct(std::size_t size)
{
    // Both bounds are included: four possible values, hence many ties in the larger inputs.
    return drawn(size, std::uniform_int_distribution<std::int32_t>{0, 3});
}

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all{{"random", random},
                                        {"ascending", ascending},
                                        {"descending", descending},
                                        {"all_equal", allEqual},
                                        {"few_distinct", fewDistinct}};
    return all;
}

struct Algorithm {
    const char* name;
    void (*sort)(std::int32_t* first, std::int32_t count);
};

const std::vector<Algorithm>& algorithms()
{
    // Lambdas without captures convert to the function pointer in Algorithm, so all three sorts
    // are called through the same signature.
    static const std::vector<Algorithm> all{
        {"insertion", sortowaniePrzezWstawianie},
        {"std_sort",
         [](std::int32_t* first, std::int32_t count) { std::sort(first, first + count); }},
        {"std_stable_sort",
         [](std::int32_t* first, std::int32_t count) { std::stable_sort(first, first + count); }},
    };
    return all;
}

void timeSort(benchmark::State& state, const Algorithm& algorithm, const Shape& shape)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const Values input = shape.make(size);
    // Allocated once, outside the timed loop; the copy below only overwrites it.
    Values buffer(size);
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        // Without a fresh copy, every iteration after the first would time input that is already
        // sorted.
        std::copy(input.begin(), input.end(), buffer.begin());
        algorithm.sort(buffer.data(), static_cast<std::int32_t>(size));
        // Together with ClobberMemory, keeps the compiler from dropping the sort because nobody
        // reads its result.
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    // The fit requested by Complexity() in main needs this N.
    state.SetComplexityN(state.range(0));
}

// Each size must fit the std::int32_t count that the sorts take.
constexpr std::array<std::int64_t, 7> sizes{4, 8, 16, 32, 64, 256, 1024};

// Times are worth nothing for a sort that does not sort: every algorithm must
// turn every input into the sorted input before anything is timed.
bool everySortSorts()
{
    bool allSorted = true;
    for (const Shape& shape : shapes()) {
        for (const std::int64_t size : sizes) {
            const Values input = shape.make(static_cast<std::size_t>(size));
            Values expected = input;
            std::sort(expected.begin(), expected.end());
            for (const Algorithm& algorithm : algorithms()) {
                // Each algorithm gets its own copy, since sorting in place would hand the next one
                // sorted data.
                Values values = input;
                algorithm.sort(values.data(), static_cast<std::int32_t>(size));
                // Comparing whole vectors also catches lost or overwritten values, not just wrong
                // order.
                if (values != expected) {
                    std::cerr << algorithm.name << " does not sort " << shape.name << " input of "
                              << size << " values\n";
                    allSorted = false;
                }
            }
        }
    }
    return allSorted;
}

// What the times were measured with, for whoever reads them later: the
// compiler (from the build) and, where Linux tells it, the processor.
void describeTheSetting()
{
    benchmark::AddCustomContext("compiler", SORT_BENCHMARK_COMPILER);
    // Where this file cannot be opened, the loop ends at once and no cpu_model is added.
    std::ifstream cpuInfo{"/proc/cpuinfo"};
    for (std::string line; std::getline(cpuInfo, line);) {
        const auto colon = line.find(':');
        if (line.starts_with("model name") && colon != std::string::npos) {
            // Skips the colon and the space after it.
            benchmark::AddCustomContext("cpu_model", line.substr(colon + 2));
            // The file repeats the line for each logical processor; the first is enough.
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!everySortSorts()) {
        return 1;
    }
    describeTheSetting();
    for (const Shape& shape : shapes()) {
        for (const Algorithm& algorithm : algorithms()) {
            const std::string name = std::string{shape.name} + "/" + algorithm.name;
            // Five shapes, three algorithms and seven sizes make 105 runs, with the size appended
            // to names such as "random/insertion".
            benchmark::RegisterBenchmark(name.c_str(), timeSort, algorithm, shape)
                ->ArgsProduct({{sizes.begin(), sizes.end()}})
                ->Complexity();
        }
    }
    // Removes the flags the library knows from argv, so whatever remains is reported as
    // unrecognized and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
