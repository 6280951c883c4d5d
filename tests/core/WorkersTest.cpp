#include "core/Workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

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

// ---- Work that throws ----------------------------------------------------------------

// The workers still take parts and jobs aside after a job that threw: a job
// whose parts wait for each other ends only when every worker takes part.
void expectWorkersServe()
{
    const std::size_t threads = core::workShares();
    std::atomic<std::size_t> arrived{0};
    std::mutex mutex;
    std::set<std::thread::id> seen;
    core::shareWork(threads, [&](std::size_t) {
        ++arrived;
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (arrived < threads && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        const std::lock_guard lock(mutex);
        seen.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(seen.size(), threads);

    std::thread::id aside;
    core::runAside([&] { aside = std::this_thread::get_id(); }).wait();
    EXPECT_NE(aside, std::this_thread::get_id());
}

// Which part of a shared job throws.
enum class Thrower { FirstPart, MiddlePart, LastPart, CallersFirstPart, AWorkersFirstPart };

TEST(Workers, APartThatThrowsReachesTheCallerOnceNoPartRuns)
{
    core::startWorkers();
    constexpr std::size_t kParts = 1000;
    const struct {
        const char* name;
        Thrower thrower;
    } cases[] = {
        {"the first part", Thrower::FirstPart},
        {"a middle part", Thrower::MiddlePart},
        {"the last part", Thrower::LastPart},
        {"the first part the calling thread runs", Thrower::CallersFirstPart},
        {"the first part a worker runs", Thrower::AWorkersFirstPart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> running{0};
        std::atomic<std::size_t> begun{0};
        std::atomic<bool> thrown{false};
        std::atomic<bool> onCaller{false};
        std::atomic<bool> onWorker{false};
        std::string caught;
        {
            // The parts write into the caller's memory after a while: a part
            // still running once shareWork is left writes into freed memory.
            auto written = std::make_unique<std::vector<std::atomic<int>>>(kParts);
            try {
                core::shareWork(kParts, [&](std::size_t p) {
                    ++running;
                    ++begun;
                    struct Leaving {
                        std::atomic<int>& running;
                        ~Leaving() { --running; }
                    } leaving{running};
                    const bool mine = std::this_thread::get_id() == caller;
                    bool throws = false;
                    switch (c.thrower) {
                    case Thrower::FirstPart: throws = p == 0; break;
                    case Thrower::MiddlePart: throws = p == kParts / 2; break;
                    case Thrower::LastPart: throws = p == kParts - 1; break;
                    case Thrower::CallersFirstPart: throws = mine && !onCaller.exchange(true); break;
                    case Thrower::AWorkersFirstPart: throws = !mine && !onWorker.exchange(true); break;
                    }
                    if (throws && !thrown.exchange(true))
                        throw std::runtime_error("part " + std::to_string(p));
                    std::this_thread::sleep_for(1ms);
                    ++(*written)[p];
                });
            } catch (const std::runtime_error& e) {
                caught = e.what();
                EXPECT_EQ(running, 0);
            }
            EXPECT_EQ(running, 0);
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(caught.rfind("part ", 0), 0u) << caught;
        // No part is begun once one has thrown: only those already taken run.
        if (c.thrower == Thrower::FirstPart) {
            EXPECT_LT(begun, kParts / 2);
        }
        expectWorkersServe();
    }
}

TEST(Workers, AnExceptionOfNestedWorkReachesTheOutermostCaller)
{
    core::startWorkers();
    // Work shared within a part: on a worker its parts run in turn on that
    // thread, on the caller they are shared again.
    for (const std::size_t outerThrower : {std::size_t(0), std::size_t(5), core::kMostShares * 2 - 1}) {
        SCOPED_TRACE(outerThrower);
        std::atomic<int> running{0};
        std::atomic<int> innerRuns{0};
        EXPECT_THROW(core::shareWork(core::kMostShares * 2,
                                     [&](std::size_t p) {
                                         core::shareWork(6, [&](std::size_t q) {
                                             ++running;
                                             std::this_thread::sleep_for(1ms);
                                             ++innerRuns;
                                             --running;
                                             if (p == outerThrower && q == 3)
                                                 throw std::bad_alloc();
                                         });
                                     }),
                     std::bad_alloc);
        EXPECT_EQ(running, 0);
        EXPECT_GT(innerRuns, 0);
        expectWorkersServe();
    }
}

TEST(Workers, AJobAsideThatThrowsIsThrownByTheWaitAndDroppedByTheHandleGivenUp)
{
    core::startWorkers();
    // Thrown by wait, once the job has ended.
    std::atomic<bool> ended{false};
    core::Aside aside = core::runAside([&] {
        std::this_thread::sleep_for(20ms);
        ended = true;
        throw std::runtime_error("aside");
    });
    try {
        aside.wait();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "aside");
        EXPECT_TRUE(ended);
    }
    EXPECT_FALSE(aside.running());
    EXPECT_NO_THROW(aside.wait());

    // A handle given up, or given another job, waits for its job and drops
    // what it threw.
    std::atomic<int> jobs{0};
    const auto throwing = [&] {
        std::this_thread::sleep_for(5ms);
        ++jobs;
        throw std::bad_alloc();
    };
    EXPECT_NO_THROW({ core::Aside dropped = core::runAside(throwing); });
    EXPECT_EQ(jobs, 1);
    EXPECT_NO_THROW({
        core::Aside replaced = core::runAside(throwing);
        replaced = core::runAside([&] { ++jobs; });
        replaced.wait();
    });
    EXPECT_EQ(jobs, 3);

    // A job aside begun from a worker runs there at once; what it throws
    // comes with the wait all the same.
    core::shareWork(core::kMostShares, [&](std::size_t) {
        core::Aside inner = core::runAside([] { throw std::runtime_error("inner"); });
        EXPECT_THROW(inner.wait(), std::runtime_error);
    });
    expectWorkersServe();
}

TEST(Workers, EachWorkerPreparesOnceAndAPreparationThatThrowsIsDropped)
{
    // The workers of this machine: one fewer than the shares, at least one.
    const std::size_t workers = std::max<std::size_t>(1, core::workShares() - 1);
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::multiset<std::thread::id> prepared;
    const auto record = [&] {
        const std::lock_guard lock(mutex);
        prepared.insert(std::this_thread::get_id());
    };
    core::prepareWorkers(record);
    EXPECT_EQ(prepared.size(), workers);
    EXPECT_EQ(std::set<std::thread::id>(prepared.begin(), prepared.end()).size(), workers);
    EXPECT_EQ(prepared.count(caller), 0u);

    // Again, with a worker busy aside: it takes its turn once its job ends.
    prepared.clear();
    std::atomic<bool> release{false};
    core::Aside busy = core::runAside([&] {
        while (!release)
            std::this_thread::yield();
    });
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        release = true;
    });
    core::prepareWorkers(record);
    releaser.join();
    busy.wait();
    EXPECT_EQ(std::set<std::thread::id>(prepared.begin(), prepared.end()).size(), workers);

    // What a preparation throws is dropped; the workers go on serving.
    std::atomic<std::size_t> thrown{0};
    EXPECT_NO_THROW(core::prepareWorkers([&] {
        ++thrown;
        throw std::bad_alloc();
    }));
    EXPECT_EQ(thrown, workers);
    expectWorkersServe();

    // On a worker it does nothing: the workers are busy with the job it runs in.
    std::atomic<std::size_t> nested{0};
    core::runAside([&] { core::prepareWorkers([&] { ++nested; }); }).wait();
    EXPECT_EQ(nested, 0u);
}

}  // namespace
