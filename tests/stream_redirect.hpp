#pragma once

#include <ios>
#include <streambuf>

// Points a standard stream at another buffer for the lifetime of the object.
class StreamRedirect {
public:
    StreamRedirect(std::ios& stream, std::streambuf* replacement)
        : stream_{stream}, original_{stream.rdbuf(replacement)}
    {
    }
    ~StreamRedirect() { stream_.rdbuf(original_); }

    StreamRedirect(const StreamRedirect&) = delete;
    StreamRedirect& operator=(const StreamRedirect&) = delete;
    StreamRedirect(StreamRedirect&&) = delete;
    StreamRedirect& operator=(StreamRedirect&&) = delete;

private:
    std::ios& stream_;
    std::streambuf* original_;
};
