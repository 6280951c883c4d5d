#include "core/LargeMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <cerrno>
#define CORVESTA_MAPPED_REGIONS 1
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
#endif

namespace core {

namespace {

constexpr std::size_t kPageBytes = 4096;

std::size_t roundUp(std::size_t bytes, std::size_t grain) { return (bytes + grain - 1) / grain * grain; }

// The size a region of at least `bytes` takes: whole huge pages from
// kHugeFrom on, else whole pages.
std::size_t regionSize(std::size_t bytes)
{
    return bytes >= kHugeFrom ? roundUp(bytes, kHugePageBytes) : roundUp(std::max<std::size_t>(bytes, 1), kPageBytes);
}

#ifdef CORVESTA_MAPPED_REGIONS

// A fresh mapping of `size` bytes (from a huge page's size on: a multiple of
// it, on a huge-page boundary, asking for huge pages).
char* mapFresh(std::size_t size, bool mayBeHuge)
{
    const bool huge = mayBeHuge && size >= kHugePageBytes;
    const std::size_t mapped = huge ? size + kHugePageBytes : size;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    char* start = static_cast<char*>(raw);
    if (!huge)
        return start;
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* aligned = start + (roundUp(address, kHugePageBytes) - address);
    if (aligned > start)
        ::munmap(start, static_cast<std::size_t>(aligned - start));
    char* const end = start + mapped;
    if (end > aligned + size)
        ::munmap(aligned + size, static_cast<std::size_t>(end - (aligned + size)));
    ::madvise(aligned, size, MADV_HUGEPAGE);
    return aligned;
}

#endif

}  // namespace

#ifdef CORVESTA_MAPPED_REGIONS

void MappedRegion::reserve(std::size_t bytes)
{
    if (bytes <= capacity_)
        return;
    const std::size_t size = smallPages_ ? roundUp(bytes, kPageBytes) : regionSize(bytes);
    const bool huge = !smallPages_ && size >= kHugePageBytes;
    char* fresh = mapFresh(size, !smallPages_);
    if (data_) {
        // The pages written so far move to the start of the new mapping.
        void* moved = ::mremap(data_, capacity_, capacity_, MREMAP_MAYMOVE | MREMAP_FIXED, fresh);
        if (moved == MAP_FAILED) {
            ::munmap(fresh, size);
            throw std::bad_alloc();
        }
        if (huge)
            ::madvise(fresh, size, MADV_HUGEPAGE);
    }
    data_ = fresh;
    capacity_ = size;
    // Small regions fault their pages in as they are written.
    if (!huge && !smallPages_)
        present_ = capacity_;
}

void MappedRegion::makePresent(std::size_t end)
{
    if (end > capacity_)
        reserve(std::max(end, 2 * capacity_));
    if (end <= present_)
        return;
    const std::size_t to = std::min(capacity_, roundUp(end, smallPages_ ? kSmallStretchBytes : kHugePageBytes));
    // One call for the whole stretch; a system without it (before Linux 5.14)
    // faults the pages in as they are written.
    ::madvise(data_ + present_, to - present_, MADV_POPULATE_WRITE);
    present_ = to;
}

void MappedRegion::shrink(std::size_t bytes) noexcept
{
    const std::size_t keep = bytes == 0 ? 0 : regionSize(bytes);
    if (keep >= capacity_)
        return;
    if (keep == 0) {
        release();
        return;
    }
    ::munmap(data_ + keep, capacity_ - keep);
    capacity_ = keep;
    present_ = std::min(present_, keep);
}

void MappedRegion::release() noexcept
{
    if (data_)
        ::munmap(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
    present_ = 0;
}

#else

void MappedRegion::reserve(std::size_t bytes)
{
    if (bytes <= capacity_)
        return;
    const std::size_t size = regionSize(bytes);
    void* grown = std::realloc(data_, size);
    if (!grown)
        throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = size;
    present_ = size;
}

void MappedRegion::makePresent(std::size_t end) { reserve(std::max(end, 2 * capacity_)); }

void MappedRegion::shrink(std::size_t) noexcept {}

void MappedRegion::release() noexcept
{
    std::free(data_);
    data_ = nullptr;
    capacity_ = 0;
    present_ = 0;
}

#endif

}  // namespace core
