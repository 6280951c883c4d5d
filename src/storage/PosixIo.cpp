#include "storage/PosixIo.h"

#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

namespace storage::posix {

namespace {

// Repeats `step` (a pread or pwrite of what is left at its offset) until
// `length` bytes are through; a step of 0 bytes is an early end (error 0).
template <typename Step>
bool transferFully(qint64 length, int& error, Step step)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = step(done, static_cast<size_t>(length - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (n == 0) {
            error = 0;
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

bool readFully(int fd, char* out, qint64 length, qint64 offset, int& error)
{
    return transferFully(length, error, [&](qint64 done, size_t left) {
        return ::pread(fd, out + done, left, static_cast<off_t>(offset + done));
    });
}

bool writeFully(int fd, const char* data, qint64 length, qint64 offset, int& error)
{
    return transferFully(length, error, [&](qint64 done, size_t left) {
        return ::pwrite(fd, data + done, left, static_cast<off_t>(offset + done));
    });
}

int lockFile(int fd, int operation)
{
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

}  // namespace storage::posix
