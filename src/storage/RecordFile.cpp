#include "storage/RecordFile.h"

#include "storage/PosixIo.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace storage {

namespace {

// The least bytes of a part of a shared scan set by a test (0: kSharedPartBytes).
qint64 scanPartBytesForTesting = 0;
int scanPartThrowing = -1;

using posix::readFully;
using posix::writeFully;

}  // namespace

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), layout_(other.layout_),
      lock_(std::move(other.lock_))
{}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        layout_ = other.layout_;
        lock_ = std::move(other.lock_);
    }
    return *this;
}

FileStatus RecordFile::ApriArchivio(const QString& path, Layout layout)
{
    close();
    if (!layout.isValid())
        return FileStatus(FileError::LayoutMismatch);
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW: a symbolic link in the folder (which anyone who can write the
    // shared folder may put there) is refused, never written through.
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    int fd = ::open(name.constData(), kFlags);
    if (fd < 0 && errno == ENOENT) {
        // Create it empty; O_EXCL so that a file another workstation has just created
        // is opened, never truncated (and a dangling link never creates its target).
        fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST)
            fd = ::open(name.constData(), kFlags);
    }
    if (fd < 0)
        return FileStatus(FileError::OpenFailed, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return FileStatus(FileError::OpenFailed, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileStatus(FileError::NotARegularFile);
    }
    fd_ = fd;
    path_ = path;
    layout_ = layout;
    lock_ = std::make_unique<RegisterLock>(fd, path);
    return {};
}

FileResult<qint64> RecordFile::count() const
{
    if (!isOpen())
        return FileStatus(FileError::NotOpen);
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return FileStatus(FileError::ReadFailed, errno);
    return static_cast<qint64>(info.st_size) / recordSize();
}

FileStatus RecordFile::checkRecord(const Record& record) const
{
    if (!isOpen())
        return FileStatus(FileError::NotOpen);
    if (record.size() != recordSize())
        return FileStatus(FileError::LayoutMismatch);
    return {};
}

FileStatus RecordFile::read(qint64 position, Record& record) const
{
    if (const FileStatus status = checkRecord(record); !status)
        return status;
    const FileResult<qint64> total = count();
    if (!total)
        return total.status();
    if (position < 1 || position > total.value())
        return FileStatus(FileError::PositionOutOfRange);
    QByteArray buffer(recordSize(), Qt::Uninitialized);
    int error = 0;
    {
        const RegisterLock::Held reading(*lock_, RegisterLock::Use::Read);
        if (!reading.status())
            return reading.status();
        if (!readFully(fd_, buffer.data(), recordSize(), (position - 1) * recordSize(), error))
            return FileStatus(FileError::ReadFailed, error);
    }
    record.setBytes(buffer.constData(), buffer.size());
    return {};
}

FileStatus RecordFile::readBlock(qint64 firstPosition, qint64 maxRecords, QByteArray& buffer, qint64& recordsRead) const
{
    recordsRead = 0;
    if (!isOpen())
        return FileStatus(FileError::NotOpen);
    const FileResult<qint64> total = count();
    if (!total)
        return total.status();
    if (firstPosition < 1 || firstPosition > total.value() + 1 || maxRecords < 0)
        return FileStatus(FileError::PositionOutOfRange);
    const qint64 n = std::min(maxRecords, total.value() - firstPosition + 1);
    const qint64 bytes = n * recordSize();
    if (buffer.size() != bytes)
        buffer.resize(bytes);
    if (n > 0) {
        const RegisterLock::Held reading(*lock_, RegisterLock::Use::Read);
        if (!reading.status())
            return reading.status();
        int error = 0;
        if (!readFully(fd_, buffer.data(), bytes, (firstPosition - 1) * recordSize(), error))
            return FileStatus(FileError::ReadFailed, error);
    }
    recordsRead = n;
    return {};
}

int RecordFile::partsOf(qint64 records) const
{
    const qint64 bytes = records * recordSize();
    const qint64 partBytes = scanPartBytesForTesting > 0 ? scanPartBytesForTesting : kSharedPartBytes;
    const auto threads = scanPartBytesForTesting > 0 ? qint64(kMostParts) : static_cast<qint64>(core::workShares());
    return static_cast<int>(std::clamp<qint64>(bytes / partBytes, 1, std::min<qint64>(kMostParts, threads)));
}

void setScanPartBytesForTesting(qint64 bytes) { scanPartBytesForTesting = bytes; }

void setScanPartThrowingForTesting(int part) { scanPartThrowing = part; }

int scanPartThrowingForTesting() { return scanPartThrowing; }

void RecordFile::readingInOrder() const
{
#ifdef POSIX_FADV_SEQUENTIAL
    // A hint: where the system cannot take it, reading goes on as before.
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

FileStatus RecordFile::rewrite(qint64 position, const Record& record)
{
    if (const FileStatus status = checkRecord(record); !status)
        return status;
    const FileResult<qint64> total = count();
    if (!total)
        return total.status();
    if (position < 1 || position > total.value())
        return FileStatus(FileError::PositionOutOfRange);
    const RegisterLock::Held lock(*lock_, RegisterLock::Use::Write);
    if (const FileStatus locked = lock.status(); !locked)
        return locked;
    int error = 0;
    if (!writeFully(fd_, record.data(), recordSize(), (position - 1) * recordSize(), error))
        return FileStatus(FileError::WriteFailed, error);
    return {};
}

FileResult<qint64> RecordFile::append(const Record& record)
{
    if (const FileStatus status = checkRecord(record); !status)
        return status;
    const RegisterLock::Held lock(*lock_, RegisterLock::Use::Write);
    if (const FileStatus locked = lock.status(); !locked)
        return locked;
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return FileStatus(FileError::ReadFailed, errno);
    // The new record goes right after the last whole record. Bytes of an
    // incomplete record left there by an interrupted write are no record: the
    // new one takes their place, so a damaged file heals with its next record.
    const qint64 count = info.st_size / recordSize();
    const qint64 start = count * recordSize();
    int error = 0;
    if (!writeFully(fd_, record.data(), recordSize(), start, error)) {
        // Take back whatever part of the record reached the file.
        while (::ftruncate(fd_, static_cast<off_t>(std::max<qint64>(start, info.st_size))) != 0 && errno == EINTR) {
        }
        return FileStatus(FileError::WriteFailed, error);
    }
    return count + 1;
}

FileStatus RecordFile::close()
{
    if (!isOpen())
        return {};
    const int fd = std::exchange(fd_, -1);
    lock_.reset();
    // The descriptor is released even when close reports an error; never retry.
    if (::close(fd) != 0 && errno != EINTR)
        return FileStatus(FileError::CloseFailed, errno);
    return {};
}

}  // namespace storage
