#include "allocation_counter.hpp"
#include "guarded_array.hpp"
#include "program_functions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

TEST(SortWithoutElements, CountBelowTwoNeverTouchesThePointer)
{
    // A null pointer makes any element access crash (and the sanitizer build
    // report it), so returning normally proves that no element was used.
    for (const std::int32_t count : {1, 0, -1, lowest}) {
        SCOPED_TRACE("count " + std::to_string(count));
        sortowaniePrzezWstawianie(nullptr, count);
    }
}

struct SortCase {
    std::string name;
    std::vector<std::int32_t> input;
    std::vector<std::int32_t> sorted;
};

void PrintTo(const SortCase& sortCase, std::ostream* stream)
{
    *stream << sortCase.name;
}

class SortTable : public testing::TestWithParam<SortCase> {};

TEST_P(SortTable, SortsInPlaceIntoAscendingOrderWithinTheArrayAndWithoutAllocating)
{
    // An access one element outside the array faults, at whichever end it is.
    for (const GuardedEdge edge : bothGuardedEdges) {
        SCOPED_TRACE(nameOf(edge));
        GuardedArray values{GetParam().input, edge};
        const AllocationCounter allocations;
        sortowaniePrzezWstawianie(values.data(), values.count());
        EXPECT_EQ(allocations.count(), 0U);
        EXPECT_EQ(values.values(), GetParam().sorted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortTable,
    testing::Values(SortCase{"empty", {}, {}}, SortCase{"single", {42}, {42}},
                    SortCase{"two_descending", {2, 1}, {1, 2}},
                    SortCase{"two_ascending", {1, 2}, {1, 2}},
                    SortCase{"two_equal", {3, 3}, {3, 3}},
                    SortCase{"ascending", {-3, 0, 1, 5, 8}, {-3, 0, 1, 5, 8}},
                    SortCase{"descending", {8, 5, 1, 0, -3}, {-3, 0, 1, 5, 8}},
                    SortCase{"duplicates", {3, 1, 3, 2, 1, 3}, {1, 1, 2, 3, 3, 3}},
                    // A comparison by subtraction overflows on these.
                    SortCase{"extremes",
                             {highest, 0, lowest, -1, 1, lowest, highest},
                             {lowest, lowest, -1, 0, 1, highest, highest}},
                    SortCase{"demonstration_array", {9, 7, 5, 2}, {2, 5, 7, 9}}),
    [](const testing::TestParamInfo<SortCase>& testCase) { return testCase.param.name; });

struct ValueRange {
    std::int32_t low;
    std::int32_t high;
};

std::vector<std::int32_t> randomValues(std::mt19937& engine, ValueRange range, std::size_t length)
{
    std::uniform_int_distribution<std::int32_t> distribution{range.low, range.high};
    std::vector<std::int32_t> values(length);
    std::generate(values.begin(), values.end(), [&] { return distribution(engine); });
    return values;
}

TEST(SortRandom, SortsLikeStdSortAndLeavesElementsPastTheCountAlone)
{
    // A fixed seed keeps a failure reproducible.
    std::mt19937 engine{20261215U}; // NOLINT(cert-msc32-c,cert-msc51-cpp)
    constexpr std::size_t guardLength = 3;
    for (std::size_t length = 0; length <= 300; length += (length < 40 ? 1 : 37)) {
        // Full range, and a narrow one so that equal values are frequent.
        for (const ValueRange range : {ValueRange{lowest, highest}, ValueRange{-2, 2}}) {
            SCOPED_TRACE("length " + std::to_string(length) + ", values " +
                         std::to_string(range.low) + ".." + std::to_string(range.high));
            for (int round = 0; round < 20; ++round) {
                std::vector<std::int32_t> buffer =
                    randomValues(engine, range, length + guardLength);
                std::vector<std::int32_t> expected = buffer;
                std::sort(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(length));

                sortowaniePrzezWstawianie(buffer.data(), static_cast<std::int32_t>(length));

                ASSERT_EQ(buffer, expected)
                    << "the first " << length << " elements must be sorted, the " << guardLength
                    << " after them unchanged";
            }
        }
    }
}

// Hang guards, not timings: on these inputs the sort compares each element
// once with the one below it and moves nothing, so it ends in a fraction of a
// second. A sort that moved an element past an equal one (<= for <) would
// make n(n - 1)/2, about 5.6e14, moves on the equal values, and one that
// scanned to the front of the array whatever it found would make as many
// comparisons on either: days at the rate of about one move per nanosecond
// measured here, against the 60 seconds that CTest gives each test.
TEST(SortWork, LeavesLongInputThatIsInOrderAsItIs)
{
    constexpr std::int32_t count = std::int32_t{1} << 25;
    std::vector<std::int32_t> allEqual(count, 7);
    std::vector<std::int32_t> ascending(count);
    std::iota(ascending.begin(), ascending.end(), lowest);
    for (std::vector<std::int32_t>* values : {&allEqual, &ascending}) {
        const std::vector<std::int32_t> before = *values;
        sortowaniePrzezWstawianie(values->data(), count);
        EXPECT_EQ(*values, before) << (values == &allEqual ? "all equal" : "ascending");
    }
}

} // namespace
