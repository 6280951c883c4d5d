#include "core/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace core {

namespace {

thread_local bool onWorker = false;

class Pool {
public:
    explicit Pool(std::size_t threads)
    {
        for (std::size_t i = 0; i < threads; ++i)
            threads_.emplace_back([this] { serve(); });
    }

    void post(std::function<void()> job)
    {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

private:
    void serve()
    {
        onWorker = true;
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
};

Pool& pool()
{
    // Made once and never destroyed: at the end the workers are waiting for
    // work (every job is waited for) and end with the process. At least one,
    // for the jobs run aside.
    static Pool* const shared = new Pool(std::max<std::size_t>(1, workShares() - 1));
    return *shared;
}

// The parts of one shareWork: whoever is free takes the next part, the caller
// included, so that no part waits for a worker that is slow to wake.
struct Shares {
    const std::function<void(std::size_t)>* work = nullptr;
    std::size_t parts = 0;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t done = 0;

    // Runs parts while there are parts left. A helper that comes when every
    // part is taken touches nothing else: `work` may be gone by then.
    void take()
    {
        for (std::size_t p = next.fetch_add(1); p < parts; p = next.fetch_add(1)) {
            (*work)(p);
            const std::lock_guard lock(mutex);
            if (++done == parts)
                ended.notify_all();
        }
    }
};

}  // namespace

std::size_t workShares()
{
    // Asking the system reads a file each time.
    static const std::size_t shares = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostShares);
    return shares;
}

void startWorkers() { pool(); }

void shareWork(std::size_t parts, const std::function<void(std::size_t)>& work)
{
    if (parts <= 1 || onWorker) {
        for (std::size_t p = 0; p < parts; ++p)
            work(p);
        return;
    }
    auto shares = std::make_shared<Shares>();
    shares->work = &work;
    shares->parts = parts;
    for (std::size_t helper = 1; helper < parts; ++helper)
        pool().post([shares] { shares->take(); });
    shares->take();
    std::unique_lock lock(shares->mutex);
    shares->ended.wait(lock, [&] { return shares->done == parts; });
}

struct Aside::Done {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
};

void Aside::wait()
{
    if (!done_)
        return;
    std::unique_lock lock(done_->mutex);
    done_->ended.wait(lock, [this] { return done_->finished; });
    lock.unlock();
    done_.reset();
}

Aside runAside(std::function<void()> job)
{
    Aside aside;
    if (onWorker) {
        job();
        return aside;
    }
    aside.done_ = std::make_shared<Aside::Done>();
    pool().post([done = aside.done_, job = std::move(job)] {
        job();
        const std::lock_guard lock(done->mutex);
        done->finished = true;
        done->ended.notify_all();
    });
    return aside;
}

}  // namespace core
