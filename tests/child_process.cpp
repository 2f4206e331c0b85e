#include "child_process.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error{errno, std::generic_category(), what};
}

struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
};

// The pipes between the test and the child; unused ones stay at -1.
struct ChildPipes {
    Pipe input;
    Pipe output;
    Pipe error;
};

// Moves a descriptor above the standard ones, which the child's wiring
// overwrites: a test process started without one of them would otherwise get
// a pipe end in its place.
int aboveStandardDescriptors(int fd)
{
    if (fd > STDERR_FILENO) {
        return fd;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl so
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(fd);
    if (moved < 0) {
        throwErrno("fcntl(F_DUPFD_CLOEXEC)");
    }
    return moved;
}

Pipe makePipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throwErrno("pipe2");
    }
    const int readEnd = aboveStandardDescriptors(ends[0]);
    return {readEnd, aboveStandardDescriptors(ends[1])};
}

void closeIfOpen(int& fd)
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

std::vector<std::string> mergedEnvironment(const ChildOptions& options)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text{*entry};
        const bool replaced =
            std::any_of(options.environment.begin(), options.environment.end(),
                        [&](const auto& setting) { return text.starts_with(setting.first + "="); });
        if (!replaced) {
            merged.emplace_back(text);
        }
    }
    for (const auto& [name, value] : options.environment) {
        merged.push_back(name);
        merged.back().append("=").append(value);
    }
    return merged;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Rounded up, so that a wait that times out has reached the deadline.
int millisecondsUntil(Deadline deadline)
{
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
        left.count(), 0, std::numeric_limits<int>::max()));
}

// Reads what one poll found on `fd` into `text`; closes `fd` (and sets it to
// -1) at the end of the stream.
void readReported(const pollfd& watched, int& fd, std::string& text)
{
    if (fd < 0 || (watched.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return;
    }
    std::array<char, 4096> chunk{};
    const ssize_t got = read(fd, chunk.data(), chunk.size());
    if (got > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
        closeIfOpen(fd);
    }
}

ExitStatus decode(int waitStatus)
{
    if (WIFEXITED(waitStatus)) {
        return ExitStatus::exitedWith(WEXITSTATUS(waitStatus));
    }
    return {ExitStatus::Kind::Signalled, WTERMSIG(waitStatus)};
}

// Close-on-exec, so that only the descriptor it is duplicated to reaches the program.
int openDevice(const char* path, int flags)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares open so
    return open(path, flags | O_CLOEXEC);
}

// Between fork and exec only async-signal-safe calls are allowed; a failure
// ends the child with 127, as a shell does for a command it cannot run.
void wireOrExit(int fd, int standardFd)
{
    // When the test runs without that standard descriptor, a new one can take
    // its number; dup2 then changes nothing, so the close-on-exec flag has to
    // be cleared by hand.
    const bool wired =
        fd == standardFd ? fcntl(fd, F_SETFD, 0) == 0 : fd >= 0 && dup2(fd, standardFd) >= 0;
    if (!wired) {
        _exit(127);
    }
}

