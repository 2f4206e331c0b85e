// The printer and the whole demonstration, run inside the test process with
// the standard streams pointed at string buffers.
#include "expected_transcript.hpp"
#include "guarded_array.hpp"
#include "program_functions.hpp"
#include "stream_redirect.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <ostream>
#include <sstream>
#include <streambuf>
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

TEST(PrintArray, WritesEachValueInDecimalFollowedByTheSeparatorReadingOnlyTheArray)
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
    // A read one element outside the array faults, at whichever end it is.
    for (const GuardedEdge edge : bothGuardedEdges) {
        for (const Case& c : cases) {
            GuardedArray values{c.values, edge};
            EXPECT_EQ(printed(values.data(), values.count()), c.text) << nameOf(edge);
        }
    }
}

TEST(PrintArray, ReadsOnlyTheCountedElements)
{
    const std::vector<std::int32_t> values{1, 2, 3};
    EXPECT_EQ(printed(values.data(), 2), "1 2 ");
}

// Remembers how much had been written each time the stream was flushed.
class FlushRecordingBuffer : public std::stringbuf {
public:
    [[nodiscard]] const std::vector<std::size_t>& flushedAt() const { return flushedAt_; }

protected:
    int sync() override
    {
        flushedAt_.push_back(view().size());
        return std::stringbuf::sync();
    }

private:
    std::vector<std::size_t> flushedAt_;
};

// Every offset just past a line feed of `text`.
std::vector<std::size_t> lineEnds(const std::string& text)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ends.push_back(at + 1);
    }
    return ends;
}

struct DemonstrationRun {
    int status = -1;
    std::string error;
    std::string log;
    std::string unreadInput;
};

// The whole run, with all four standard streams redirected, standard output
// to `output`. Standard input is untied from standard output for it: a tied
// stream would flush the output before reading and so hide every flush that
// the program leaves out.
DemonstrationRun runDemonstration(const std::string& typed, std::streambuf& output)
{
    std::ostringstream error;
    std::ostringstream log;
    std::istringstream input{typed};
    DemonstrationRun run;
    std::ostream* const tiedTo = std::cin.tie(nullptr);
    {
        const StreamRedirect redirectOutput{std::cout, &output};
        const StreamRedirect redirectError{std::cerr, error.rdbuf()};
        const StreamRedirect redirectLog{std::clog, log.rdbuf()};
        const StreamRedirect redirectInput{std::cin, input.rdbuf()};
        run.status = demonstrationMain();
    }
    std::cin.tie(tiedTo);

    run.error = error.str();
    run.log = log.str();
    input.clear(); // a read at the end sets eofbit, and tellg needs a good stream
    run.unreadInput = typed.substr(static_cast<std::size_t>(input.tellg()));
    return run;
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

TEST_P(Demonstration, WritesTheTranscriptFlushingEachLineConsumesOneCharacterAndReturnsZero)
{
    FlushRecordingBuffer output;
    const DemonstrationRun run = runDemonstration(GetParam().typed, output);

    EXPECT_EQ(run.status, 0);
    const std::string transcript = expectedTranscript("\n");
    EXPECT_EQ(output.str(), transcript);
    EXPECT_EQ(output.flushedAt(), lineEnds(transcript))
        << "the output must be flushed at each line end, and only there";
    EXPECT_EQ(run.error, "") << "on std::cerr";
    EXPECT_EQ(run.log, "") << "on std::clog";
    EXPECT_EQ(run.unreadInput, GetParam().leftUnread);
}

// Whitespace counts as the character: a bare Enter ends the wait on its own.
INSTANTIATE_TEST_SUITE_P(Input, Demonstration,
                         testing::Values(WaitCase{"", ""}, WaitCase{"\n", ""},
                                         WaitCase{"abc\n", "bc\n"},
                                         WaitCase{"\nnext line\n", "next line\n"},
                                         WaitCase{" x", "x"}));

// A standard output that stops taking the transcript: it refuses every byte
// (failingFlush 0), or fails its n-th flush and every one after.
class FailingOutputBuffer : public std::streambuf {
public:
    explicit FailingOutputBuffer(int failingFlush) : failingFlush_{failingFlush} {}

protected:
    int_type overflow(int_type character) override
    {
        return failingFlush_ == 0 ? traits_type::eof() : traits_type::not_eof(character);
    }
    std::streamsize xsputn(const char* /*bytes*/, std::streamsize count) override
    {
        return failingFlush_ == 0 ? 0 : count;
    }
    int sync() override
    {
        ++flushes_;
        return failingFlush_ != 0 && flushes_ >= failingFlush_ ? -1 : 0;
    }

private:
    int failingFlush_;
    int flushes_ = 0;
};

class FailedOutput : public testing::TestWithParam<int> {};

TEST_P(FailedOutput, IsReportedOnStandardErrorAndByStatusOneAfterTheWait)
{
    FailingOutputBuffer output{GetParam()};
    const DemonstrationRun run = runDemonstration("abc\n", output);

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.error, expectedWriteFailureLine("\n")) << "on std::cerr";
    EXPECT_EQ(run.log, "") << "on std::clog";
    EXPECT_EQ(run.unreadInput, "bc\n") << "the program must still wait for one character";
}

// The transcript has five line ends, each a flush; the fifth is the last
// chance for a write to fail.
INSTANTIATE_TEST_SUITE_P(Output, FailedOutput, testing::Values(0, 1, 5),
                         [](const testing::TestParamInfo<int>& testCase) {
                             return testCase.param == 0
                                        ? std::string{"RefusingEveryByte"}
                                        : "FailingFlush" + std::to_string(testCase.param);
                         });

} // namespace
