#include "storage/WholeFile.h"

#include "storage/LockWait.h"
#include "storage/PosixIo.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <ctime>

namespace storage {

namespace {

// Closes a descriptor on leaving the scope unless it was handed over.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The fresh files of a save: "." + the saved file's name + "." + 13 base-36
// digits + ".tmp", beside the saved file. Only names of this form are ever
// taken for leftovers of an interrupted save (removeLeftoverFreshFiles).
constexpr int kFreshDigits = 13;  // 36^13 > 2^64: every 64-bit value fits
constexpr QLatin1StringView kFreshSuffix(".tmp");

QString freshFileName(const QString& fileName, quint64 random)
{
    return u'.' + fileName + u'.' + QString::number(random, 36).rightJustified(kFreshDigits, u'0') + kFreshSuffix;
}

bool isFreshFileName(QStringView name)
{
    const qsizetype digitsAt = name.size() - kFreshSuffix.size() - kFreshDigits;
    // "." + at least one character + "." + digits + suffix.
    if (digitsAt < 3 || !name.startsWith(u'.') || !name.endsWith(kFreshSuffix) || name[digitsAt - 1] != u'.')
        return false;
    return std::all_of(name.begin() + digitsAt, name.begin() + digitsAt + kFreshDigits,
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

// A fresh file beside `target`, created empty with the usual permissions
// (0666 less the umask); -1 with errno set when none can be created.
int createFreshFile(const QString& target, QByteArray& name)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath() + u'/';
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(folder + freshFileName(info.fileName(), QRandomGenerator::global()->generate64()));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// fsync, where the file system supports it.
int syncToDisk(int fd)
{
    if (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS)
        return 0;
    return errno;
}

}  // namespace

FileResult<QByteArray> readWholeFile(const QString& path, qint64 maxBytes, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO must not wait for a writer. O_NOFOLLOW: a
    // link is refused (ELOOP), whether it names a file or nothing.
    // A file missing at the open may be there a moment later (another
    // workstation saving it for the first time): open again before calling a
    // name that exists unreadable. Only a dangling link stays ENOENT.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == Links::Refused ? O_NOFOLLOW : 0);
    int opened = -1;
    for (int attempt = 0;; ++attempt) {
        opened = ::open(name.constData(), flags);
        if (opened >= 0)
            break;
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(name.constData(), &link) != 0)
            return FileStatus(FileError::Missing);
        if (error != ENOENT || S_ISLNK(link.st_mode) || attempt == 3)
            return FileStatus(FileError::OpenFailed, error);
    }
    const Descriptor fd(opened);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return FileStatus(FileError::ReadFailed, errno);
    if (!S_ISREG(info.st_mode))
        return FileStatus(FileError::NotARegularFile);
    if (info.st_size > maxBytes)
        return FileStatus(FileError::TooLarge);
    // Read to the end, which may differ from the size just seen (another
    // workstation writing), but never past the limit.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(info.st_size));
    qint64 got = 0;
    while (true) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                return FileStatus(FileError::TooLarge);
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes + 1, got + 64 * 1024)));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileStatus(FileError::ReadFailed, errno);
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(static_cast<qsizetype>(got));
    return bytes;
}

namespace {

// A write-only device over a fresh file's descriptor: every write goes whole
// through writeFully, the first failure's error kept.
class FreshFileDevice : public QIODevice {
public:
    explicit FreshFileDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int failure() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (error_ != 0 || !posix::writeFully(fd_, data, length, written_, error_))
            return -1;
        written_ += length;
        startWriteback();
        return length;
    }

private:
    // A large file goes to the disk while the rest is still being produced,
    // so the closing fsync waits only for the last stretch. A hint: where the
    // file system cannot take it, the fsync does all the work as before.
    void startWriteback()
    {
#ifdef __linux__
        constexpr qint64 kStretch = 32 * 1024 * 1024;
        if (written_ - startedTo_ < kStretch)
            return;
        ::sync_file_range(fd_, startedTo_, written_ - startedTo_, SYNC_FILE_RANGE_WRITE);
        startedTo_ = written_;
#endif
    }

    int fd_;
    qint64 written_ = 0;
    qint64 startedTo_ = 0;
    int error_ = 0;
};

