#pragma once

#include <string>
#include <string_view>

// The whole standard output of one run, with each line feed written as
// `lineEnd` ("\n" natively, "\r\n" from a Windows console program).
std::string expectedTranscript(std::string_view lineEnd);

// The whole standard error of a run whose transcript could not be written
// whole: one line, in the same code page and with the same line end.
std::string expectedWriteFailureLine(std::string_view lineEnd);
