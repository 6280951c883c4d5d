#include <gtest/gtest.h>

#include "core/BulkMemory.h"

#include <cstring>

namespace {

TEST(BulkMemory, ALargeBufferGivenBackIsKeptForTheNextLargeRequest)
{
    const std::size_t before = core::bulkKeptBytes();
    const std::size_t size = 3 * core::kBulkBytes;
    auto* first = static_cast<char*>(core::bulkAllocate(size));
    std::memset(first, 1, size);
    core::bulkFree(first, size);
    EXPECT_EQ(core::bulkKeptBytes(), before + size);

    // A request of about the same size takes it again; a much smaller one does not.
    void* small = core::bulkAllocate(core::kBulkBytes);
    EXPECT_NE(small, first);
    auto* again = static_cast<char*>(core::bulkAllocate(size - 100));
    EXPECT_EQ(again, first);
    EXPECT_EQ(core::bulkKeptBytes(), before);
    core::bulkFree(again, size - 100);
    core::bulkFree(small, core::kBulkBytes);

    // Small requests go to the ordinary allocator; nothing is kept for them.
    const std::size_t kept = core::bulkKeptBytes();
    core::BulkVector<int> numbers(100, 7);
    numbers.clear();
    numbers.shrink_to_fit();
    EXPECT_EQ(core::bulkKeptBytes(), kept);
}

}  // namespace
