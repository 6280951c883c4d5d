#pragma once
// How the program waits for a lock (flock) that another workstation holds: the
// register's lock while a record is read, appended or rewritten, the companion
// lock file of the settings file and of the password store while one is saved.
//
// Every action has one bounded wait. The lock is tried without blocking and
// tried again after a short pause, so a holder that is hung, suspended or
// stopped (SIGSTOP) keeps nobody waiting longer than the bound: the action then
// stores (or shows) nothing and tells the operator that the file is in use by
// another workstation (FileError::InUse). An action that takes a lock many
// times (a register read block by block, on several threads) counts the time
// it has waited in all (LockWaitBound): it is refused only once the sum of its
// waits reaches the bound, so a holder that never lets go costs it one wait,
// not one per block, and an action that lasts longer than the bound is never
// refused for the moments it waited now and then.
//
// Whoever shows the wait to the operator (the busy cursor of the platform
// layer) installs hooks that run when a wait begins and when it ends; they run
// only when the lock was not free at the first try, on the thread that waits
// (a part of a register read on a worker waits there), one wait at a time for
// each register opening.
#include <QtGlobal>

#include <functional>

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

// The one bounded wait of an action: the time every wait of the action has
// lasted is added up, each wait lasts at most what is left of the bound, and
// once the sum has reached it a lock is tried once and never waited for. Not
// shared among threads by itself: whoever uses it from several threads takes
// turns.
class LockWaitBound {
public:
    // The longest pause between two tries, in milliseconds: the first pauses
    // are short (a record is written in tens of microseconds, a setting in a
    // few milliseconds), longer ones follow while the holder keeps the lock.
    static constexpr unsigned long kLongestPauseMs = 20;

    // Takes the flock `operation` (LOCK_SH or LOCK_EX) on `fd`, waiting
    // within the bound while another open file description holds a lock that
    // excludes it. 0 when taken; EWOULDBLOCK when it was still held when the
    // bound ran out; another errno when flock failed.
    int lock(int fd, int operation);

    // The same wait for a lock taken in steps of its own: `attempt` returns 0
    // when it got what it waits for, EWOULDBLOCK while it must wait, another
    // errno when it failed. It is called again after pauses of at most
    // `longestPauseMs` while it gives EWOULDBLOCK and the bound is not spent.
    int wait(const std::function<int()>& attempt, unsigned long longestPauseMs = kLongestPauseMs);

    // Whether the action has waited the whole bound.
    bool spent() const;

private:
    qint64 waitedNs_ = 0;  // the sum of the action's waits
};

// Takes an exclusive flock on `fd` within a bound of its own (LockWaitBound).
int lockExclusively(int fd);

// Gives back a lock taken by lockExclusively or a LockWaitBound.
void unlock(int fd);

}  // namespace storage