// The steps of every save: a fresh file beside the target, filled by
// fill(fd, error) (false, with the error, when a write failed), forced to the
// disk and renamed over the target.
FileStatus saveThroughFreshFile(const QString& path, const std::function<bool(int fd, int& error)>& fill)
{
    const QByteArray targetName = QFile::encodeName(path);
    // lstat: a symbolic link is refused like anything else that is not a
    // regular file, so nothing is ever written into (or created at) the file a
    // link in the folder names. The rename below replaces a name, never
    // writes through one.
    struct stat existing {};
    const bool exists = ::lstat(targetName.constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return FileStatus(FileError::OpenFailed, errno);
    if (exists && !S_ISREG(existing.st_mode))
        return FileStatus(FileError::NotARegularFile);

    QByteArray freshName;
    Descriptor fresh(createFreshFile(path, freshName));
    if (fresh.get() < 0)
        return FileStatus(FileError::OpenFailed, errno);
    auto failed = [&](FileError kind, int error) {
        if (fresh.get() >= 0)
            ::close(fresh.release());
        ::unlink(freshName.constData());
        return FileStatus(kind, error);
    };
    if (exists)
        ::fchmod(fresh.get(), existing.st_mode & 07777);  // best effort, as a copy would
    int error = 0;
    if (!fill(fresh.get(), error))
        return failed(FileError::WriteFailed, error);
    if ((error = syncToDisk(fresh.get())) != 0)
        return failed(FileError::WriteFailed, error);
    // The descriptor is gone even when close reports an error (EINTR aside, the
    // data did not make it): never retry, and never keep such a file.
    if (::close(fresh.release()) != 0 && errno != EINTR)
        return failed(FileError::CloseFailed, errno);
    if (::rename(freshName.constData(), targetName.constData()) != 0)
        return failed(FileError::WriteFailed, errno);
    return {};
}

}  // namespace

FileStatus saveWholeFile(const QString& path, QByteArrayView bytes)
{
    return saveThroughFreshFile(
        path, [&](int fd, int& error) { return posix::writeFully(fd, bytes.data(), bytes.size(), 0, error); });
}

FileStatus saveWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // Streamed into the fresh file as it is produced: an export of a large
    // register is never held whole in memory.
    return saveThroughFreshFile(path, [&](int fd, int& error) {
        FreshFileDevice device(fd);
        const bool written = write(device);
        error = device.failure();
        return written && error == 0;
    });
}

bool writeAll(QIODevice& device, QByteArrayView bytes)
{
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

FileResult<int> openLockFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Read access is enough for flock; a lock file another user created may
    // refuse writing. O_NONBLOCK: a FIFO in its place must not hold us up.
    // O_NOFOLLOW: a link in its place is refused, and a dangling one never
    // creates the file it names.
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_RDONLY | kFlags);
    if (fd < 0)
        return FileStatus(FileError::LockFailed, errno);
    Descriptor held(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return FileStatus(FileError::LockFailed, errno);
    if (!S_ISREG(info.st_mode))
        return FileStatus(FileError::NotARegularFile);
    return held.release();
}

FileLock::FileLock(const QString& path)
{
    const FileResult<int> opened = openLockFile(path);
    if (!opened) {
        status_ = opened.status();
        return;
    }
    Descriptor held(opened.value());
    if (const int error = lockExclusively(held.get()); error != 0) {
        status_ = error == EWOULDBLOCK ? FileStatus(FileError::InUse) : FileStatus(FileError::LockFailed, error);
        return;
    }
    fd_ = held.release();
}

FileLock::~FileLock()
{
    if (fd_ >= 0) {
        unlock(fd_);
        ::close(fd_);
    }
}

int removeLeftoverFreshFiles(const QString& folder, qint64 olderThanSeconds)
{
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    DIR* entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return 0;
    }
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isFreshFileName(QFile::decodeName(entry->d_name)))
            continue;
        // The entry itself, never what a link names; only a regular file of
        // ours, untouched for long enough that no save can still be writing it.
        struct stat info {};
        if (::fstatat(dir, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (now - info.st_mtime <= olderThanSeconds)
            continue;
        if (::unlinkat(dir, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(entries);
    return removed;
}

}  // namespace storage
