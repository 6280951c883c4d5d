#pragma once
// System-call helpers shared by the storage files: whole reads and writes that
// carry on after a signal or a short transfer, and flock.
#include <QtGlobal>

namespace storage::posix {

// pread until `length` bytes are in; false on an error (errno in `error`) or an
// early end of file (`error` 0).
bool readFully(int fd, char* out, qint64 length, qint64 offset, int& error);

// pwrite until `length` bytes are out; false on an error (errno in `error`).
bool writeFully(int fd, const char* data, qint64 length, qint64 offset, int& error);

// flock(fd, operation), repeated after a signal; 0 or the errno of the failure.
int lockFile(int fd, int operation);

}  // namespace storage::posix
