/*
 * Provides a temporary program folder whose writes can be made to fail on demand. The constructor
 * saves the current program folder and then tries to mount a 2 MB tmpfs over the temporary
 * directory before pointing the program folder there. fill() either fills that tmpfs or drops the
 * file-size limit to zero, then proves the fault with a probe write. free() undoes whichever fault
 * was made, and the destructor frees, unmounts and restores the saved folder.
 */
#include "support/FullDisk.h"

#include "storage/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace testing_support {

namespace {

// True when writing one byte into a new file at `path` fails.
bool writeFails(const QString& path)
{
    // A failed open already counts as a failed write. O_TRUNC makes a leftover probe behave like a
    // new file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return true;
    const bool failed = ::write(fd, "x", 1) != 1;
    ::close(fd);
    ::unlink(QFile::encodeName(path).constData());
    return failed;
}

}  // namespace

FullDisk::FullDisk()
{
    const QByteArray path = QFile::encodeName(dir_.path());
    previousFolder_ = storage::CartellaProgramma();
    // When the mount is refused, typically because the process lacks the privilege, mounted_ stays
    // false and fill() uses the file-size limit instead.
    mounted_ = ::mount("corvesta-test", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m,mode=0700") == 0;
    storage::setProgramFolderForTesting(dir_.path());
}

FullDisk::~FullDisk()
{
    free();
    // MNT_DETACH unmounts even if files are still open. This runs before the QTemporaryDir member
    // removes the directory.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    storage::setProgramFolderForTesting(previousFolder_);
}

void FullDisk::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << name.toStdString();
}

QByteArray FullDisk::readFile(const QString& name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList FullDisk::files() const
{
    QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The filler is an internal file, so it is left out of the listing.
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

bool FullDisk::fill()
{
    if (mounted_) {
        // Every free block, then every free byte of the last one.
        const int fd = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        // Whole blocks are written until one write returns 0 or fails. Single bytes then take
        // whatever is left of the last partial block.
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, "f", 1) == 1) {
        }
        ::close(fd);
    } else if (!limited_) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // With SIGXFSZ ignored, going over the limit makes the write fail with EFBIG instead of
        // killing the test process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit stays, so previous_ can be put back.
        rlimit none = previous_;
        none.rlim_cur = 0;
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
            std::signal(SIGXFSZ, previousHandler_);
            return false;
        }
        // The flag stops a second fill() from overwriting the saved previous_ with the zero limit.
        limited_ = true;
    }
    // Success means the probe write really failed, not merely that the setup steps returned
    // without error.
    return writeFails(file(QStringLiteral(".probe")));
}

void FullDisk::free()
{
    if (mounted_)
        QFile::remove(filler());
    if (limited_) {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
        limited_ = false;
    }
}

}  // namespace testing_support
