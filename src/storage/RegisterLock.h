#pragma once
// The register's lock during one opening of a register (RecordFile): a flock
// on the register file itself, held exclusively by a write (append, rewrite)
// and shared by every read, for the one system call that moves the bytes.
// A read that overlaps another workstation's write of the same record would
// read part of each version (the system makes neither call whole with respect
// to the other); under the lock every read sees whole records.
//
// The parts of a scan read on several threads through the one open file
// description, and a flock belongs to the description, not the thread: the
// first read to begin takes it shared, the last to end gives it back, so no
// part lets go of the lock another part is reading under.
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

#include <mutex>

namespace storage {

class RegisterLock {
public:
    explicit RegisterLock(int fd) : fd_(fd) {}
    RegisterLock(const RegisterLock&) = delete;
    RegisterLock& operator=(const RegisterLock&) = delete;

    // A read may begin (the lock is held shared until endRead) or the reason
    // it may not. Safe on any thread.
    FileStatus beginRead();
    void endRead();

    // Waits, on the calling thread (whose wait the operator sees), until a
    // read could begin; nothing is held afterwards. For a scan about to be
    // shared among threads, which then rarely waits on a worker.
    FileStatus readable();

    // The exclusive lock for a write, held until endWrite; never while a read
    // of this opening runs.
    FileStatus beginWrite();
    void endWrite();

    // Holds the lock while it lives: Reading for a read, Writing for a write.
    template <FileStatus (RegisterLock::*Begin)(), void (RegisterLock::*End)()>
    class Held {
    public:
        explicit Held(RegisterLock& lock) : lock_(lock), status_((lock.*Begin)()) {}
        ~Held()
        {
            if (status_)
                (lock_.*End)();
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        // Why the lock is not held; ok when it is.
        const FileStatus& status() const { return status_; }

    private:
        RegisterLock& lock_;
        FileStatus status_;
    };
    using Reading = Held<&RegisterLock::beginRead, &RegisterLock::endRead>;
    using Writing = Held<&RegisterLock::beginWrite, &RegisterLock::endWrite>;

private:
    int fd_;
    std::mutex mutex_;
    int readers_ = 0;        // reads under way
    bool unlocked_ = false;  // the file system has no flock: reads go on without it
    LockWaitBound bound_;
    FileStatus failed_;  // the InUse that ends every read of the opening
};

}  // namespace storage
