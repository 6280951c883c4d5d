#pragma once
// A register file: fixed-size records one after the other, no header.
//
// Positions in this API are 1-based, as the operator sees them in lblPosizione:
// position p is the record at bytes (p-1)*S .. p*S-1, S being the record size.
// The count is the file size divided by S; bytes of an incomplete last record are
// not a record: they are never read, rewritten or overwritten.
//
// Every user action opens the file (ApriArchivio), works and closes it again; the
// destructor closes a file left open. Every failure comes back as a FileStatus,
// never as an exception, so the windows can show their archive-access message.
//
// Reads and writes of records take the register's lock (storage/RegisterLock.h),
// shared or exclusive, so that a read never sees a record half written by another
// workstation; all of them wait within one bound per opening, and a holder that
// keeps the lock longer gives InUse.
//
//   storage::RecordFile file;
//   if (!file.ApriArchivio(storage::programFile("Clienti.wqk"), storage::TSchedaCliente)) ...
//   auto status = file.forEach([&](qint64 position, const storage::RecordView& r) { ... });
//   file.close();
#include "core/Workers.h"
#include "storage/FileStatus.h"
#include "storage/Record.h"
#include "storage/RegisterLock.h"
#include "storage/ScanReader.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace storage {

class RecordFile {
public:
    // Bytes a scan reads per system call (rounded down to whole records, at least one).
    static constexpr qint64 kScanBlockBytes = 256 * 1024;

    RecordFile() = default;
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens `path` for reading and writing with the record size of `layout`. A missing
    // file is created empty; an existing file is never truncated. Fails when the file
    // exists but cannot be opened read-write, cannot be created, is a symbolic link
    // (OpenFailed, ELOOP: never written through, nor its target created), or is not a
    // regular file (a directory, a device). A file already open in this object is
    // closed first.
    FileStatus ApriArchivio(const QString& path, Layout layout);

    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    Layout layout() const { return layout_; }
    int recordSize() const { return layout_.size(); }

    // Number of whole records in the file now.
    FileResult<qint64> count() const;

    // Reads the record at `position` (1..count) into `record`, whose layout must have
    // the file's record size. On failure `record` is unchanged (InUse: a write of
    // another workstation held the lock for the whole wait).
    FileStatus read(qint64 position, Record& record) const;

    // Reads up to `maxRecords` whole records starting at `firstPosition` (1..count) in
    // one go into `buffer` (resized to recordsRead * S). Reading at count + 1 gives
    // zero records; further out is PositionOutOfRange.
    FileStatus readBlock(qint64 firstPosition, qint64 maxRecords, QByteArray& buffer, qint64& recordsRead) const;

    // Reads every record from position 1 to the count taken at the start, in blocks of
    // about kScanBlockBytes, and calls callback(position, view) for each. The view is valid only during the
    // call. A callback returning bool stops the scan by returning false (that is not a
    // failure). A block that cannot be read, or whose lock another workstation
    // held for the whole wait (InUse), ends the scan with its failure.
    template <typename Callback>
    FileStatus forEach(Callback&& callback) const;

    // The same scan shared among threads: the records cut into parts, runs of
    // records one after the other, the parts read and handed over at once on
    // the calling thread and the workers (core::shareWork). First
    // start(parts, records) on the calling thread, with the number of parts (one
    // for a small file) and of records; then each(part, position, view) for every record of each
    // part in file order, on that part's thread; a part whose each() returns
    // false stops there, the others go on. Parts one after the other are the
    // file in order; each() runs on several threads at once, so it writes
    // only what belongs to its part. The first failure of a part, if any.
    // When start or each throws, the parts not yet begun are left out and the
    // exception reaches the caller once no part runs any more. The wait for the
    // lock, when another workstation holds it as the scan begins, is on the
    // calling thread, before start().
    template <typename Start, typename Each>
    FileStatus forEachShared(Start&& start, Each&& each) const;
    // A scan is shared only among parts of at least this many bytes.
    static constexpr qint64 kSharedPartBytes = 16 * 1024 * 1024;
    // The most parts a scan is shared among.
    static constexpr int kMostParts = static_cast<int>(core::kMostShares);

