// The real program, run as a child process the way its users and their
// shells run it. Which program, and how its platform writes, come from the
// command line (see main below), so that one suite serves every build of it.
#include "child_process.hpp"
#include "expected_transcript.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct ProgramUnderTest {
    std::vector<std::string> launcher; // such as Wine; empty when the program runs itself
    std::string path;
    std::string lineEnd = "\n";
};

ProgramUnderTest& programUnderTest()
{
    static ProgramUnderTest program;
    return program;
}

// Only a guard against hangs, generous enough for an emulator's start.
Deadline hangGuard()
{
    return std::chrono::steady_clock::now() + 120s;
}

std::vector<std::string> programCommand()
{
    std::vector<std::string> command = programUnderTest().launcher;
    command.push_back(programUnderTest().path);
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
    return expectedTranscript(programUnderTest().lineEnd);
}

class Program : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(programUnderTest().path.empty()) << "--program must name the program to run";
    }

    // How every run whose transcript is written whole ends: nothing on
    // standard error, and status 0.
    static void expectQuietEndWithZero(ChildProcess& program)
    {
        EXPECT_EQ(program.readErrorToEnd(hangGuard()), "") << "on standard error";
        EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(0));
    }
};

// Input that gives nothing at all: the wait ends at once.
class InputWithoutData : public Program, public testing::WithParamInterface<ChildInput> {};

TEST_P(InputWithoutData, WritesTheTranscriptAndExitsWithZero)
{
    ChildProcess program{programCommand(), wiredAs(GetParam())};
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), transcript());
    expectQuietEndWithZero(program);
}

INSTANTIATE_TEST_SUITE_P(Program, InputWithoutData,
                         testing::Values(ChildInput::EndOfFile, ChildInput::Closed),
                         [](const testing::TestParamInfo<ChildInput>& testCase) {
                             return std::string{nameOf(testCase.param)};
                         });

TEST_F(Program, EndsAfterOneLineOfSeveralCharactersWhileInputStaysOpen)
{
    ChildProcess program{programCommand(), wiredAs(ChildInput::Pipe)};
    program.writeInput("abc\n");
    // Input is left open: the program must end on the line alone.
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), transcript());
    expectQuietEndWithZero(program);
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
    expectQuietEndWithZero(program);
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
    options.environment.emplace_back("LANG", polish);
    options.environment.emplace_back("LC_ALL", polish);
    ChildProcess program{programCommand(), options};
    EXPECT_EQ(program.readOutputToEnd(hangGuard()), transcript());
    expectQuietEndWithZero(program);
}

class FailingOutput : public Program, public testing::WithParamInterface<ChildOutput> {};

// Output that takes no byte must neither kill nor stall the program, nor pass
// for success: it says so on standard error and exits with 1.
TEST_P(FailingOutput, IsReportedOnStandardErrorAndByStatusOne)
{
    ChildProcess program{programCommand(), wiredAs(ChildInput::EndOfFile, GetParam())};
    EXPECT_EQ(program.readErrorToEnd(hangGuard()),
              expectedWriteFailureLine(programUnderTest().lineEnd))
        << "on standard error";
    EXPECT_EQ(program.wait(hangGuard()), ExitStatus::exitedWith(1));
}

INSTANTIATE_TEST_SUITE_P(Program, FailingOutput,
                         testing::Values(ChildOutput::BrokenPipe, ChildOutput::DeviceFull,
                                         ChildOutput::Closed),
                         [](const testing::TestParamInfo<ChildOutput>& testCase) {
                             return std::string{nameOf(testCase.param)};
                         });

// Reads --program=PATH, --line-end=LF|CRLF and any number of --launcher=WORD
// (the command that runs the program, such as Wine, one word each) from what
// Google Test leaves over.
bool configure(std::span<char*> arguments)
{
    ProgramUnderTest& program = programUnderTest();
    for (const std::string_view argument : arguments.subspan(1)) {
        const auto equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        const std::string_view text =
            equals == std::string_view::npos ? std::string_view{} : argument.substr(equals + 1);
        if (option == "--launcher" && !text.empty()) {
            program.launcher.emplace_back(text);
        } else if (option == "--program" && !text.empty()) {
            program.path = text;
        } else if (option == "--line-end" && (text == "LF" || text == "CRLF")) {
            program.lineEnd = text == "CRLF" ? "\r\n" : "\n";
        } else {
            std::cerr << "process_tests: unknown argument " << argument << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!configure(std::span{argv, static_cast<std::size_t>(argc)})) {
        return 2;
    }
    return RUN_ALL_TESTS();
}
