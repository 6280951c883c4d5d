// Saves beside workstations that only read. A save that must wait goes in at
// the readers' next block, however many of them list again and again; a
// stopped reader costs the save one bounded wait and holds the other readers
// up about a second at a time, never for the whole wait; an action is refused
// only once it has waited the bound in all; and a write inside a scan of the
// same opening is refused.
#include "storage/RecordFile.h"
#include "storage/RegisterLock.h"
#include "storage/layouts/CustomerLayout.h"

#include "ChildProcess.h"
#include "RecordVersions.h"
#include "support/Harness.h"
#include "support/SharedScans.h"
#include "support/Workstations.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace storage;
using storage_test::childVariable;
using storage_test::version;
using storage_test::whole;
using testing_support::HarnessTest;
using testing_support::LockHolder;
using testing_support::LockWaits;
using testing_support::ScanParts;
using testing_support::ShortLockWait;

namespace {

using Clock = std::chrono::steady_clock;

qint64 nanosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

qint64 millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Writes `records` customer records, each one version whole.
void writeRegister(const QString& path, qint64 records)
{
    QByteArray versions;
    constexpr int kVersions = 16;
    for (int v = 0; v < kVersions; ++v)
        versions += version('Z', v).bytes();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (qint64 i = 0; i < records; ++i)
        ASSERT_EQ(f.write(versions.constData() + (i % kVersions) * TSchedaCliente.size, TSchedaCliente.size),
                  TSchedaCliente.size);
}

// A workstation that lists the register again and again, each list a fresh
// opening, by turns on one thread and by parts (with ScanParts in force), on
// a thread of its own. It counts its lists, those that failed and the records
// read that were not one save whole, and the longest time it went without a
// record (how long it was held up).
class Lister {
public:
    explicit Lister(const QString& path) : last_(nanosecondsNow()), thread_([this, path] { run(path); }) {}
    ~Lister() { finish(); }
    Lister(const Lister&) = delete;
    Lister& operator=(const Lister&) = delete;

    void finish()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    // Measures the longest hold-up afresh from now on.
    void measureAfresh()
    {
        last_ = nanosecondsNow();
        longestNs_ = 0;
    }
    qint64 longestHoldUpMs() const { return std::max<qint64>(longestNs_, nanosecondsNow() - last_) / (1000 * 1000); }
    qint64 lists() const { return lists_; }
    qint64 records() const { return records_; }
    qint64 failures() const { return failures_; }
    qint64 torn() const { return torn_; }

private:
    void progress()
    {
        const qint64 now = nanosecondsNow();
        const qint64 gap = now - last_.exchange(now);
        qint64 longest = longestNs_;
        while (gap > longest && !longestNs_.compare_exchange_weak(longest, gap)) {
        }
    }
    void run(const QString& path)
    {
        for (int round = 0; !stop_; ++round) {
            RecordFile file;
            if (!file.ApriArchivio(path, TSchedaCliente)) {
                ++failures_;
                continue;
            }
            const auto each = [this](const RecordView& record) {
                if (!whole(record))
                    ++torn_;
                ++records_;
                progress();
            };
            const FileStatus status =
                round % 2 == 0 ? file.forEach([&](qint64, const RecordView& record) { each(record); })
                               : file.forEachShared([](int, qint64) {},
                                                    [&](int, qint64, const RecordView& record) { each(record); });
            if (status) {
                ++lists_;
            } else {
                ++failures_;
                std::fprintf(stderr, "a list failed: %s\n", qPrintable(status.describe()));
            }
        }
    }

