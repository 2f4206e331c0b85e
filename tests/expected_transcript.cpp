#include "expected_transcript.hpp"

#include <array>
#include <cstdint>

namespace {

// "Naciśnij ENTER, aby zakończyć..." in code page 852, byte for byte.
constexpr std::array<std::uint8_t, 32> closingPromptCp852{
    0x4E, 0x61, 0x63, 0x69, 0x98, 0x6E, 0x69, 0x6A, 0x20, 0x45, 0x4E, 0x54, 0x45, 0x52, 0x2C, 0x20,
    0x61, 0x62, 0x79, 0x20, 0x7A, 0x61, 0x6B, 0x6F, 0xE4, 0x63, 0x7A, 0x79, 0x86, 0x2E, 0x2E, 0x2E};

// "Nie udało się wypisać wyniku." ("The result could not be written out.")
// in code page 852, byte for byte.
constexpr std::array<std::uint8_t, 29> writeFailureCp852{
    0x4E, 0x69, 0x65, 0x20, 0x75, 0x64, 0x61, 0x88, 0x6F, 0x20, 0x73, 0x69, 0xA9, 0x20, 0x77,
    0x79, 0x70, 0x69, 0x73, 0x61, 0x86, 0x20, 0x77, 0x79, 0x6E, 0x69, 0x6B, 0x75, 0x2E};

template <std::size_t size> std::string text(const std::array<std::uint8_t, size>& bytes)
{
    std::string result;
    for (const std::uint8_t byte : bytes) {
        result.push_back(static_cast<char>(byte));
    }
    return result;
}

} // namespace

std::string expectedTranscript(std::string_view lineEnd)
{
    const std::string end{lineEnd};
    return "Tablica przed sortowaniem:9 7 5 2 " + end + end +
           "Dane posortowane przez wstawianie:2 5 7 9 " + end + end + text(closingPromptCp852) +
           end;
}

std::string expectedWriteFailureLine(std::string_view lineEnd)
{
    return text(writeFailureCp852) + std::string{lineEnd};
}
