#pragma once

// Runs a program as a child process with its standard streams wired the way a
// shell or a user can wire them, and watches what it writes and how it ends.
// POSIX only. Every wait has a deadline, so a program that hangs fails its test
// instead of stalling the suite.

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

enum class ChildInput {
    EndOfFile, // /dev/null
    Pipe,      // an open pipe that the test writes to
    Closed,    // descriptor 0 not open at all
};

enum class ChildOutput {
    Pipe,       // captured by the test
    BrokenPipe, // a pipe whose reading end is already closed
    DeviceFull, // /dev/full: every write fails with ENOSPC
    Closed,     // descriptor 1 not open at all
};

struct ChildOptions {
    ChildInput input = ChildInput::EndOfFile;
    ChildOutput output = ChildOutput::Pipe;
    // Set in, or added to, the environment the test process runs with.
    std::vector<std::pair<std::string, std::string>> environment;
};

struct ExitStatus {
    enum class Kind { Exited, Signalled, StillRunning };
    Kind kind = Kind::StillRunning;
    int value = 0; // exit code, or signal number

    static ExitStatus exitedWith(int code) { return {Kind::Exited, code}; }
    friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
};

std::ostream& operator<<(std::ostream& stream, const ExitStatus& status);

using Deadline = std::chrono::steady_clock::time_point;

// The child's standard error is always a pipe of the test's, read alongside
// standard output so that the child never blocks on either.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& command, const ChildOptions& options);
    ~ChildProcess(); // kills and reaps a child that is still running

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;

    void writeInput(std::string_view bytes);

    // Reads standard output until `size` bytes have arrived in all, the
    // output ends, or the deadline passes; returns everything read so far.
    std::string readOutput(std::size_t size, Deadline deadline);
    std::string readOutputToEnd(Deadline deadline);
    // Reads standard error until it ends or the deadline passes; returns
    // everything read from it.
    std::string readErrorToEnd(Deadline deadline);

    // The status now, without waiting.
    ExitStatus poll();
    // Waits for the end; at the deadline kills the child and reports it as
    // still running.
    ExitStatus wait(Deadline deadline);

private:
    // Waits until either stream has something to read or has ended, and
    // reads it; false once the deadline has passed.
    bool readWhatArrives(Deadline deadline);

    pid_t pid_ = -1;
    int inputFd_ = -1;
    int outputFd_ = -1; // -1 too once the output has ended
    bool outputCaptured_ = false;
    int errorFd_ = -1;
    std::string output_;
    std::string error_;
    std::optional<ExitStatus> status_;
};

// For readable test names and failure messages.
std::string_view nameOf(ChildInput input);
void PrintTo(ChildInput input, std::ostream* stream);
std::string_view nameOf(ChildOutput output);
void PrintTo(ChildOutput output, std::ostream* stream);
