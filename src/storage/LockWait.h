#pragma once
// How the program waits for a lock (flock) that another workstation holds: the
// register's lock while a record is appended or rewritten, the companion lock
// file of the settings file and of the password store while one is saved.
//
// Every wait has the same bound. The lock is tried without blocking and tried
// again after a short pause until the bound has passed, so a holder that is
// hung, suspended or stopped (SIGSTOP) keeps nobody waiting longer: the action
// then stores nothing and tells the operator that the file is in use by another
// workstation (FileError::InUse).
//
// Whoever shows the wait to the operator (the busy cursor of the platform
// layer) installs hooks that run when a wait begins and when it ends; they run
// only when the lock was not free at the first try.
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

// Takes an exclusive flock on `fd`, waiting at most lockWaitMs() while another
// open file description holds it. 0 when taken; EWOULDBLOCK when it was still
// held when the wait ended; another errno when flock failed.
int lockExclusively(int fd);

// Gives back a lock taken by lockExclusively.
void unlock(int fd);

}  // namespace storage
