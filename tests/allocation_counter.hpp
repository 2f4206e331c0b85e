#pragma once

#include <cstddef>

// Counts the allocations that this thread has made with operator new since
// the counter was made. The test program replaces the global operator new to
// count them.
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] std::size_t count() const;

private:
    std::size_t start_;
};
