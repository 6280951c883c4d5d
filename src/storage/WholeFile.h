#pragma once
// The files the program reads or writes whole: the settings file, the password
// store, the logo, the spreadsheet exports, the PDFs and the RTF documents.
//
// Reading takes only a regular file of a size its kind can have: a FIFO, a device,
// a directory or an oversized file is refused at once, never waited on and never
// read without end. A file of the program folder is never read through a symbolic
// link (anyone who can write a shared folder could aim one at a private file of
// the operator's, which would then reach the printouts or the settings); only a
// file the user chose may be one.
//
// Saving is the one way the program replaces such a file: the new content goes
// into a fresh file beside the old one (hidden: "." + its name + "." + random
// digits + ".tmp"), every write is checked, the data are forced
// to the disk and that is checked too (a network share or a quota may report a
// failure only then), and only then the fresh file is renamed over the old one. On
// any failure the fresh file is removed and the old file stays whole; a failure is
// never reported as a success.
#include "storage/FileStatus.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace storage {

// Whether a read goes through a symbolic link at the path.
enum class Links {
    Refused,   // a file of the program folder: a link, dangling or not, is OpenFailed (ELOOP)
    Followed,  // a file the user chose in a file dialog
};

// The content of the regular file at `path`. Failures: Missing (nothing at the
// path), NotARegularFile, TooLarge (more than `maxBytes`), OpenFailed (no
// permission, a link where links are refused, a dangling link), ReadFailed.
FileResult<QByteArray> readWholeFile(const QString& path, qint64 maxBytes, Links links = Links::Refused);

// Replaces the file at `path` with `bytes`, as above. A path that names
// anything but a regular file is refused (NotARegularFile) and left as it is; a
// symbolic link among them: nothing is written into, or created at, the file it
// names (anyone who can write a shared folder could aim it anywhere). A
// read-only file in a writable folder is replaced: the folder's permissions
// guard the files in it.
FileStatus saveWholeFile(const QString& path, QByteArrayView bytes);

// The same, with the content produced by `write` into a device that writes it
// straight into the fresh file (every write checked; a large export is never
// held whole in memory); when `write` returns false (a write failed) nothing
// is saved (WriteFailed).
FileStatus saveWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes `bytes` to the device; false unless every byte went through.
bool writeAll(QIODevice& device, QByteArrayView bytes);

// Opens the companion lock file at `path`, for flock only: created empty when
// missing, read-write where that is allowed, else read-only. Refused when it is
// a symbolic link (LockFailed, ELOOP) or not a regular file (NotARegularFile).
// The descriptor, which the caller closes.
FileResult<int> openLockFile(const QString& path);

// An exclusive lock (flock) held on the file at `path` for the life of the
// object, so that processes on one machine or on the workstations sharing a
// network folder take turns. The file is created empty when missing and never
// replaced or removed, so the lock survives the renames saveWholeFile makes:
// lock a companion file, never the file being replaced. Waits for another
// holder within the bound of storage/LockWait.h; then (InUse), or when the
// file cannot be opened or is a symbolic link (LockFailed), or is not a
// regular file (NotARegularFile), status() tells the failure.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return fd_ >= 0; }
    const FileStatus& status() const { return status_; }

private:
    int fd_ = -1;
    FileStatus status_;
};

// Removes from `folder` the fresh files that saves interrupted half-way (the
// program killed, the machine stopped) left behind: only names of the form a
// save gives them, only regular files (a link is never followed, nor removed),
// only those not modified for more than `olderThanSeconds` (a save of another
// workstation in progress writes its file all along). The number removed.
int removeLeftoverFreshFiles(const QString& folder, qint64 olderThanSeconds = 24 * 60 * 60);

}  // namespace storage
