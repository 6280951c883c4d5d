#pragma once
// The blocks of a scan, in file order. A large file is read ahead: reader
// threads of its own fill a ring of blocks while the caller goes through the
// records of the block before, so reading the file and using its records
// overlap (on a file in the page cache the reading is most of a scan). A small
// file is read on the calling thread, block by block.
//
//   storage::ScanReader reader(fd, recordSize, total, perBlock);
//   for (auto block = reader.next(); block.records > 0; block = reader.next()) ...
//   if (!reader.status()) ...   // a block could not be read: the scan ends there
#include "core/LargeMemory.h"
#include "storage/FileStatus.h"

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace storage {

class ScanReader {
public:
    // Bytes of a block read ahead (rounded down to whole records, at least one).
    static constexpr qint64 kAheadBlockBytes = 512 * 1024;
    // Blocks held at once, and the threads that read them.
    static constexpr int kAheadBlocks = 4;
    static constexpr int kReaders = 2;
    // A file of fewer bytes is read on the calling thread.
    static constexpr qint64 kAheadFrom = 4 * kAheadBlockBytes;

    // The `total` records of `recordSize` bytes from record `first` (from 0) on
    // of the file open at `fd`; read ahead when `ahead` and they are many, else
    // in blocks of `perBlock` records.
    ScanReader(int fd, qint64 recordSize, qint64 first, qint64 total, qint64 perBlock, bool ahead);
    // Stops the readers (a scan may end early) and waits for them.
    ~ScanReader();
    ScanReader(const ScanReader&) = delete;
    ScanReader& operator=(const ScanReader&) = delete;

    struct Block {
        const char* bytes = nullptr;
        qint64 records = 0;  // 0: the end, or a block that could not be read
    };
    // The next block; valid until the next call.
    Block next();
    // Why the scan ended early: the failed read (success otherwise).
    const FileStatus& status() const { return status_; }

private:
    struct Slot {
        core::MappedRegion buffer;
        std::atomic<qint64> ready{-1};  // the block the slot holds, read
        std::atomic<qint64> free{-1};   // the block the slot may take next (kStopped: none)
        int error = 0;                  // why that block could not be read
    };
    static constexpr qint64 kStopped = -2;
    qint64 recordsOf(qint64 block) const;
    // The reads of reader `reader`: blocks reader, reader + kReaders, ...
    void readAhead(int reader);

    int fd_;
    qint64 recordSize_;
    qint64 first_;
    qint64 total_;
    qint64 perBlock_;
    qint64 blocks_;
    qint64 next_ = 0;  // the block next() gives next
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::thread> readers_;
    FileStatus status_;
};

}  // namespace storage