    std::atomic<bool> stop_ = false;
    std::atomic<qint64> last_;
    std::atomic<qint64> longestNs_ = 0;
    std::atomic<qint64> lists_ = 0;
    std::atomic<qint64> records_ = 0;
    std::atomic<qint64> failures_ = 0;
    std::atomic<qint64> torn_ = 0;
    std::thread thread_;
};

// The flock locks process `pid` holds on the file at `path`, as the system
// lists them: "READ" or "WRITE" for each.
std::vector<std::string> flocksOf(qint64 pid, const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    const std::string inode = ":" + std::to_string(info.st_ino);
    std::vector<std::string> found;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, type, advisory, access, holder, file;
        fields >> number >> type;
        if (type != "FLOCK")  // a waiter ("->") or another kind of lock
            continue;
        fields >> advisory >> access >> holder >> file;
        if (holder == std::to_string(pid) && file.size() > inode.size() &&
            file.compare(file.size() - inode.size(), inode.size(), inode) == 0)
            found.push_back(access);
    }
    return found;
}

// Whether every thread of process `pid` is stopped.
bool stopped(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList ids = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        QFile stat(tasks + u'/' + id + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')');
        if (end < 0 || end + 2 >= line.size() || line.at(end + 2) != 'T')
            return false;
    }
    return !ids.isEmpty();
}

class SaveFirst : public HarnessTest {
protected:
    static constexpr qint64 kRecords = 20000;

    QString path() const { return h.file(QStringLiteral("Clienti.wqk")); }

    // Saves record `n` (at a position of its own) as a workstation does: an
    // opening of its own. How long it took, and how it ended.
    struct Save {
        FileStatus status;
        qint64 milliseconds = 0;
    };
    Save save(qint64 n)
    {
        const Clock::time_point start = Clock::now();
        RecordFile file;
        FileStatus status = file.ApriArchivio(path(), TSchedaCliente);
        if (status)
            status = file.rewrite(positionOf(n), version('S', n));
        return {status, millisecondsSince(start)};
    }
    static qint64 positionOf(qint64 n) { return (n * 7919) % kRecords + 1; }

    // Every save made is in the register, whole.
    void expectSaved(const std::vector<qint64>& saves)
    {
        RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
        Record record(TSchedaCliente);
        for (const qint64 n : saves) {
            ASSERT_TRUE(file.read(positionOf(n), record));
            EXPECT_EQ(record.bytes(), version('S', n).bytes()) << "save " << n;
        }
    }

    // Four other workstations listing the register, each at work once it
    // returns.
    std::vector<std::unique_ptr<Lister>> fourListers() const
    {
        std::vector<std::unique_ptr<Lister>> listers;
        for (int i = 0; i < 4; ++i)
            listers.push_back(std::make_unique<Lister>(path()));
        while (std::any_of(listers.begin(), listers.end(), [](const auto& l) { return l->lists() == 0; }))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return listers;
    }

    // The workstation that saves waits on the test's thread: its waits are
    // told from the readers' by the thread.
    struct SaverWaits {
        std::thread::id saver = std::this_thread::get_id();
        std::atomic<int> started = 0;
        LockWaits waits{[this] {
            if (std::this_thread::get_id() == saver)
                ++started;
        }};
    };

    // A child process that lists the register until told to stop.
    std::unique_ptr<QProcess> startListingProcess(const QString& stop)
    {
        QFile::remove(stop);
        auto child = storage_test::startChild(
            QStringLiteral("ListUntilStopped"),
            {{QStringLiteral("CORVESTA_CHILD_FILE"), path()}, {QStringLiteral("CORVESTA_CHILD_STOP"), stop}});
        QByteArray said;
        while (!said.contains("listing\n") && child->waitForReadyRead(60000))
            said += child->readAll();
        EXPECT_TRUE(said.contains("listing\n")) << said.toStdString();
        return child;
    }
    static void stopListingProcess(QProcess& child, const QString& stop)
    {
        QFile(stop).open(QIODevice::WriteOnly);
        EXPECT_EQ(storage_test::finishChild(child), 0);
    }

