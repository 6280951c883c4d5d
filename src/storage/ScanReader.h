#pragma once
// The blocks of a scan of a run of records, in file order, read on the calling
// thread into memory of its own (present before the first read), each under
// the register's lock for reading (storage/RegisterLock.h), which the scan
// keeps from block to block while no save waits and gives back at its end.
//
//   storage::ScanReader reader(fd, lock, recordSize, first, total, perBlock);
//   for (auto block = reader.next(); block.records > 0; block = reader.next()) ...
//   if (!reader.status()) ...   // a block could not be read: the scan ends there
//
// Each thread keeps the memory of its blocks between scans (one block, of
// small pages): the same threads read every large register by parts, and
// memory taken afresh costs more on some machines than reading the block. The
// program readies it on every thread while it waits after start
// (prepareKeptBlock).
//
// (Reading ahead on threads of their own was tried: the consumer then reads
// every block from another processor's cache, and a plain scan went from 0.7
// to 0.4 of a plain read. Large registers are read by parts instead:
// RecordFile::forEachShared.)
#include "core/LargeMemory.h"
#include "storage/FileStatus.h"
#include "storage/RegisterLock.h"

#include <QtGlobal>

#include <cstddef>

namespace storage {

// Readies the calling thread's kept block for blocks of up to `bytes` (at most
// the size a thread keeps): its memory taken now and read into once, as a scan
// reads into it (on some virtual machines the system's first write into each
// page of fresh memory costs many times what copying the page does). Nothing
// while a scan runs on this thread. std::bad_alloc when the memory cannot be
// had.
void prepareKeptBlock(std::size_t bytes);

class ScanReader {
public:
    // The `total` records of `recordSize` bytes from record `first` (from 0) on
    // of the file open at `fd`, whose opening's lock is `lock`, in blocks of
    // `perBlock` records.
    ScanReader(int fd, RegisterLock& lock, qint64 recordSize, qint64 first, qint64 total, qint64 perBlock);
    ~ScanReader();
    ScanReader(const ScanReader&) = delete;
    ScanReader& operator=(const ScanReader&) = delete;

    struct Block {
        const char* bytes = nullptr;
        qint64 records = 0;  // 0: the end, or a block that could not be read
    };
    // The next block; valid until the next call.
    Block next();
    // Why the scan ended early: the failed read, or the lock held by another
    // workstation past the wait (InUse); success otherwise.
    const FileStatus& status() const { return status_; }

private:
    int fd_;
    RegisterLock& lock_;
    qint64 recordSize_;
    qint64 first_;
    qint64 total_;
    qint64 perBlock_;
    qint64 done_ = 0;             // records given so far
    core::MappedRegion own_;      // when the thread's kept block is in use (a scan within a scan) or too small
    core::MappedRegion* buffer_;  // the thread's kept block, or own_
    FileStatus status_;
};

}  // namespace storage
