#include "storage/RegisterLock.h"

#include <sys/file.h>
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

}  // namespace

RegisterLock::~RegisterLock()
{
    if (held_)
        unlock(fd_);
}

FileStatus RegisterLock::beginRead()
{
    const std::lock_guard guard(mutex_);
    if (!failed_)
        return failed_;
    if (!held_ && !unlocked_) {
        const int error = bound_.lock(fd_, LOCK_SH);
        if (noLocks(error)) {
            unlocked_ = true;
        } else if (error != 0) {
            const FileStatus status = lockStatus(error);
            if (status.error() == FileError::InUse)
                failed_ = status;
            return status;
        } else {
            held_ = true;
            heldFor_.start();
        }
    }
    ++readers_;
    return {};
}

void RegisterLock::endRead(bool scanReadsOn)
{
    const std::lock_guard guard(mutex_);
    --readers_;
    if (!scanReadsOn || heldFor_.hasExpired(kScanHoldMs))
        letGo();
}

void RegisterLock::endScan()
{
    const std::lock_guard guard(mutex_);
    letGo();
}

void RegisterLock::letGo()
{
    if (readers_ == 0 && held_) {
        unlock(fd_);
        held_ = false;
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
    return lockStatus(bound_.lock(fd_, LOCK_EX));
}

void RegisterLock::endWrite()
{
    const std::lock_guard guard(mutex_);
    unlock(fd_);
}

}  // namespace storage