    // Four workstations as open file descriptions of this process (and
    // another process, when `process`) list the register again and again
    // while this one saves a record every 200 ms: every save is made, none
    // waits more than about a second.
    void savesBesideListers(bool process)
    {
        writeRegister(path(), kRecords);
        const ScanParts parts(true);
        const QString stop = h.file(QStringLiteral("basta"));
        std::unique_ptr<QProcess> child;
        if (process)
            child = startListingProcess(stop);
        // Installed while no other thread waits, kept until the readers end.
        const SaverWaits waits;
        const std::vector<std::unique_ptr<Lister>> listers = fourListers();
        std::vector<qint64> made;
        qint64 longest = 0;
        for (qint64 n = 0; n < 15; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const Save saved = save(n);
            EXPECT_TRUE(saved.status) << "save " << n << ": " << saved.status.describe().toStdString();
            if (saved.status)
                made.push_back(n);
            longest = std::max(longest, saved.milliseconds);
        }
        for (const auto& lister : listers) {
            lister->finish();
            EXPECT_GT(lister->lists(), 0);
            EXPECT_EQ(lister->failures(), 0);
            EXPECT_EQ(lister->torn(), 0);
        }
        if (child)
            stopListingProcess(*child, stop);
        EXPECT_LT(longest, 1000) << "ms for the longest save";
        // The readers held the lock: saves had to wait for them.
        EXPECT_GT(waits.started, 0);
        expectSaved(made);
        RecordProperty("longestSaveMs", std::to_string(longest));
    }

    // A reader that holds the register's lock and is stopped: another open
    // file description that never lets go of its shared lock, or a process
    // listing the register stopped (SIGSTOP) while it holds the lock. The
    // save waits the one bound and is refused (InUse), four other readers
    // meanwhile are held up about a second at a time, never for the whole
    // wait; once the reader goes on, saves and lists go on, nothing lost.
    void aStoppedReader(LockHolder::Kind kind)
    {
        writeRegister(path(), kRecords);
        const ScanParts parts(true);
        const QString stop = h.file(QStringLiteral("basta"));
        std::optional<LockHolder> description;
        std::unique_ptr<QProcess> child;
        qint64 pid = 0;
        if (kind == LockHolder::Kind::FileDescription) {
            description.emplace(kind, path(), QString(), LockHolder::Lock::Shared);
        } else {
            child = startListingProcess(stop);
            pid = child->processId();
            // Stopped at a moment it holds the register's lock shared (and
            // holds no claim it looks at).
            const QDeadlineTimer trying(30000);
            bool holding = false;
            while (!holding && !trying.hasExpired()) {
                ::kill(pid_t(pid), SIGSTOP);
                while (!stopped(pid))
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                holding = flocksOf(pid, path()) == std::vector<std::string>{"READ"} &&
                          flocksOf(pid, RegisterLock::claimPath(path())).empty();
                if (!holding) {
                    ::kill(pid_t(pid), SIGCONT);
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                }
            }
            ASSERT_TRUE(holding) << "the listing process was never stopped holding the lock";
        }
        const SaverWaits waits;
        const std::vector<std::unique_ptr<Lister>> listers = fourListers();

        std::vector<qint64> readBefore;
        for (const auto& lister : listers) {
            lister->measureAfresh();
            readBefore.push_back(lister->records());
        }
        {
            const int waitsBefore = waits.started;
            const Save refused = save(1);
            EXPECT_EQ(refused.status.error(), FileError::InUse);
            EXPECT_EQ(waits.started - waitsBefore, 1);
            EXPECT_GE(refused.milliseconds, kLockWaitMs - 50);
            EXPECT_LT(refused.milliseconds, kLockWaitMs + 2000);
        }
        for (std::size_t i = 0; i < listers.size(); ++i) {
            SCOPED_TRACE("reader " + std::to_string(i));
            // Held up about a second at a time (a claim lasts a second), and
            // listing on in between.
            EXPECT_LT(listers[i]->longestHoldUpMs(), 2000);
            RecordProperty("longestHoldUpMs" + std::to_string(i), std::to_string(listers[i]->longestHoldUpMs()));
            EXPECT_GT(listers[i]->records(), readBefore[i] + kRecords / 10);
        }

        if (description)
            description->letGo();
        else
            ::kill(pid_t(pid), SIGCONT);
        std::vector<qint64> made;
        for (qint64 n = 2; n < 5; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const Save saved = save(n);
            EXPECT_TRUE(saved.status) << saved.status.describe().toStdString();
            EXPECT_LT(saved.milliseconds, 1000);
            if (saved.status)
                made.push_back(n);
        }
        for (const auto& lister : listers) {
            lister->finish();
            EXPECT_EQ(lister->failures(), 0);
            EXPECT_EQ(lister->torn(), 0);
        }
        if (child)
            stopListingProcess(*child, stop);
        expectSaved(made);
    }
};

