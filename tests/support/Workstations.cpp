/*
 * Plays a second workstation holding an flock lock on a file, either through a second open file
 * description in this process or in a forked child. For a child, two close-on-exec pipes carry
 * single bytes. The child answers 'h' once it holds the lock, waits for a command byte or end of
 * file, unlocks, and answers 'u'. stop freezes the child with SIGSTOP so its lock stays held, and
 * the destructor then kills it rather than asking it to let go. LockWaits counts the storage
 * layer's lock-wait notices, chains to the hooks found before it, and restores them on
 * destruction.
 */
#include "support/Workstations.h"

#include "support/ThreadSanitizer.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

namespace testing_support {

namespace {

// One byte through a pipe, whatever signals come.
bool sendByte(int fd, char byte)
{
    // Only a write interrupted by a signal is retried; another error gives false.
    while (::write(fd, &byte, 1) != 1) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

char receiveByte(int fd)
{
    char byte = 0;
    ssize_t n = 0;
    // End of file or an error gives 0, which matches no message byte, so comparisons with 'h' or
    // 'u' fail.
    while ((n = ::read(fd, &byte, 1)) < 0 && errno == EINTR) {
    }
    return n == 1 ? byte : 0;
}

int openForLock(const char* name) { return ::open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0666); }

// Takes the lock on `name` (after claiming it through `claim`, when given);
// the descriptor holding it, or -1. Only async-signal-safe calls: a forked
// process runs it too.
int takeLock(const char* name, const char* claim, int operation)
{
    // The claim file is locked exclusively until the name is locked, so takers with the same claim
    // reach the name one at a time.
    int claimFd = -1;
    if (claim) {
        claimFd = openForLock(claim);
        if (claimFd < 0 || ::flock(claimFd, LOCK_EX) != 0)
            return -1;
    }
    const int fd = openForLock(name);
    // Without LOCK_NB this blocks until the lock can be had.
    const bool held = fd >= 0 && ::flock(fd, operation) == 0;
    if (claimFd >= 0)
        ::close(claimFd);
    if (!held && fd >= 0)
        ::close(fd);
    return held ? fd : -1;
}

// The second process: only async-signal-safe calls after the fork.
[[noreturn]] void holdInChild(const char* name, const char* claim, int operation, int commands, int answers)
{
    // Only its own descriptors: a copy of one of the test's would keep that
    // file's locks alive while this process is stopped.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != commands && fd != answers)
            ::close(fd);
    }
    const int fd = takeLock(name, claim, operation);
    // Without the lock the child exits with 2 and sends nothing. The parent has closed its write
    // end of answers, so its read sees end of file, and holding_ becomes false.
    if (fd < 0)
        ::_exit(2);
    sendByte(answers, 'h');
    // A command byte or the closing of commands by the parent's destructor both lead to the
    // unlock.
    receiveByte(commands);
    ::flock(fd, LOCK_UN);
    sendByte(answers, 'u');
    ::_exit(0);
}

}  // namespace

LockHolder::LockHolder(Kind kind, const QString& path, const QString& claim, Lock lock) : kind_(kind)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray claimName = QFile::encodeName(claim);
    // An empty claim means no claim file is locked.
    const char* claiming = claim.isEmpty() ? nullptr : claimName.constData();
    const int operation = lock == Lock::Shared ? LOCK_SH : LOCK_EX;
    // flock locks belong to the open file description, so this second open conflicts with the
    // program's own descriptors as another process would.
    if (kind == Kind::FileDescription) {
        fd_ = takeLock(name.constData(), claiming, operation);
        holding_ = fd_ >= 0;
        EXPECT_TRUE(holding_) << "cannot lock " << path.toStdString();
        return;
    }
    if (!childProcessAllowed("a second workstation as a process"))
        return;
    int commands[2];
    int answers[2];
    if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    // If fork fails, child_ is -1: holding_ stays false and the destructor skips waitpid.
    child_ = ::fork();
    if (child_ == 0)
        holdInChild(name.constData(), claiming, operation, commands[0], answers[1]);
    ::close(commands[0]);
    ::close(answers[1]);
    toChild_ = commands[1];
    fromChild_ = answers[0];
    holding_ = child_ > 0 && receiveByte(fromChild_) == 'h';
    EXPECT_TRUE(holding_) << "the second process could not lock " << path.toStdString();
}

void LockHolder::letGo()
{
    // A stopped child cannot answer, so nothing is asked of it.
    if (!holding_ || stopped_)
        return;
    // Cleared first, so a later call, including the destructor's, does nothing.
    holding_ = false;
    if (kind_ == Kind::FileDescription) {
        ::flock(fd_, LOCK_UN);
        return;
    }
    sendByte(toChild_, 'g');
    // On return the child has released the lock.
    EXPECT_EQ(receiveByte(fromChild_), 'u');
}

void LockHolder::stop()
{
    if (kind_ != Kind::Process || child_ <= 0 || stopped_)
        return;
    ::kill(child_, SIGSTOP);
    int status = 0;
    // WUNTRACED makes waitpid report the stop, so the child is surely stopped with its lock held.
    EXPECT_EQ(::waitpid(child_, &status, WUNTRACED), child_);
    EXPECT_TRUE(WIFSTOPPED(status));
    stopped_ = true;
}

LockHolder::~LockHolder()
{
    if (kind_ == Kind::FileDescription) {
        if (fd_ >= 0)
            ::close(fd_);
        return;
    }
    if (child_ > 0) {
        // A stopped child cannot read a command, so it is killed and its lock ends with it.
        // Otherwise it is asked to let go. Either way it is reaped.
        if (stopped_)
            ::kill(child_, SIGKILL);
        else
            letGo();
        ::waitpid(child_, nullptr, 0);
    }
    for (const int fd : {toChild_, fromChild_}) {
        if (fd >= 0)
            ::close(fd);
    }
}

LockWaits::LockWaits(std::function<void()> onStart, std::function<void()> onEnd)
    : onStart_(std::move(onStart)), onEnd_(std::move(onEnd))
{
    // Swapping in empty hooks returns the current ones. Nested LockWaits must therefore end in
    // reverse order, since each restores what it found.
    before_ = storage::setLockWaitHooks({});
    // Each notice counts first, then calls the earlier hook, then the test's own callback.
    storage::setLockWaitHooks({[this] {
                                   ++started_;
                                   if (before_.started)
                                       before_.started();
                                   if (onStart_)
                                       onStart_();
                               },
                               [this] {
                                   ++ended_;
                                   if (before_.ended)
                                       before_.ended();
                                   if (onEnd_)
                                       onEnd_();
                               }});
}

LockWaits::~LockWaits() { storage::setLockWaitHooks(before_); }

}  // namespace testing_support
