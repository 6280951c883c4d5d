#include "core/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(Workers, EveryPartRunsOnceWhateverTheWorkersAndTheNesting)
{
    core::startWorkers();
    for (const std::size_t parts : {std::size_t(0), std::size_t(1), std::size_t(3), core::kMostShares * 4}) {
        SCOPED_TRACE(parts);
        std::vector<std::atomic<int>> runs(parts);
        // Each part shares work of its own: a part on a worker runs it in turn.
        std::vector<std::atomic<int>> inner(parts * 5);
        core::shareWork(parts, [&](std::size_t p) {
            ++runs[p];
            core::shareWork(5, [&](std::size_t q) { ++inner[p * 5 + q]; });
        });
        for (std::size_t p = 0; p < parts; ++p)
            EXPECT_EQ(runs[p], 1) << p;
        for (std::size_t i = 0; i < inner.size(); ++i)
            EXPECT_EQ(inner[i], 1) << i;
    }
}

TEST(Workers, AJobAsideRunsWhileTheCallerGoesOnAndIsWaitedFor)
{
    std::atomic<bool> release{false};
    std::atomic<bool> ended{false};
    core::Aside aside = core::runAside([&] {
        while (!release)
            std::this_thread::yield();
        ended = true;
    });
    EXPECT_TRUE(aside.running());
    // Shared work is not held up by a worker busy aside.
    std::atomic<int> parts{0};
    core::shareWork(core::kMostShares, [&](std::size_t) { ++parts; });
    EXPECT_EQ(parts, int(core::kMostShares));
    EXPECT_FALSE(ended);
    release = true;
    aside.wait();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(aside.running());

    // A handle given up waits for its job.
    std::atomic<bool> done{false};
    {
        core::Aside later = core::runAside([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
    }
    EXPECT_TRUE(done);
}

}  // namespace