// The other workstations are open file descriptions of this process, or
// another process as well: suites of their own (a process that starts
// another cannot run under every tool).
using SaveFirstAmongThreads = SaveFirst;
using SaveFirstAmongProcesses = SaveFirst;

TEST_F(SaveFirstAmongThreads, EverySaveGoesInWithinAMomentWhileFourOthersListAgainAndAgain)
{
    savesBesideListers(false);
}

TEST_F(SaveFirstAmongProcesses, EverySaveGoesInWithinAMomentWhileOthersAndAnotherProcessListAgainAndAgain)
{
    savesBesideListers(true);
}

TEST_F(SaveFirstAmongThreads, AReaderThatNeverLetsGoCostsTheSaveOneWaitAndOthersASecondAtATime)
{
    aStoppedReader(LockHolder::Kind::FileDescription);
}

TEST_F(SaveFirstAmongProcesses, AStoppedReaderCostsTheSaveOneWaitAndOthersASecondAtATime)
{
    aStoppedReader(LockHolder::Kind::Process);
}

// An action lasting more than twice the bound while another workstation
// saves every few milliseconds waits a moment now and then and is never
// refused: only the sum of its waits counts.
TEST_F(SaveFirstAmongThreads, AnActionLongerThanTheBoundIsNeverRefusedForItsMomentsOfWaiting)
{
    constexpr int kBoundMs = 1000;
    const ShortLockWait shortWait(kBoundMs);
    constexpr qint64 kFew = 2000;
    writeRegister(path(), kFew);
    const LockWaits waits;
    std::atomic<bool> stop = false;
    std::atomic<qint64> saves = 0;
    std::thread saving([&] {
        for (qint64 n = 0; !stop; ++n) {
            RecordFile file;
            if (file.ApriArchivio(path(), TSchedaCliente) && file.rewrite(n % kFew + 1, version('S', n)))
                ++saves;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    });
    enum class Read { RecordAfterRecord, ASlowScan };
    for (const Read read : {Read::RecordAfterRecord, Read::ASlowScan}) {
        SCOPED_TRACE(read == Read::RecordAfterRecord ? "record after record" : "a scan that takes its time");
        const qint64 savesBefore = saves;
        const int waitsBefore = waits.started();
        RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
        const Clock::time_point start = Clock::now();
        qint64 refused = 0;
        qint64 torn = 0;
        if (read == Read::RecordAfterRecord) {
            Record record(TSchedaCliente);
            for (qint64 n = 0; millisecondsSince(start) < 5 * kBoundMs / 2; ++n) {
                if (const FileStatus status = file.read(n % kFew + 1, record); !status)
                    ++refused;
                else if (!whole(record.view()))
                    ++torn;
            }
        } else {
            const FileStatus status = file.forEach([&](qint64, const RecordView& record) {
                if (!whole(record))
                    ++torn;
                std::this_thread::sleep_for(std::chrono::microseconds(1250));
            });
            if (!status)
                ++refused;
            EXPECT_GE(millisecondsSince(start), 5 * kBoundMs / 2);
        }
        EXPECT_EQ(refused, 0);
        EXPECT_EQ(torn, 0);
        // The other workstation saved all along, and the reads met its saves.
        EXPECT_GT(saves - savesBefore, 20);
        EXPECT_GT(waits.started() - waitsBefore, 0);
    }
    stop = true;
    saving.join();
}

// A workstation that holds the register's lock and never lets go (a save
// stopped half-way) costs each action one bounded wait, not one per read,
// and every action the same.
void eachActionWaitsOnce(testing_support::Harness& h, LockHolder::Kind kind)
{
    constexpr int kBoundMs = 300;
    const ShortLockWait shortWait(kBoundMs);
    const QString path = h.file(QStringLiteral("Clienti.wqk"));
    writeRegister(path, 10);
    LockHolder other(kind, path, RegisterLock::claimPath(path));
    other.stop();
    const LockWaits waits;
    for (int action = 1; action <= 2; ++action) {
        SCOPED_TRACE("action " + std::to_string(action));
        RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path, TSchedaCliente));
        Record record(TSchedaCliente);
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(file.read(1, record).error(), FileError::InUse);
        EXPECT_GE(millisecondsSince(start), kBoundMs - 5);
        const Clock::time_point again = Clock::now();
        EXPECT_EQ(file.read(2, record).error(), FileError::InUse);
        EXPECT_EQ(file.rewrite(2, version('S', 2)).error(), FileError::InUse);
        EXPECT_LT(millisecondsSince(again), kBoundMs / 2);
        EXPECT_EQ(waits.started(), action);
    }
}

