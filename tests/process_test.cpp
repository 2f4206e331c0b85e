// The real program, run as a child process the way its users and their
// shells run it. The program, an optional launcher for it (an emulator such
// as Wine) and the line end its platform writes come from the environment:
//   PROGRAM_UNDER_TEST    path of the program
//   PROGRAM_LAUNCHER      path of a launcher to run it with, if any
//   TRANSCRIPT_LINE_END   LF (default) or CRLF
#include "child_process.hpp"
#include "expected_transcript.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Only a guard against hangs, generous enough for an emulator's start.
Deadline hangGuard()
{
    return std::chrono::steady_clock::now() + 120s;
}

std::string fromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string{} : std::string{value};
}

std::vector<std::string> programCommand()
{
    std::vector<std::string> command;
    if (const std::string launcher = fromEnvironment("PROGRAM_LAUNCHER"); !launcher.empty()) {
        command.push_back(launcher);
    }
    command.push_back(fromEnvironment("PROGRAM_UNDER_TEST"));
    return command;
}

ChildOptions wiredAs(ChildInput input, ChildOutput output = ChildOutput::Pipe)
{
    ChildOptions options;
    options.input = input;
    options.output = output;
    return options;
}

std::string transcript()
{
    return expectedTranscript(fromEnvironment("TRANSCRIPT_LINE_END") == "CRLF" ? "\r\n" : "\n");
}

class Program : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(fromEnvironment("PROGRAM_UNDER_TEST").empty())
            << "PROGRAM_UNDER_TEST must name the program to run";
    }
};

TEST_F(Program, WritesTheTranscriptAndExitsWithZeroWhenInputIsAtEndOfFile)
{
    ChildProcess program{programCommand(), wiredAs(ChildInput::EndOfFile)};
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), transcript());
    EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(0));
}

TEST_F(Program, EndsAfterOneLineOfSeveralCharactersWhileInputStaysOpen)
{
    ChildProcess program{programCommand(), wiredAs(ChildInput::Pipe)};
    program.writeInput("abc\n");
    // Input is left open: the program must end on the line alone.
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), transcript());
    EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(0));
}

TEST_F(Program, WritesEveryByteBeforeWaitingAndEndsOnEnter)
{
    ChildProcess program{programCommand(), wiredAs(ChildInput::Pipe)};
    const std::string expected = transcript();

    EXPECT_EQ(program.readOutput(expected.size(), hangGuard()), expected)
        << "the transcript must be flushed while the program waits for input";
    EXPECT_EQ(program.poll().kind, ExitStatus::Kind::StillRunning)
        << "the program must wait for input before it ends";

    program.writeInput("\n");
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), expected) << "nothing more after Enter";
    EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(0));
}

TEST_F(Program, WritesTheSameBytesInAPolishUtf8Locale)
{
    // The prompt's code page 852 bytes must not be re-encoded for the locale.
    const char* polish = "pl_PL.UTF-8";
    if (std::setlocale(LC_ALL, polish) == nullptr) {
        GTEST_SKIP() << polish << " is not installed here (locale-gen makes it)";
    }
    static_cast<void>(std::setlocale(LC_ALL, "C"));

    ChildOptions options = wiredAs(ChildInput::EndOfFile);
    options.environment = {{"LANG", polish}, {"LC_ALL", polish}};
    ChildProcess program{programCommand(), options};
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), transcript());
    EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(0));
}

TEST_F(Program, WritesTheTranscriptAndExitsWithZeroWhenInputIsClosed)
{
    ChildProcess program{programCommand(), wiredAs(ChildInput::Closed)};
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), transcript());
    EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(0));
}

class FailingOutput : public testing::TestWithParam<ChildOutput> {};

TEST_P(FailingOutput, NeitherKillsNorStallsTheProgram)
{
    ChildProcess program{programCommand(), wiredAs(ChildInput::EndOfFile, GetParam())};
    EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(Program, FailingOutput,
                         testing::Values(ChildOutput::BrokenPipe, ChildOutput::DeviceFull,
                                         ChildOutput::Closed),
                         [](const testing::TestParamInfo<ChildOutput>& testCase) {
                             return std::string{nameOf(testCase.param)};
                         });

} // namespace
