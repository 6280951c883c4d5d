#include <gtest/gtest.h>

#include "core/LargeMemory.h"

#include <sys/mman.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

// Whether the page at `address` is mapped in this process.
bool mapped(const void* address)
{
    const auto page = reinterpret_cast<std::uintptr_t>(address) & ~std::uintptr_t(4095);
    unsigned char present = 0;
    return ::mincore(reinterpret_cast<void*>(page), 4096, &present) == 0 || errno != ENOMEM;
}

TEST(LargeMemory, ARegionGrowsKeepingWhatItHoldsAndGivesEveryPageBackWhenReleased)
{
    core::MappedRegion region;
    // Small, then past a huge page, then far past it: the contents move along.
    std::vector<const char*> starts;
    std::size_t written = 0;
    for (const std::size_t end : {std::size_t(1000), std::size_t(3) << 20, std::size_t(9) << 20}) {
        region.prepare(end);
        ASSERT_GE(region.capacity(), end);
        for (; written < end; ++written)
            region.data()[written] = static_cast<char>(written % 251);
        starts.push_back(region.data());
    }
    for (std::size_t i = 0; i < written; i += 4093)
        ASSERT_EQ(region.data()[i], static_cast<char>(i % 251)) << i;
    // A region of a huge page's size or more lies on a huge-page boundary.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(region.data()) % core::kHugePageBytes, 0u);

    const char* last = region.data();
    const std::size_t size = region.capacity();
    region.release();
    EXPECT_EQ(region.data(), nullptr);
    EXPECT_FALSE(mapped(last));
    EXPECT_FALSE(mapped(last + size - 1));
}

TEST(LargeMemory, AnArrayGrowsErasesAndMovesWithoutCopyingItsElements)
{
    core::LargeVector<std::uint64_t> numbers;
    for (std::uint64_t i = 0; i < 600000; ++i)  // beyond several huge pages
        numbers.push_back(i * 3);
    ASSERT_EQ(numbers.size(), 600000u);
    EXPECT_EQ(numbers[599999], 599999u * 3);
    numbers.erase(1);
    EXPECT_EQ(numbers.size(), 599999u);
    EXPECT_EQ(numbers[0], 0u);
    EXPECT_EQ(numbers[1], 6u);
    EXPECT_EQ(numbers.back(), 599999u * 3);

    core::LargeVector<std::uint64_t> moved = std::move(numbers);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(moved.size(), 599999u);
    moved.resizeForOverwrite(3);
    EXPECT_EQ(moved[2], 9u);
    const std::uint64_t* data = moved.data();
    moved.release();
    EXPECT_TRUE(moved.empty());
    EXPECT_FALSE(mapped(data));
}

}  // namespace
