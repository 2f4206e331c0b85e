#pragma once

// An array of values placed flush against memory that no access may touch,
// so that reading or writing one element before the first or one after the
// last faults at once, in every build and not only under a sanitizer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

enum class GuardedEdge {
    BeforeFirst, // the first element starts an accessible page
    AfterLast,   // the last element ends one
};

inline constexpr std::array<GuardedEdge, 2> bothGuardedEdges{GuardedEdge::BeforeFirst,
                                                             GuardedEdge::AfterLast};

class GuardedArray {
public:
    GuardedArray(std::span<const std::int32_t> values, GuardedEdge edge);
    ~GuardedArray();

    GuardedArray(const GuardedArray&) = delete;
    GuardedArray& operator=(const GuardedArray&) = delete;
    GuardedArray(GuardedArray&&) = delete;
    GuardedArray& operator=(GuardedArray&&) = delete;

    std::int32_t* data() { return first_; }
    [[nodiscard]] std::int32_t count() const;
    [[nodiscard]] std::vector<std::int32_t> values() const;

private:
    std::byte* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
    std::int32_t* first_ = nullptr;
    std::size_t count_ = 0;
};

std::string_view nameOf(GuardedEdge edge);
void PrintTo(GuardedEdge edge, std::ostream* stream);
