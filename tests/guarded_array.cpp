/*
 * Builds an int32 array inside its own page mapping so that a stray access next to it faults. The
 * constructor maps everything inaccessible, opens only the middle pages and copies the values
 * against the chosen edge; the destructor gives the whole mapping back. Two sets of page helpers
 * with the same signatures, one for Windows and one for POSIX, keep the class free of platform
 * code.
 */
#include "guarded_array.hpp"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX // windows.h's min and max macros would break std::max
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

std::size_t pageSize()
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.dwPageSize;
}

[[noreturn]] void throwLastError(const char* what)
{
    throw std::system_error{static_cast<int>(GetLastError()), std::system_category(), what};
}

std::byte* mapInaccessible(std::size_t size)
{
    void* mapping = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    if (mapping == nullptr) {
        throwLastError("VirtualAlloc");
    }
    return static_cast<std::byte*>(mapping);
}

void makeAccessible(std::byte* first, std::size_t size)
{
    DWORD previous = 0;
    // The call fails without somewhere to store the old protection, so `previous` is passed
    // although it is never read.
    if (VirtualProtect(first, size, PAGE_READWRITE, &previous) == 0) {
        throwLastError("VirtualProtect");
    }
}

void unmap(std::byte* mapping, std::size_t /*size*/)
{
    // MEM_RELEASE demands a size of 0 and frees the whole reservation, hence the unused parameter.
    VirtualFree(mapping, 0, MEM_RELEASE);
}

#else

std::size_t pageSize()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error{errno, std::generic_category(), what};
}

std::byte* mapInaccessible(std::size_t size)
{
    void* mapping = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) { // NOLINT(cppcoreguidelines-pro-type-cstyle-cast): POSIX's macro
        throwErrno("mmap");
    }
    return static_cast<std::byte*>(mapping);
}

void makeAccessible(std::byte* first, std::size_t size)
{
    if (mprotect(first, size, PROT_READ | PROT_WRITE) != 0) {
        throwErrno("mprotect");
    }
}

void unmap(std::byte* mapping, std::size_t size)
{
    munmap(mapping, size);
}

#endif

} // namespace

GuardedArray::GuardedArray(std::span<const std::int32_t> values, GuardedEdge edge)
    : count_{values.size()}
{
    // One inaccessible page on either side of as many accessible pages as the
    // values need; the values then sit at the start or at the end of those.
    const std::size_t page = pageSize();
    const std::size_t bytes = values.size_bytes();
    // Rounds up to whole pages: with 4096-byte pages, 20 bytes take one page and 4100 take two.
    // The max gives an empty input one page too.
    const std::size_t accessible = std::max<std::size_t>(1, (bytes + page - 1) / page) * page;
    mappingSize_ = accessible + 2 * page;
    mapping_ = mapInaccessible(mappingSize_);
    std::byte* const accessibleStart = mapping_ + page;
    makeAccessible(accessibleStart, accessible);

    // For 20 bytes in a 4096-byte page, AfterLast starts at offset 4076, so a sixth element would
    // fall on the guard page. BeforeFirst leaves the rest of the page accessible, so a short
    // overrun goes unnoticed there.
    std::byte* const start =
        edge == GuardedEdge::BeforeFirst ? accessibleStart : accessibleStart + accessible - bytes;
    first_ = static_cast<std::int32_t*>(static_cast<void*>(start));
    std::copy(values.begin(), values.end(), first_);
}

GuardedArray::~GuardedArray()
{
    unmap(mapping_, mappingSize_);
}

std::int32_t GuardedArray::count() const
{
    return static_cast<std::int32_t>(count_);
}

std::vector<std::int32_t> GuardedArray::values() const
{
    // Copies the elements as they stand now, including changes made through data().
    return {first_, first_ + count_};
}

std::string_view nameOf(GuardedEdge edge)
{
    return edge == GuardedEdge::BeforeFirst ? "guarded before the first element"
                                            : "guarded after the last element";
}

void PrintTo(GuardedEdge edge, std::ostream* stream)
{
    *stream << nameOf(edge);
}