TEST_F(SaveFirstAmongThreads, AHolderThatNeverLetsGoCostsEachActionOneBoundedWait)
{
    eachActionWaitsOnce(h, LockHolder::Kind::FileDescription);
}

TEST_F(SaveFirstAmongProcesses, AHolderThatNeverLetsGoCostsEachActionOneBoundedWait)
{
    eachActionWaitsOnce(h, LockHolder::Kind::Process);
}

// A save stopped while it claims the register (its claim held, the lock not
// yet taken): a read waits a little longer than any live save keeps a claim,
// then passes it by and reads.
void aStoppedSaveClaim(testing_support::Harness& h, LockHolder::Kind kind)
{
    const QString path = h.file(QStringLiteral("Clienti.wqk"));
    writeRegister(path, 10);
    LockHolder claim(kind, RegisterLock::claimPath(path));
    claim.stop();
    const LockWaits waits;
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path, TSchedaCliente));
    qint64 seen = 0;
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(file.forEach([&](qint64, const RecordView& record) { seen += whole(record) ? 1 : 0; }));
    EXPECT_EQ(seen, 10);
    EXPECT_GE(millisecondsSince(start), RegisterLock::kStaleClaimMs);
    EXPECT_LT(millisecondsSince(start), kLockWaitMs / 2);
    EXPECT_EQ(waits.started(), 1);
}

TEST_F(SaveFirstAmongThreads, AReadPassesTheClaimOfASaveStoppedWhileItWaited)
{
    aStoppedSaveClaim(h, LockHolder::Kind::FileDescription);
}

TEST_F(SaveFirstAmongProcesses, AReadPassesTheClaimOfASaveStoppedWhileItWaited)
{
    aStoppedSaveClaim(h, LockHolder::Kind::Process);
}

// The waits of one action add up: each lasts at most what is left of the
// bound, and once the bound is spent a lock is tried once, never waited for.
TEST(LockWaitBound, RefusesOnlyOnceTheWaitsAddUpToTheBound)
{
    const ShortLockWait shortWait(1000);
    const LockWaits waits;
    LockWaitBound bound;
    // Free after `ms` milliseconds from its first try.
    const auto freeAfter = [](qint64 ms) {
        return [ms, start = std::optional<Clock::time_point>()]() mutable {
            if (!start)
                start = Clock::now();
            return millisecondsSince(*start) >= ms ? 0 : EWOULDBLOCK;
        };
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bound.wait(freeAfter(100)), 0);
    EXPECT_FALSE(bound.spent());
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(bound.wait(freeAfter(5000)), EWOULDBLOCK);
    // What was left of the bound: about 700 ms of 1000.
    EXPECT_GE(millisecondsSince(start), 500);
    EXPECT_LT(millisecondsSince(start), 950);
    EXPECT_TRUE(bound.spent());
    const Clock::time_point spent = Clock::now();
    EXPECT_EQ(bound.wait(freeAfter(5000)), EWOULDBLOCK);
    EXPECT_EQ(bound.wait([] { return 0; }), 0);
    EXPECT_LT(millisecondsSince(spent), 50);
    EXPECT_EQ(waits.started(), 4);
}

