#include "allocation_counter.hpp"

#include <cstdlib>
#include <new>

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): operator new counts here
thread_local std::size_t allocationsSoFar = 0;

void* allocate(std::size_t size)
{
    ++allocationsSoFar;
    // malloc(0) may return null; operator new must not.
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc{};
    }
    return memory;
}

void release(void* memory) noexcept
{
    std::free(memory); // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
}

} // namespace

AllocationCounter::AllocationCounter() : start_{allocationsSoFar} {}

std::size_t AllocationCounter::count() const
{
    return allocationsSoFar - start_;
}

// The replaceable global allocation functions, all over malloc and free, so
// that every pair matches whichever of them the library calls.
void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    release(memory);
}

void operator delete[](void* memory) noexcept
{
    release(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    release(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept
{
    release(memory);
}
