#pragma once
// Memory for the large buffers a scan of a whole archive fills (list lines,
// grid rows, sort keys). A large request is served by the system in one piece
// with its pages made present at once, instead of one page fault for each page
// as the buffer is first written. A large buffer given back is kept for the
// next large request (up to kBulkKeptBytes in all): on a virtual machine
// mapping fresh pages can cost more than reading the file, and a list filled
// again (a new search, the next export) reuses the pages of the last one.
// Small requests go to the ordinary allocator.
#include <cstddef>
#include <new>
#include <vector>

namespace core {

// From this size on a request is a large one.
inline constexpr std::size_t kBulkBytes = std::size_t(1) << 20;
// Large buffers kept for reuse at most.
inline constexpr std::size_t kBulkKeptBytes = std::size_t(512) << 20;

// `bytes` of memory (std::bad_alloc when there is none); give it back with
// bulkFree and the same size.
void* bulkAllocate(std::size_t bytes);
void bulkFree(void* memory, std::size_t bytes) noexcept;
// The bytes of large buffers kept for reuse now.
std::size_t bulkKeptBytes();

// An allocator for standard containers that takes its large buffers through
// bulkAllocate.
template <class T>
struct BulkAllocator {
    using value_type = T;
    BulkAllocator() = default;
    template <class U>
    BulkAllocator(const BulkAllocator<U>&) noexcept
    {}
    T* allocate(std::size_t n) { return static_cast<T*>(bulkAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { bulkFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BulkAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using BulkVector = std::vector<T, BulkAllocator<T>>;

}  // namespace core
