#pragma once

#include <string>
#include <string_view>

// The whole standard output of one run, with each line feed written as
// `lineEnd` ("\n" natively, "\r\n" from a Windows console program).
std::string expectedTranscript(std::string_view lineEnd);
