#include "storage/LockWait.h"

#include "storage/PosixIo.h"

#include <QThread>

#include <sys/file.h>
#include <algorithm>
#include <cerrno>
#include <utility>

namespace storage {

namespace {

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

}  // namespace

int lockWaitMs() { return testingWait() > 0 ? testingWait() : kLockWaitMs; }

void setLockWaitForTesting(int milliseconds) { testingWait() = std::max(0, milliseconds); }

LockWaitHooks setLockWaitHooks(LockWaitHooks replacement) { return std::exchange(hooks(), std::move(replacement)); }

int LockWaitBound::lock(int fd, int operation)
{
    int error = posix::lockFile(fd, operation | LOCK_NB);
    if (error != EWOULDBLOCK || spent())
        return error;
    if (!deadline_)
        deadline_ = QDeadlineTimer(lockWaitMs());
    const Waiting waiting;
    // Short pauses first (a save of the settings takes milliseconds, a record
    // a fraction of one), longer ones while the holder keeps it.
    unsigned long pause = 1;
    while (error == EWOULDBLOCK && !deadline_->hasExpired()) {
        QThread::msleep(std::min<unsigned long>(pause, std::max<qint64>(1, deadline_->remainingTime())));
        pause = std::min<unsigned long>(pause * 2, 20);
        error = posix::lockFile(fd, operation | LOCK_NB);
    }
    return error;
}

int lockExclusively(int fd)
{
    LockWaitBound bound;
    return bound.lock(fd, LOCK_EX);
}

void unlock(int fd) { posix::lockFile(fd, LOCK_UN); }

}  // namespace storage
