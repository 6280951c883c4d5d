#pragma once
// How the program waits for a lock (flock) that another workstation holds: the
// register's lock while a record is read, appended or rewritten, the companion
// lock file of the settings file and of the password store while one is saved.
//
// Every action has one bounded wait. The lock is tried without blocking and
// tried again after a short pause until the bound has passed, so a holder that
// is hung, suspended or stopped (SIGSTOP) keeps nobody waiting longer: the
// action then stores (or shows) nothing and tells the operator that the file is
// in use by another workstation (FileError::InUse). An action that takes a lock
// many times (a register read block by block, on several threads) waits within
// one bound for all of them (LockWaitBound): a holder that never lets go costs
// it one wait, not one per block.
//
// Whoever shows the wait to the operator (the busy cursor of the platform
// layer) installs hooks that run when a wait begins and when it ends; they run
// only when the lock was not free at the first try, on the thread that waits
// (a part of a register read on a worker waits there), one wait at a time for
// each register opening.
#include <QDeadlineTimer>

#include <functional>
#include <optional>

namespace storage {

// The bound of every wait for a lock, in milliseconds.
inline constexpr int kLockWaitMs = 10000;

// The bound in force: kLockWaitMs, unless a test shortened it.
int lockWaitMs();

// Tests shorten the wait (a holder that never lets go then costs little); 0 or
// less restores kLockWaitMs. Not reachable from the command line or the environment.
void setLockWaitForTesting(int milliseconds);

struct LockWaitHooks {
    std::function<void()> started;  // the lock is held elsewhere: the wait begins
    std::function<void()> ended;    // the wait is over, lock taken or not
};

// Replaces the hooks (empty ones do nothing); the previous hooks are returned.
LockWaitHooks setLockWaitHooks(LockWaitHooks hooks);

// The one bounded wait of an action: the first lock that is not free starts
// it, every later lock of the action waits only for what is left of it, and
// once it has run out a lock is tried once and never waited for. Not shared
// among threads by itself: whoever uses it from several threads takes turns.
class LockWaitBound {
public:
    // Takes the flock `operation` (LOCK_SH or LOCK_EX) on `fd`, waiting
    // within the bound while another open file description holds a lock that
    // excludes it. 0 when taken; EWOULDBLOCK when it was still held when the
    // bound ran out; another errno when flock failed.
    int lock(int fd, int operation);

    // Whether the bound has run out.
    bool spent() const { return deadline_ && deadline_->hasExpired(); }

private:
    std::optional<QDeadlineTimer> deadline_;  // started by the first wait
};

// Takes an exclusive flock on `fd` within a bound of its own (LockWaitBound).
int lockExclusively(int fd);

// Gives back a lock taken by lockExclusively or a LockWaitBound.
void unlock(int fd);

}  // namespace storage
