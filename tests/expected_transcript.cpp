#include "expected_transcript.hpp"

#include <array>
#include <cstdint>

namespace {

// "Naciśnij ENTER, aby zakończyć..." in code page 852, byte for byte.
constexpr std::array<std::uint8_t, 32> closingPromptCp852{
    0x4E, 0x61, 0x63, 0x69, 0x98, 0x6E, 0x69, 0x6A, 0x20, 0x45, 0x4E, 0x54, 0x45, 0x52, 0x2C, 0x20,
    0x61, 0x62, 0x79, 0x20, 0x7A, 0x61, 0x6B, 0x6F, 0xE4, 0x63, 0x7A, 0x79, 0x86, 0x2E, 0x2E, 0x2E};

} // namespace

std::string expectedTranscript(std::string_view lineEnd)
{
    const std::string end{lineEnd};
    std::string closingPrompt;
    for (const std::uint8_t byte : closingPromptCp852) {
        closingPrompt.push_back(static_cast<char>(byte));
    }
    return "Tablica przed sortowaniem:9 7 5 2 " + end + end +
           "Dane posortowane przez wstawianie:2 5 7 9 " + end + end + closingPrompt + end;
}