// A write through the opening a scan reads (a callback that saves) would
// take the scan's shared lock over and, when it ends, leave the scan reading
// without one: it is refused, the scan reads on under its lock, and once the
// scan is over the opening writes as ever.
TEST_F(SaveFirstAmongThreads, AWriteInsideAScanOfTheSameOpeningIsRefused)
{
    constexpr qint64 kFew = 400;
    writeRegister(path(), kFew);
    const QByteArray before = h.readFile(QStringLiteral("Clienti.wqk"));
    for (const bool byParts : {false, true}) {
        SCOPED_TRACE(byParts ? "a scan by parts" : "a scan on one thread");
        const ScanParts parts(byParts);
        RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
        std::atomic<int> refused = 0;
        std::atomic<qint64> seen = 0;
        // Whether another workstation could write while the scan kept its lock.
        std::atomic<int> othersWrote = 0;
        const auto each = [&](qint64 position, const RecordView&) {
            ++seen;
            if (position == 1 || position == kFew / 2) {
                auto& writable = const_cast<RecordFile&>(static_cast<const RecordFile&>(file));
                const FileStatus status = writable.rewrite(3, version('S', 3));
                if (status.error() == FileError::LockFailed && status.systemError() == EDEADLK)
                    ++refused;
                const FileResult<qint64> appended = writable.append(version('S', 4));
                if (appended.error() == FileError::LockFailed && appended.status().systemError() == EDEADLK)
                    ++refused;
                // A scan on one thread keeps its lock from block to block
                // (the parts of a shared scan may let it go between blocks).
                if (byParts)
                    return;
                const int other = ::open(QFile::encodeName(path()).constData(), O_RDWR | O_CLOEXEC);
                if (::flock(other, LOCK_EX | LOCK_NB) == 0)
                    ++othersWrote;
                ::close(other);
            }
        };
        const FileStatus status =
            byParts ? file.forEachShared([](int, qint64) {}, [&](int, qint64 p, const RecordView& r) { each(p, r); })
                    : file.forEach(each);
        EXPECT_TRUE(status) << status.describe().toStdString();
        EXPECT_EQ(seen, kFew);
        EXPECT_EQ(refused, 4);
        EXPECT_EQ(othersWrote, 0);
        EXPECT_EQ(h.readFile(QStringLiteral("Clienti.wqk")), before);
    }
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    ASSERT_TRUE(file.forEach([](qint64, const RecordView&) {}));
    EXPECT_TRUE(file.rewrite(3, version('S', 3)));
}

// ---- Work done in child processes (run only through the tests above). ----

TEST(StorageChild, DISABLED_ListUntilStopped)
{
    const QString path = childVariable("CORVESTA_CHILD_FILE");
    const QString stop = childVariable("CORVESTA_CHILD_STOP");
    ASSERT_FALSE(path.isEmpty());
    const ScanParts parts(true);
    Lister lister(path);
    while (lister.lists() == 0 && lister.failures() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::fputs("listing\n", stdout);
    std::fflush(stdout);
    const QDeadlineTimer bound(180000);
    while (!QFileInfo::exists(stop) && !bound.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    lister.finish();
    EXPECT_GT(lister.lists(), 0);
    EXPECT_EQ(lister.failures(), 0);
    EXPECT_EQ(lister.torn(), 0);
}

}  // namespace
