#pragma once
// The register's lock during one opening of a register (RecordFile): a flock
// on the register file itself, held exclusively by a write (append, rewrite)
// and shared by every read while it moves the bytes. A read that overlaps
// another workstation's write of the same record would read part of each
// version (the system makes neither call whole with respect to the other);
// under the lock every read sees whole records.
//
// A waiting save goes first. Readers do not exclude each other, so several
// workstations listing again and again would hold the shared lock without a
// gap; a save that must wait therefore claims the register: it holds an
// exclusive flock on the companion file "<register>.lock" (claimPath) while it
// waits for the register's own lock. A read that begins while a save claims
// the register waits until the claim is gone (within the action's bound), and
// reads under way give the lock up at their next block: a scan keeps the lock
// from one block to the next and, every kScanHoldMs, looks whether a save
// claims the register (a pair of flock calls on the companion file, what
// taking the lock again would cost); when one does, every read of the opening
// (every part of a shared scan) lets go once its block is read and waits for
// the save to be made, then reads on. A save so waits for about one block's
// read of each reader, never for their next scans.
//
// A stopped reader holds its shared lock for ever: the save that waits for it
// keeps its claim at most kClaimMs at a stretch, then lets reads through for
// kLetThroughMs, until its bound is spent (InUse); the other workstations'
// reads are held up at most about kClaimMs at a time. A claim still held after
// kStaleClaimMs belongs to a save that is stopped itself (a live one lets go
// sooner): the reads of that opening then pass it by. A save that gets the
// lock or gives up drops its claim at once.
//
// Why a companion file: on NFS, and on SMB since Linux 5.5, flock is emulated
// as a byte-range lock over the whole file, so a claim held as a byte-range
// lock inside the register would clash with the register's own lock there;
// a lock on another file never does. flock (not POSIX record locks, which are
// dropped by any close of the file in the process and are not seen between the
// openings of one process) is seen between every two openings, in one process
// or two. A register whose companion file cannot be made (a folder that refuses
// new files) is read and written without claims: the scans then let go between
// blocks every kScanHoldMs, as a plain lock would. A companion file that is a
// symbolic link or not a regular file refuses the register (LockFailed,
// NotARegularFile), as a lock file of the settings does.
//
// The parts of a scan read on several threads through the one open file
// description, and a flock belongs to the description, not the thread: the
// first read to begin takes it shared, it is given back only when no read is
// under way, so no part lets go of the lock another part is reading under.
//
// Every lock of the opening waits within one bound (storage/LockWait.h): the
// waits of the opening are added up, so a workstation that holds the lock and
// never lets go costs the action one wait, whatever its blocks and parts; once
// a read found the lock held past the bound, every later read of the opening
// fails at once (InUse).
//
// A write inside a read of the same opening (a scan's callback saving through
// the file it scans) would turn the scan's shared lock into the exclusive one
// and, when the write ends, leave the scan reading without a lock: it is
// refused (LockFailed, EDEADLK), as is a read during a write.
//
// Where the file system has no flock at all (a share mounted without locks),
// reads go on without it: no workstation can write there either, since every
// write needs the lock.
#include "storage/FileStatus.h"
#include "storage/LockWait.h"

#include <QElapsedTimer>
#include <QString>

#include <condition_variable>
#include <mutex>

namespace storage {

class RegisterLock {
public:
    // How long a scan keeps the lock from block to block before it looks
    // whether a save waits.
    static constexpr qint64 kScanHoldMs = 1;
    // The longest stretch a waiting save keeps its claim.
    static constexpr qint64 kClaimMs = 1000;
    // How long it then lets reads through before it claims again.
    static constexpr qint64 kLetThroughMs = 100;
    // A claim held this long belongs to a stopped save.
    static constexpr qint64 kStaleClaimMs = 1500;

    // The lock of the register open at `fd`, whose file is at `path`.
    RegisterLock(int fd, const QString& path);
    ~RegisterLock();
    RegisterLock(const RegisterLock&) = delete;
    RegisterLock& operator=(const RegisterLock&) = delete;

    // The companion file a waiting save claims the register at `registerPath` with.
    static QString claimPath(const QString& registerPath);

    // A read may begin (the lock is held shared until endRead) or the reason
    // it may not. Safe on any thread.
    FileStatus beginRead();
    // The read is over; a scan that reads on keeps the lock, looking every
    // kScanHoldMs whether a save waits, until its next read or endScan.
    void endRead(bool scanReadsOn = false);
    // A scan (or a part of one) begins; while one runs, no write.
    void beginScan();
    // A scan (or a part of one) is over: a lock kept for it is given back.
    void endScan();

    // Waits, on the calling thread (whose wait the operator sees), until a
    // read could begin; nothing is held afterwards. For a scan about to be
    // shared among threads, which then rarely waits on a worker.
    FileStatus readable();

    // The exclusive lock for a write, held until endWrite; refused while a
    // read or a scan of this opening runs.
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
    // The rest, with mutex_ held.
    // Opens the companion file once; the failure that refuses the register.
    FileStatus openClaim();
    // Whether another workstation's save claims the register now.
    bool saveClaims();
    // Whether the reads of the opening give the lock up for a waiting save;
    // looks again once the lock has been kept kScanHoldMs since the last look.
    bool yieldingToSave();
    // The waits of a read and of a write (0, EWOULDBLOCK or an errno).
    int takeShared();
    int takeExclusive();
    // Gives the shared lock back when no read is under way.
    void letGo();

    int fd_;
    QString claimPath_;
    int claimFd_ = -1;
    bool claimOpened_ = false;  // openClaim has run
    FileStatus claimRefused_;
    std::mutex mutex_;
    std::condition_variable released_;  // the shared lock was given back
    int readers_ = 0;                   // reads under way
    int scans_ = 0;                     // scans under way
    bool held_ = false;                 // the shared lock is held
    bool yielding_ = false;             // a save waits: the lock goes once no read is under way
    bool writing_ = false;              // the exclusive lock is held
    bool passingClaims_ = false;        // a stale claim was met: the reads pass claims by
    QElapsedTimer looked_;              // since the lock was taken or the last look for a save
    bool unlocked_ = false;             // the file system has no flock: reads go on without it
    LockWaitBound bound_;
    FileStatus failed_;  // the InUse that ends every read of the opening
};

}  // namespace storage
