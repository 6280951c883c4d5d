#pragma once
// The register's lock during one opening of a register (RecordFile): a flock
// on the register file itself, held exclusively by a write (append, rewrite)
// and shared by every read while it moves the bytes. A read that overlaps
// another workstation's write of the same record would read part of each
// version (the system makes neither call whole with respect to the other);
// under the lock every read sees whole records.
//
// A scan keeps the lock from one block to the next for at most kScanHoldMs
// after it took it, then lets go between two blocks: a pair of flock calls
// costs as much as reading a tenth of a block, and a writer waits at most for
// that stretch (or, while parts read on several threads, for the scan).
//
// The parts of a scan read on several threads through the one open file
// description, and a flock belongs to the description, not the thread: the
// first read to begin takes it shared, it is given back only when no read is
// under way, so no part lets go of the lock another part is reading under.
//
// Every lock of the opening waits within one bound (storage/LockWait.h): every
// user action opens the register once, so a workstation that holds the lock
// and never lets go costs the action one wait, whatever its blocks and parts;
// once a read found the lock held past the bound, every later read of the
// opening fails at once (InUse).
//
// Where the file system has no flock at all (a share mounted without locks),
// reads go on without it: no workstation can write there either, since every
// write needs the lock.
#include "storage/FileStatus.h"
#include "storage/LockWait.h"

#include <QElapsedTimer>

#include <mutex>

namespace storage {

class RegisterLock {
public:
    // How long a scan keeps the lock from block to block.
    static constexpr qint64 kScanHoldMs = 1;

    explicit RegisterLock(int fd) : fd_(fd) {}
    ~RegisterLock();
    RegisterLock(const RegisterLock&) = delete;
    RegisterLock& operator=(const RegisterLock&) = delete;

    // A read may begin (the lock is held shared until endRead) or the reason
    // it may not. Safe on any thread.
    FileStatus beginRead();
    // The read is over; a scan that reads on keeps the lock within
    // kScanHoldMs of taking it, until its next read or endScan.
    void endRead(bool scanReadsOn = false);
    // A scan (or a part of one) is over: a lock kept for it is given back.
    void endScan();

    // Waits, on the calling thread (whose wait the operator sees), until a
    // read could begin; nothing is held afterwards. For a scan about to be
    // shared among threads, which then rarely waits on a worker.
    FileStatus readable();

    // The exclusive lock for a write, held until endWrite; never while a read
    // of this opening runs or a scan keeps the lock.
    FileStatus beginWrite();
    void endWrite();

    // Holds the lock while it lives: for a read, a scan's read (which may keep
    // it), or a write.
    enum class Use { Read, ScanRead, Write };
    class Held {
    public:
        Held(RegisterLock& lock, Use use)
            : lock_(lock), use_(use), status_(use == Use::Write ? lock.beginWrite() : lock.beginRead())
        {}
        ~Held()
        {
            if (!status_)
                return;
            if (use_ == Use::Write)
                lock_.endWrite();
            else
                lock_.endRead(use_ == Use::ScanRead);
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        // Why the lock is not held; ok when it is.
        const FileStatus& status() const { return status_; }

    private:
        RegisterLock& lock_;
        Use use_;
        FileStatus status_;
    };

private:
    // Gives the shared lock back; with mutex_ held.
    void letGo();

    int fd_;
    std::mutex mutex_;
    int readers_ = 0;        // reads under way
    bool held_ = false;      // the shared lock is held
    QElapsedTimer heldFor_;  // since it was taken
    bool unlocked_ = false;  // the file system has no flock: reads go on without it
    LockWaitBound bound_;
    FileStatus failed_;  // the InUse that ends every read of the opening
};

}  // namespace storage
