#pragma once
// The outcome of an operation on a file of the program folder (record files and
// the files read or saved whole). Failures are values, never exceptions: a window
// turns any failure into its archive-access or export-failure message.
#include <QString>

#include <utility>

namespace storage {

enum class FileError {
    None,
    Missing,             // there is no file at the path
    OpenFailed,          // the file exists but cannot be opened for reading and writing, or cannot be created
    NotARegularFile,     // the path names a directory, a device, a FIFO, ...
    TooLarge,            // larger than any file of its kind can be
    NotOpen,             // the operation needs an open file
    PositionOutOfRange,  // position outside 1..count
    LayoutMismatch,      // the record's size is not the file's record size
    LockFailed,          // the lock could not be taken (its file cannot be opened, flock failed)
    InUse,               // another workstation held the lock for the whole wait (storage/LockWait.h)
    ReadFailed,
    WriteFailed,
    CloseFailed,
};

class FileStatus {
public:
    FileStatus() = default;
    FileStatus(FileError error, int systemError = 0) : error_(error), systemError_(systemError) {}

    bool ok() const { return error_ == FileError::None; }
    explicit operator bool() const { return ok(); }
    FileError error() const { return error_; }
    // errno of the failing system call, 0 when there was none.
    int systemError() const { return systemError_; }
    // A short English description for logs (never shown to the operator).
    QString describe() const;

private:
    FileError error_ = FileError::None;
    int systemError_ = 0;
};

// A value or the failure that prevented it.
template <typename T>
class FileResult {
public:
    FileResult(T value) : value_(std::move(value)) {}
    FileResult(FileStatus status) : status_(status) {}

    bool ok() const { return status_.ok(); }
    explicit operator bool() const { return ok(); }
    const FileStatus& status() const { return status_; }
    FileError error() const { return status_.error(); }
    // The value; meaningful only when ok().
    const T& value() const { return value_; }
    T& value() { return value_; }
    T valueOr(T fallback) const { return ok() ? value_ : fallback; }

private:
    T value_{};
    FileStatus status_;
};

}  // namespace storage
