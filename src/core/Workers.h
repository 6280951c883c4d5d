#pragma once
// The threads that share the long jobs of an opening (a register read by
// parts, a long list sorted or measured, a spreadsheet written while the next
// block is made). They are made once and then wait for work: making threads
// costs more, each time, than a whole part of some of these jobs, and a
// waiting thread holds only its stack. The program starts them while it waits
// for the user after start (prepareWorkers); otherwise the first job does.
//
//   core::shareWork(parts, [&](std::size_t p) { ... part p ... });
//   core::Aside writing = core::runAside([&] { ... });  ...  writing.wait();
//
// Work may throw (a buffer that cannot grow throws std::bad_alloc): the first
// exception of a job is kept, no further part of it is begun, and once no part
// of it runs any more it is thrown again on the thread that waits for the job.
// The workers go on serving other jobs.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace core {

// The most threads a job is shared among: the calling thread and up to
// kMostShares - 1 workers.
inline constexpr std::size_t kMostShares = 8;

// The parts work can usefully be shared among on this machine (1 to kMostShares).
std::size_t workShares();

// Makes the worker threads now, if they are not made yet.
void startWorkers();

// Makes the worker threads (startWorkers) and runs prepare() once on each of
// them, returning when every one has: for what a thread keeps of its own from
// job to job (the memory a scan reads into), made while the program waits
// instead of by its first job. A worker busy with a job aside takes its turn
// when the job ends. What prepare() throws is dropped: that thread's first job
// makes what it needs, as without preparing. Called on a worker, it does
// nothing.
void prepareWorkers(const std::function<void()>& prepare);

// Runs work(p) for every p from 0 to parts - 1 and returns once every part
// has ended: part 0 on the calling thread, the others on the workers. Called
// on a worker (work shared within shared work), every part runs in turn on
// that thread. When a part throws, the parts not yet begun are left out and
// the first exception is thrown here once the parts already running have
// ended: nothing still uses the caller's data by then.
void shareWork(std::size_t parts, const std::function<void(std::size_t)>& work);

// A job running on a worker (runAside). wait() returns once it has ended and
// throws what the job threw. A handle destroyed or assigned to also waits for
// its job, but drops what it threw (a destructor must not throw, and a caller
// leaving without waiting is already leaving by an exception of its own, or
// does not need the outcome): wait() first where the outcome counts.
class Aside {
public:
    Aside() = default;
    ~Aside() { end(); }
    Aside(Aside&&) noexcept = default;
    Aside& operator=(Aside&& other) noexcept
    {
        end();
        done_ = std::move(other.done_);
        return *this;
    }
    bool running() const { return done_ != nullptr; }
    void wait();

private:
    friend Aside runAside(std::function<void()> job);
    struct Done;
    // Waits for the job; what it threw, if anything.
    std::exception_ptr end() noexcept;

    std::shared_ptr<Done> done_;
};

// Runs `job` on a worker while the caller goes on (called on a worker, at
// once on that thread; what it throws is then thrown by wait()).
Aside runAside(std::function<void()> job);

}  // namespace core