    // Rewrites the record at `position` in place; refused (PositionOutOfRange) unless
    // 1 <= position <= count. Only the S bytes of that record are written, under the
    // register's lock as an append.
    FileStatus rewrite(qint64 position, const Record& record);

    // Appends `record` after the last whole record and returns its position (old count + 1).
    // An exclusive lock (flock) on the file is held for the count-and-write step, so two
    // workstations sharing the folder never overwrite each other's new records. The bytes
    // of an incomplete last record (an interrupted write) are no record: the new record
    // takes their place. A failed write leaves no new record behind.
    // The lock is waited for within the bound of storage/LockWait.h; a holder that keeps
    // it longer gives InUse, and nothing is written.
    FileResult<qint64> append(const Record& record);

    FileStatus close();

private:
    FileStatus checkRecord(const Record& record) const;
    // Tells the system the file is about to be read front to end.
    void readingInOrder() const;
    // Reads the records first..last and calls the callback for each (see forEach).
    template <typename Callback>
    FileStatus scan(qint64 first, qint64 last, Callback&& callback) const;
    // The parts a scan of `records` records is shared among.
    int partsOf(qint64 records) const;

    int fd_ = -1;
    QString path_;
    Layout layout_;
    std::unique_ptr<RegisterLock> lock_;  // while open
};

// Tests: a scan is shared among parts of at least `bytes` (0: kSharedPartBytes),
// as many as kMostParts whatever the processors, so that small files are shared too.
void setScanPartBytesForTesting(qint64 bytes);
// Tests: part `part` of every shared scan throws std::bad_alloc before it
// reads a record, as a part whose memory cannot grow does (-1: none).
void setScanPartThrowingForTesting(int part);
int scanPartThrowingForTesting();

template <typename Callback>
FileStatus RecordFile::scan(qint64 first, qint64 last, Callback&& callback) const
{
    const qint64 size = recordSize();
    ScanReader reader(fd_, *lock_, size, first - 1, last - first + 1, std::max<qint64>(1, kScanBlockBytes / size));
    qint64 position = first;
    for (ScanReader::Block block = reader.next(); block.records > 0; block = reader.next()) {
        for (qint64 i = 0; i < block.records; ++i, ++position) {
            const RecordView view(layout_, block.bytes + i * size);
            if constexpr (std::is_same_v<std::invoke_result_t<Callback&, qint64, const RecordView&>, bool>) {
                if (!callback(position, view))
                    return {};
            } else {
                callback(position, view);
            }
        }
    }
    return reader.status();
}

template <typename Callback>
FileStatus RecordFile::forEach(Callback&& callback) const
{
    const FileResult<qint64> total = count();
    if (!total)
        return total.status();
    readingInOrder();
    return scan(1, total.value(), callback);
}

template <typename Start, typename Each>
FileStatus RecordFile::forEachShared(Start&& start, Each&& each) const
{
    const FileResult<qint64> total = count();
    if (!total)
        return total.status();
    if (const FileStatus readable = lock_->readable(); !readable)
        return readable;
    readingInOrder();
    const int parts = partsOf(total.value());
    start(parts, total.value());
    std::vector<FileStatus> statuses(static_cast<std::size_t>(parts));
    const auto part = [&](int p) {
        if (p == scanPartThrowingForTesting())
            throw std::bad_alloc();
        const qint64 first = total.value() * p / parts + 1;
        const qint64 last = total.value() * (p + 1) / parts;
        statuses[static_cast<std::size_t>(p)] =
            scan(first, last, [&](qint64 position, const RecordView& view) { return each(p, position, view); });
    };
    core::shareWork(static_cast<std::size_t>(parts), [&](std::size_t p) { part(static_cast<int>(p)); });
    for (const FileStatus& status : statuses)
        if (!status)
            return status;
    return {};
}

}  // namespace storage
