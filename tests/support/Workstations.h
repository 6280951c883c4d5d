#pragma once
// Another workstation sharing the program folder, for the tests of the locks:
// it holds the flock of a file as a second open file description in this
// process or as a second process, and lets go when told, or never (a process
// can be stopped with SIGSTOP, as a hung or suspended workstation).
//
// Nothing here sleeps for a fixed time: the holder says through a pipe that it
// holds the lock and that it has let go, and a test lets it go at the moment
// the program begins to wait (LockWaits).
#include "storage/LockWait.h"

#include <QString>

#include <sys/types.h>
#include <atomic>
#include <functional>

namespace testing_support {

class LockHolder {
public:
    enum class Kind { FileDescription, Process };

    enum class Lock { Exclusive, Shared };

    // Takes an exclusive flock on the file at `path` (created empty when
    // missing, as the program creates its lock files) and returns once it is
    // held. With a `claim` (a register's companion file,
    // storage::RegisterLock::claimPath), it first claims the register there,
    // as a save does while it waits, and drops the claim once it holds the
    // lock. A shared lock is what a reader holds.
    LockHolder(Kind kind, const QString& path, const QString& claim = {}, Lock lock = Lock::Exclusive);
    // Lets go; a stopped process is ended.
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holding() const { return holding_; }
    // Lets go of the lock; returns once it is free. Nothing once it has let go.
    void letGo();
    // A workstation that never lets go: the process is stopped (SIGSTOP) and
    // stays so until the end of the object; an open file description simply
    // keeps the lock.
    void stop();

    static const char* name(Kind kind) { return kind == Kind::Process ? "process" : "open file description"; }

private:
    Kind kind_;
    bool holding_ = false;
    bool stopped_ = false;
    int fd_ = -1;         // the open file description holding the lock
    pid_t child_ = -1;    // the process holding the lock
    int toChild_ = -1;    // "let go"
    int fromChild_ = -1;  // "holding", then "let go"
};

// While it lives, `onStart` runs each time the program begins to wait for a
// lock and `onEnd` each time such a wait is over (after the hooks installed
// before, the busy cursor among them), on the thread that waits (a part of a
// shared scan may wait on a worker); the waits are counted. The hooks before
// are put back at the end.
class LockWaits {
public:
    explicit LockWaits(std::function<void()> onStart = {}, std::function<void()> onEnd = {});
    ~LockWaits();
    LockWaits(const LockWaits&) = delete;
    LockWaits& operator=(const LockWaits&) = delete;

    int started() const { return started_; }
    int ended() const { return ended_; }

private:
    storage::LockWaitHooks before_;
    std::function<void()> onStart_;
    std::function<void()> onEnd_;
    std::atomic<int> started_ = 0;
    std::atomic<int> ended_ = 0;
};

// Shortens every wait for a lock while it lives, so a holder that never lets
// go costs little.
class ShortLockWait {
public:
    explicit ShortLockWait(int milliseconds = 200) { storage::setLockWaitForTesting(milliseconds); }
    ~ShortLockWait() { storage::setLockWaitForTesting(0); }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;
};

}  // namespace testing_support
