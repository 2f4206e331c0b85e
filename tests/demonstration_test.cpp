// The printer and the whole demonstration, run inside the test process with
// the standard streams pointed at string buffers.
#include "expected_transcript.hpp"
#include "program_functions.hpp"
#include "stream_redirect.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string printed(const std::int32_t* values, std::int32_t count)
{
    std::ostringstream output;
    const StreamRedirect redirect{std::cout, output.rdbuf()};
    wypiszTablice(values, count);
    return output.str();
}

TEST(PrintArray, WritesNothingForACountBelowOne)
{
    // The null pointer proves that no element is read.
    for (const std::int32_t count : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(printed(nullptr, count), "") << "count " << count;
    }
}

TEST(PrintArray, WritesEachValueInDecimalFollowedByTheSeparator)
{
    struct Case {
        std::vector<std::int32_t> values;
        std::string text;
    };
    const std::vector<Case> cases{
        {{0}, "0 "},
        {{-5}, "-5 "},
        {{9, 7, 5, 2}, "9 7 5 2 "},
        {{std::numeric_limits<std::int32_t>::min(), 1000000,
          std::numeric_limits<std::int32_t>::max()},
         "-2147483648 1000000 2147483647 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printed(c.values.data(), static_cast<std::int32_t>(c.values.size())), c.text);
    }
}

TEST(PrintArray, ReadsOnlyTheCountedElements)
{
    const std::vector<std::int32_t> values{1, 2, 3};
    EXPECT_EQ(printed(values.data(), 2), "1 2 ");
}

struct WaitCase {
    std::string typed;
    std::string leftUnread;
};

void PrintTo(const WaitCase& waitCase, std::ostream* stream)
{
    *stream << "typed " << testing::PrintToString(waitCase.typed);
}

class Demonstration : public testing::TestWithParam<WaitCase> {};

TEST_P(Demonstration, WritesTheTranscriptConsumesOneCharacterAndReturnsZero)
{
    std::ostringstream output;
    std::istringstream input{GetParam().typed};
    int status = -1;
    {
        const StreamRedirect redirectOutput{std::cout, output.rdbuf()};
        const StreamRedirect redirectInput{std::cin, input.rdbuf()};
        status = demonstrationMain();
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output.str(), expectedTranscript("\n"));
    input.clear(); // a read at the end sets eofbit, and tellg needs a good stream
    const auto consumed = static_cast<std::size_t>(input.tellg());
    EXPECT_EQ(input.str().substr(consumed), GetParam().leftUnread);
}

// Whitespace counts as the character: a bare Enter ends the wait on its own.
INSTANTIATE_TEST_SUITE_P(Input, Demonstration,
                         testing::Values(WaitCase{"", ""}, WaitCase{"\n", ""},
                                         WaitCase{"abc\n", "bc\n"},
                                         WaitCase{"\nnext line\n", "next line\n"},
                                         WaitCase{" x", "x"}));

} // namespace
