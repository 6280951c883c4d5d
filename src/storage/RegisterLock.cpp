#include "storage/RegisterLock.h"

#include "storage/PosixIo.h"
#include "storage/WholeFile.h"

#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

namespace storage {

namespace {

FileStatus lockStatus(int error)
{
    if (error == 0)
        return {};
    return error == EWOULDBLOCK ? FileStatus(FileError::InUse) : FileStatus(FileError::LockFailed, error);
}

// flock is not there at all, as opposed to held or failing.
bool noLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL; }

// A write and a read of one opening at once.
FileStatus readingAndWriting() { return FileStatus(FileError::LockFailed, EDEADLK); }

// A save that waits polls often: the readers give the lock up within a block.
constexpr unsigned long kSavePauseMs = 2;

}  // namespace

RegisterLock::RegisterLock(int fd, const QString& path) : fd_(fd), claimPath_(claimPath(path)) {}

RegisterLock::~RegisterLock()
{
    if (held_ || writing_)
        unlock(fd_);
    if (claimFd_ >= 0)
        ::close(claimFd_);
}

QString RegisterLock::claimPath(const QString& registerPath) { return registerPath + QStringLiteral(".lock"); }

FileStatus RegisterLock::openClaim()
{
    if (claimOpened_)
        return claimRefused_;
    claimOpened_ = true;
    const FileResult<int> opened = openLockFile(claimPath_);
    if (opened) {
        claimFd_ = opened.value();
    } else if (opened.error() == FileError::NotARegularFile || opened.status().systemError() == ELOOP) {
        claimRefused_ = opened.status();
    }
    // Otherwise the folder refuses the new file: no claims, for this opening.
    return claimRefused_;
}

bool RegisterLock::saveClaims()
{
    if (claimFd_ < 0 || passingClaims_)
        return false;
    const int error = posix::lockFile(claimFd_, LOCK_SH | LOCK_NB);
    if (error == 0)
        unlock(claimFd_);
    return error == EWOULDBLOCK;
}

bool RegisterLock::yieldingToSave()
{
    if (!yielding_ && claimFd_ >= 0 && looked_.hasExpired(kScanHoldMs)) {
        if (saveClaims())
            yielding_ = true;
        else
            looked_.start();
    }
    return yielding_;
}

int RegisterLock::takeShared()
{
    // How long the claim in the way has been there without a break.
    QElapsedTimer claimed;
    return bound_.wait([this, &claimed] {
        if (saveClaims()) {
            if (!claimed.isValid())
                claimed.start();
            if (!claimed.hasExpired(kStaleClaimMs))
                return EWOULDBLOCK;
            // No live save keeps a claim so long: its holder is stopped.
            passingClaims_ = true;
        } else {
            claimed.invalidate();
        }
        return posix::lockFile(fd_, LOCK_SH | LOCK_NB);
    });
}

int RegisterLock::takeExclusive()
{
    bool claiming = false;
    QElapsedTimer claimedFor;
    QElapsedTimer letThrough;  // since the claim was last dropped
    const auto dropClaim = [&] {
        if (claiming) {
            unlock(claimFd_);
            claiming = false;
            letThrough.start();
        }
    };
    const int error = bound_.wait(
        [&] {
            const int error = posix::lockFile(fd_, LOCK_EX | LOCK_NB);
            if (error != EWOULDBLOCK || claimFd_ < 0)
                return error;
            if (claiming && claimedFor.hasExpired(kClaimMs)) {
                dropClaim();
            } else if (!claiming && (!letThrough.isValid() || letThrough.hasExpired(kLetThroughMs)) &&
                       posix::lockFile(claimFd_, LOCK_EX | LOCK_NB) == 0) {
                // Another save's claim may be there first: this one waits beside it.
                claiming = true;
                claimedFor.start();
            }
            return EWOULDBLOCK;
        },
        kSavePauseMs);
    dropClaim();
    return error;
}

FileStatus RegisterLock::beginRead()
{
    std::unique_lock guard(mutex_);
    if (!failed_)
        return failed_;
    if (writing_)
        return readingAndWriting();
    if (held_ && yieldingToSave()) {
        // The reads under way end their block, the last one lets go.
        letGo();
        released_.wait(guard, [this] { return !held_ || !yielding_; });
    }
    if (!held_ && !unlocked_) {
        if (const FileStatus refused = openClaim(); !refused)
            return refused;
        const int error = takeShared();
        if (noLocks(error)) {
            unlocked_ = true;
        } else if (error != 0) {
            const FileStatus status = lockStatus(error);
            if (status.error() == FileError::InUse)
                failed_ = status;
            return status;
        } else {
            held_ = true;
            yielding_ = false;
            looked_.start();
        }
    }
    ++readers_;
    return {};
}

void RegisterLock::endRead(bool scanReadsOn)
{
    const std::lock_guard guard(mutex_);
    --readers_;
    // Without a companion file no claim is seen: a scan lets go between
    // blocks once it has kept the lock kScanHoldMs, so a save can find a gap.
    if (!scanReadsOn || yieldingToSave() || (claimFd_ < 0 && looked_.hasExpired(kScanHoldMs)))
        letGo();
}

void RegisterLock::beginScan()
{
    const std::lock_guard guard(mutex_);
    ++scans_;
}

void RegisterLock::endScan()
{
    const std::lock_guard guard(mutex_);
    --scans_;
    letGo();
}

void RegisterLock::letGo()
{
    if (readers_ == 0 && held_) {
        unlock(fd_);
        held_ = false;
        released_.notify_all();
    }
}

FileStatus RegisterLock::readable()
{
    if (const FileStatus status = beginRead(); !status)
        return status;
    endRead();
    return {};
}

FileStatus RegisterLock::beginWrite()
{
    const std::lock_guard guard(mutex_);
    if (readers_ > 0 || scans_ > 0 || held_ || writing_)
        return readingAndWriting();
    if (const FileStatus refused = openClaim(); !refused)
        return refused;
    const int error = takeExclusive();
    writing_ = error == 0;
    return lockStatus(error);
}

void RegisterLock::endWrite()
{
    const std::lock_guard guard(mutex_);
    unlock(fd_);
    writing_ = false;
}

}  // namespace storage