[[noreturn]] void becomeProgram(const ChildOptions& options, const ChildPipes& pipes,
                                char* const* argv, char* const* envp)
{
    // The program's own handling of a broken pipe is under test, so it must
    // not inherit an ignored SIGPIPE from whatever started the test.
    static_cast<void>(std::signal(SIGPIPE, SIG_DFL));

    switch (options.input) {
    case ChildInput::EndOfFile:
        wireOrExit(openDevice("/dev/null", O_RDONLY), STDIN_FILENO);
        break;
    case ChildInput::Pipe:
        wireOrExit(pipes.input.readEnd, STDIN_FILENO);
        break;
    case ChildInput::Closed:
        close(STDIN_FILENO);
        break;
    }

    switch (options.output) {
    case ChildOutput::Pipe:
    case ChildOutput::BrokenPipe:
        wireOrExit(pipes.output.writeEnd, STDOUT_FILENO);
        break;
    case ChildOutput::DeviceFull:
        wireOrExit(openDevice("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
    case ChildOutput::Closed:
        close(STDOUT_FILENO);
        break;
    }

    wireOrExit(pipes.error.writeEnd, STDERR_FILENO);

    execve(argv[0], argv, envp);
    _exit(127);
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const ExitStatus& status)
{
    switch (status.kind) {
    case ExitStatus::Kind::Exited:
        return stream << "exited with status " << status.value;
    case ExitStatus::Kind::Signalled:
        return stream << "killed by signal " << status.value << " (" << strsignal(status.value)
                      << ")";
    case ExitStatus::Kind::StillRunning:
        break;
    }
    return stream << "still running";
}

std::string_view nameOf(ChildInput input)
{
    switch (input) {
    case ChildInput::EndOfFile:
        return "EndOfFile";
    case ChildInput::Pipe:
        return "Pipe";
    case ChildInput::Closed:
        return "Closed";
    }
    return "Unknown";
}

void PrintTo(ChildInput input, std::ostream* stream)
{
    *stream << nameOf(input);
}

std::string_view nameOf(ChildOutput output)
{
    switch (output) {
    case ChildOutput::Pipe:
        return "Pipe";
    case ChildOutput::BrokenPipe:
        return "BrokenPipe";
    case ChildOutput::DeviceFull:
        return "DeviceFull";
    case ChildOutput::Closed:
        return "Closed";
    }
    return "Unknown";
}

void PrintTo(ChildOutput output, std::ostream* stream)
{
    *stream << nameOf(output);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ChildOptions& options)
{
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));

    std::vector<std::string> arguments = command;
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<std::string> environment = mergedEnvironment(options);
    std::vector<char*> envp = pointersTo(environment);

    ChildPipes pipes;
    if (options.input == ChildInput::Pipe) {
        pipes.input = makePipe();
    }
    if (options.output == ChildOutput::Pipe || options.output == ChildOutput::BrokenPipe) {
        pipes.output = makePipe();
    }
    if (options.output == ChildOutput::BrokenPipe) {
        closeIfOpen(pipes.output.readEnd);
    }
    pipes.error = makePipe();

    pid_ = fork();
    if (pid_ < 0) {
        throwErrno("fork");
    }
    if (pid_ == 0) {
        becomeProgram(options, pipes, argv.data(), envp.data());
    }

    closeIfOpen(pipes.input.readEnd);
    closeIfOpen(pipes.output.writeEnd);
    closeIfOpen(pipes.error.writeEnd);
    inputFd_ = pipes.input.writeEnd;
    outputFd_ = pipes.output.readEnd;
    outputCaptured_ = outputFd_ >= 0;
    errorFd_ = pipes.error.readEnd;
}

ChildProcess::~ChildProcess()
{
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    closeIfOpen(inputFd_);
    closeIfOpen(outputFd_);
    closeIfOpen(errorFd_);
}

// Not const: it changes what the child sees.
// NOLINTNEXTLINE(readability-make-member-function-const)
void ChildProcess::writeInput(std::string_view bytes)
{
    if (inputFd_ < 0) {
        throw std::logic_error{"the child's standard input is not a pipe of the test"};
    }
    while (!bytes.empty()) {
        // A child that has already gone shows up as EPIPE, not as a signal:
        // the constructor makes the test process ignore SIGPIPE.
        const ssize_t written = write(inputFd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwErrno("write to the child's standard input");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool ChildProcess::readWhatArrives(Deadline deadline)
{
    // poll skips the descriptors that are already closed (-1).
    std::array<pollfd, 2> watched{pollfd{outputFd_, POLLIN, 0}, pollfd{errorFd_, POLLIN, 0}};
    int ready = 0;
    while (ready <= 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        ready = ::poll(watched.data(), watched.size(), millisecondsUntil(deadline));
        if (ready < 0 && errno != EINTR) {
            throwErrno("poll");
        }
    }
    readReported(watched[0], outputFd_, output_);
    readReported(watched[1], errorFd_, error_);
    return true;
}

std::string ChildProcess::readOutput(std::size_t size, Deadline deadline)
{
    if (!outputCaptured_) {
        throw std::logic_error{"the child's standard output is not captured"};
    }
    while (output_.size() < size && outputFd_ >= 0 && readWhatArrives(deadline)) {
    }
    return output_;
}

std::string ChildProcess::readOutputToEnd(Deadline deadline)
{
    return readOutput(std::string::npos, deadline);
}

std::string ChildProcess::readErrorToEnd(Deadline deadline)
{
    while (errorFd_ >= 0 && readWhatArrives(deadline)) {
    }
    return error_;
}

ExitStatus ChildProcess::poll()
{
    if (!status_) {
        int waitStatus = 0;
        const pid_t reaped = waitpid(pid_, &waitStatus, WNOHANG);
        if (reaped < 0) {
            throwErrno("waitpid");
        }
        if (reaped == pid_) {
            status_ = decode(waitStatus);
        }
    }
    return status_.value_or(ExitStatus{});
}

ExitStatus ChildProcess::wait(Deadline deadline)
{
    using namespace std::chrono_literals;
    while (!status_ && std::chrono::steady_clock::now() < deadline) {
        if (poll().kind != ExitStatus::Kind::StillRunning) {
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    const ExitStatus status = poll();
    if (status.kind == ExitStatus::Kind::StillRunning) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        status_ = status; // reaped; reported as the hang it was
    }
    return status;
}
