#include "core/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace core {

namespace {

thread_local bool onWorker = false;

class Pool {
public:
    explicit Pool(std::size_t threads)
    {
        threads_.reserve(threads);
        try {
            for (std::size_t i = 0; i < threads; ++i)
                threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            // The system makes no more threads: the ones made serve.
        }
    }

    // Queues `job` for the next free worker (std::bad_alloc when it cannot);
    // without workers it runs here and now.
    void post(std::function<void()> job)
    {
        if (threads_.empty()) {
            job();
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

    // Runs work() once on each thread (see prepareWorkers).
    void onEachThread(const std::function<void()>& work)
    {
        // Each thread's turn holds it until every turn has run, so that no
        // thread takes two. `expected` drops to the turns queued when queueing
        // one more fails.
        struct Turns {
            std::mutex mutex;
            std::condition_variable begun;
            std::size_t count = 0;
            std::size_t expected = 0;
        };
        const auto turns = std::make_shared<Turns>();
        turns->expected = threads_.size();
        const auto arrive = [turns] {
            std::unique_lock lock(turns->mutex);
            ++turns->count;
            turns->begun.notify_all();
            turns->begun.wait(lock, [&] { return turns->count >= turns->expected; });
        };
        for (std::size_t i = 0; i < threads_.size(); ++i) {
            try {
                post([&work, arrive] {
                    try {
                        work();
                    } catch (...) {
                        // Made by the thread's first job instead.
                    }
                    arrive();
                });
            } catch (const std::bad_alloc&) {
                const std::lock_guard lock(turns->mutex);
                turns->expected = i;
                turns->begun.notify_all();
                break;
            }
        }
        std::unique_lock lock(turns->mutex);
        turns->begun.wait(lock, [&] { return turns->count >= turns->expected; });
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
            // Every job posted keeps what its work throws (Shares, Aside::Done).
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
    // A part threw: the parts taken from then on are left out.
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t done = 0;  // parts run or left out
    std::exception_ptr error;

    // Runs parts while there are parts left. A helper that comes when every
    // part is taken touches nothing else: `work` may be gone by then.
    void take()
    {
        for (std::size_t p = next.fetch_add(1); p < parts; p = next.fetch_add(1)) {
            std::exception_ptr thrown;
            if (!failed.load()) {
                try {
                    (*work)(p);
                } catch (...) {
                    thrown = std::current_exception();
                    failed = true;
                }
            }
            const std::lock_guard lock(mutex);
            if (thrown && !error)
                error = std::move(thrown);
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

void prepareWorkers(const std::function<void()>& prepare)
{
    if (onWorker)
        return;
    // Two at once would each hold some of the threads waiting for the others.
    static std::mutex preparing;
    const std::lock_guard lock(preparing);
    pool().onEachThread(prepare);
}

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
    try {
        for (std::size_t helper = 1; helper < parts; ++helper)
            pool().post([shares] { shares->take(); });
    } catch (const std::bad_alloc&) {
        // Fewer helpers: the caller takes the parts they would have taken.
    }
    shares->take();
    std::unique_lock lock(shares->mutex);
    shares->ended.wait(lock, [&] { return shares->done == parts; });
    // Taken out: the exception ends on this thread, whichever thread lets
    // go of the parts last.
    if (std::exception_ptr error = std::move(shares->error)) {
        lock.unlock();
        std::rethrow_exception(error);
    }
}

struct Aside::Done {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::exception_ptr error;

    void run(const std::function<void()>& job)
    {
        std::exception_ptr thrown;
        try {
            job();
        } catch (...) {
            thrown = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        error = std::move(thrown);
        finished = true;
        ended.notify_all();
    }
};

std::exception_ptr Aside::end() noexcept
{
    if (!done_)
        return {};
    const std::shared_ptr<Done> done = std::move(done_);
    std::unique_lock lock(done->mutex);
    done->ended.wait(lock, [&] { return done->finished; });
    return std::move(done->error);
}

void Aside::wait()
{
    if (const std::exception_ptr error = end())
        std::rethrow_exception(error);
}

Aside runAside(std::function<void()> job)
{
    Aside aside;
    aside.done_ = std::make_shared<Aside::Done>();
    if (onWorker) {
        aside.done_->run(job);
        return aside;
    }
    try {
        pool().post([done = aside.done_, job = std::move(job)] { done->run(job); });
    } catch (...) {
        // Not begun: nothing to wait for.
        aside.done_.reset();
        throw;
    }
    return aside;
}

}  // namespace core
