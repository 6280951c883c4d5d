#include "core/BulkMemory.h"

#include <algorithm>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#define CORVESTA_BULK_MAPPING 1
#endif

namespace core {

#ifdef CORVESTA_BULK_MAPPING

namespace {

constexpr std::size_t kGrain = kBulkBytes;

// A large request is rounded up to whole megabytes.
std::size_t mappedSize(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain * kGrain; }

struct Mapping {
    void* memory;
    std::size_t size;
};

// The mappings in use (their sizes, for giving them back) and those kept for
// reuse, the most recently given back last. One thread uses them: the
// program's user-interface thread.
struct Mappings {
    std::vector<Mapping> used;
    std::vector<Mapping> kept;
    std::size_t keptBytes = 0;
};

Mappings& mappings()
{
    static Mappings all;
    return all;
}

}  // namespace

void* bulkAllocate(std::size_t bytes)
{
    if (bytes < kBulkBytes)
        return ::operator new(bytes);
    Mappings& m = mappings();
    const std::size_t size = mappedSize(bytes);
    // The smallest kept mapping that fits, when it is not much larger.
    auto best = m.kept.end();
    for (auto it = m.kept.begin(); it != m.kept.end(); ++it)
        if (it->size >= size && it->size <= size + size / 4 && (best == m.kept.end() || it->size < best->size))
            best = it;
    Mapping mapping{};
    if (best != m.kept.end()) {
        mapping = *best;
        m.kept.erase(best);
        m.keptBytes -= mapping.size;
    } else {
        void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        mapping = {memory, size};
    }
    try {
        m.used.push_back(mapping);
    } catch (...) {
        ::munmap(mapping.memory, mapping.size);
        throw;
    }
    return mapping.memory;
}

void bulkFree(void* memory, std::size_t bytes) noexcept
{
    if (!memory)
        return;
    if (bytes < kBulkBytes) {
        ::operator delete(memory);
        return;
    }
    Mappings& m = mappings();
    const auto it = std::find_if(m.used.begin(), m.used.end(), [&](const Mapping& u) { return u.memory == memory; });
    if (it == m.used.end())
        return;
    const Mapping mapping = *it;
    m.used.erase(it);
    if (mapping.size > kBulkKeptBytes) {
        ::munmap(mapping.memory, mapping.size);
        return;
    }
    // Kept; the oldest kept mappings go back to the system beyond the limit.
    try {
        m.kept.push_back(mapping);
    } catch (...) {
        ::munmap(mapping.memory, mapping.size);
        return;
    }
    m.keptBytes += mapping.size;
    while (m.keptBytes > kBulkKeptBytes) {
        ::munmap(m.kept.front().memory, m.kept.front().size);
        m.keptBytes -= m.kept.front().size;
        m.kept.erase(m.kept.begin());
    }
}

std::size_t bulkKeptBytes() { return mappings().keptBytes; }

#else

void* bulkAllocate(std::size_t bytes) { return ::operator new(bytes); }
void bulkFree(void* memory, std::size_t) noexcept { ::operator delete(memory); }
std::size_t bulkKeptBytes() { return 0; }

#endif

}  // namespace core
