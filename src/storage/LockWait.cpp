/*
 * Implements the bounded lock wait: a test override of the bound, replaceable hooks around each
 * wait, and LockWaitBound. LockWaitBound tries an attempt without blocking and then retries after
 * doubling pauses until the attempt succeeds, fails in another way, or the action's total wait
 * reaches the bound. lockExclusively gives a single lock a fresh bound of its own.
 */
#include "storage/LockWait.h"

#include "storage/PosixIo.h"

#include <QElapsedTimer>
#include <QThread>

#include <sys/file.h>
#include <algorithm>
#include <cerrno>
#include <utility>

namespace storage {

namespace {

// Held in function-local statics, so the values are set up on first use.
int& testingWait()
{
    static int milliseconds = 0;
    return milliseconds;
}

LockWaitHooks& hooks()
{
    static LockWaitHooks installed;
    return installed;
}

// Runs the hooks around a wait that has begun.
class Waiting {
public:
    // started runs when a Waiting is created and ended when it is destroyed, so ended runs on
    // every way out of wait.
    Waiting()
    {
        if (hooks().started)
            hooks().started();
    }
    ~Waiting()
    {
        if (hooks().ended)
            hooks().ended();
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

constexpr qint64 kNsPerMs = 1000 * 1000;

}  // namespace

int lockWaitMs() { return testingWait() > 0 ? testingWait() : kLockWaitMs; }

void setLockWaitForTesting(int milliseconds) { testingWait() = std::max(0, milliseconds); }

LockWaitHooks setLockWaitHooks(LockWaitHooks replacement) { return std::exchange(hooks(), std::move(replacement)); }

bool LockWaitBound::spent() const { return waitedNs_ >= qint64(lockWaitMs()) * kNsPerMs; }

int LockWaitBound::lock(int fd, int operation)
{
    return wait([fd, operation] { return posix::lockFile(fd, operation | LOCK_NB); });
}

int LockWaitBound::wait(const std::function<int()>& attempt, unsigned long longestPauseMs)
{
    int error = attempt();
    // A lock that is free at the first try, any other error, or a spent bound returns at once,
    // with no hooks and no pause.
    if (error != EWOULDBLOCK || spent())
        return error;
    const Waiting waiting;
    const qint64 leftNs = qint64(lockWaitMs()) * kNsPerMs - waitedNs_;
    QElapsedTimer clock;
    clock.start();
    // A record is written in tens of microseconds: the first pauses are as
    // short, so an action that meets many saves waits little for each.
    qint64 pauseUs = 50;
    const qint64 longestUs = qint64(std::max(1UL, longestPauseMs)) * 1000;
    while (error == EWOULDBLOCK) {
        const qint64 remainingNs = leftNs - clock.nsecsElapsed();
        if (remainingNs <= 0)
            break;
        // Pauses grow 50, 100, 200 microseconds and so on, up to longestPauseMs (20 ms by
        // default), and are never longer than what is left of the bound.
        QThread::usleep(std::min(pauseUs, std::max<qint64>(1, remainingNs / 1000)));
        pauseUs = std::min(pauseUs * 2, longestUs);
        error = attempt();
    }
    // Only the time after a failed first try is added to the action's total.
    waitedNs_ += clock.nsecsElapsed();
    return error;
}

int lockExclusively(int fd)
{
    LockWaitBound bound;
    return bound.lock(fd, LOCK_EX);
}

void unlock(int fd) { posix::lockFile(fd, LOCK_UN); }

}  // namespace storage
