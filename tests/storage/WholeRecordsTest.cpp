// Records read while other workstations save them: every read sees one whole
// version of each record, never part of one save and part of another, and a
// workstation that keeps the register's lock costs a read one bounded wait.
#include "storage/RecordFile.h"
#include "storage/layouts/CustomerLayout.h"

#include "ChildProcess.h"
#include "RecordVersions.h"
#include "support/Harness.h"
#include "support/SharedScans.h"
#include "support/Workstations.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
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

// Rewrites the records of `path` one after another with new versions until
// told to stop, through an opening of its own (another open file
// description), as a workstation that saves all the time.
class RewritingThread {
public:
    RewritingThread(const QString& path, char mark, qint64 records)
        : thread_([this, path, mark, records] {
              RecordFile file;
              if (!file.ApriArchivio(path, TSchedaCliente))
                  return;
              for (qint64 n = 0; !stop_; ++n) {
                  if (file.rewrite(n % records + 1, version(mark, n)))
                      ++written_;
              }
          })
    {}
    ~RewritingThread() { finish(); }
    RewritingThread(const RewritingThread&) = delete;
    RewritingThread& operator=(const RewritingThread&) = delete;

    qint64 finish()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return written_;
    }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<qint64> written_ = 0;
    std::thread thread_;
};

class WholeRecords : public HarnessTest {
protected:
    static constexpr qint64 kRecords = 64;

    QString path() const { return h.file(QStringLiteral("Clienti.wqk")); }

    void writeFirstVersions()
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (qint64 i = 0; i < kRecords; ++i)
            ASSERT_EQ(f.write(version('Z', i).bytes()), TSchedaCliente.size);
    }

    // Reads the register for `seconds` in every way the program does: whole,
    // by parts on the workers, block by block and record by record; counts
    // the records read and those that were not whole, and the versions seen.
    struct Reads {
        qint64 records = 0;
        qint64 torn = 0;
        qint64 changes = 0;  // a record read unlike the time before
        qint64 failures = 0;
    };
    Reads readFor(int seconds)
    {
        Reads reads;
        std::vector<QByteArray> last(kRecords);
        // On this thread only: a scan by parts keeps its records for after.
        const auto check = [&](qint64 position, const RecordView& record) {
            ++reads.records;
            if (!whole(record))
                ++reads.torn;
            QByteArray& seen = last[static_cast<std::size_t>(position - 1)];
            const QByteArrayView token = storage_test::tokenOf(record);
            if (seen != token) {
                seen = token.toByteArray();
                ++reads.changes;
            }
        };
        const QDeadlineTimer deadline(seconds * 1000);
        for (int round = 0; !deadline.hasExpired(); ++round) {
            RecordFile file;
            if (!file.ApriArchivio(path(), TSchedaCliente)) {
                ++reads.failures;
                continue;
            }
            FileStatus status;
            switch (round % 4) {
            case 0: status = file.forEach(check); break;
            case 1: {
                const ScanParts parts(true);
                std::vector<std::vector<std::pair<qint64, QByteArray>>> byPart;
                status = file.forEachShared([&](int count, qint64) { byPart.resize(std::size_t(count)); },
                                            [&](int part, qint64 position, const RecordView& record) {
                                                byPart[std::size_t(part)].emplace_back(
                                                    position, QByteArray(record.data(), TSchedaCliente.size));
                                            });
                for (const auto& part : byPart) {
                    for (const auto& [position, bytes] : part)
                        check(position, RecordView(TSchedaCliente, bytes.constData()));
                }
                break;
            }
            case 2: {
                QByteArray block;
                qint64 got = 0;
                status = file.readBlock(1, kRecords, block, got);
                for (qint64 i = 0; status && i < got; ++i)
                    check(i + 1, RecordView(TSchedaCliente, block.constData() + i * TSchedaCliente.size));
                break;
            }
            case 3: {
                Record record(TSchedaCliente);
                for (qint64 p = 1; status && p <= kRecords; ++p) {
                    if ((status = file.read(p, record)))
                        check(p, record.view());
                }
                break;
            }
            }
            if (!status)
                ++reads.failures;
        }
        return reads;
    }

    // Reads as readFor does for 10 s while two other workstations rewrite
    // every record in turn, each version's fields all holding one token:
    // another process and another open file description, or two other open
    // file descriptions; no record read holds two tokens.
    void readWhileOthersRewrite(bool process)
    {
        writeFirstVersions();
        const QString stop = h.file(QStringLiteral("basta"));
        QFile::remove(stop);
        std::unique_ptr<QProcess> child;
        if (process) {
            child = storage_test::startChild(QStringLiteral("RewriteUntilStopped"),
                                             {{QStringLiteral("CORVESTA_CHILD_FILE"), path()},
                                              {QStringLiteral("CORVESTA_CHILD_STOP"), stop},
                                              {QStringLiteral("CORVESTA_CHILD_COUNT"), QString::number(kRecords)}});
            // Reading begins once the other process saves.
            QByteArray said;
            while (!said.contains("saving\n") && child->waitForReadyRead(60000))
                said += child->readAll();
            ASSERT_TRUE(said.contains("saving\n")) << said.toStdString();
        }
        RewritingThread a(path(), 'A', kRecords);
        std::optional<RewritingThread> b;
        if (!process)
            b.emplace(path(), 'B', kRecords);
        const Reads reads = readFor(10);
        EXPECT_GT(a.finish(), 0);
        if (b) {
            EXPECT_GT(b->finish(), 0);
        }
        if (child) {
            QFile(stop).open(QIODevice::WriteOnly);
            EXPECT_EQ(storage_test::finishChild(*child), 0);
        }
        EXPECT_EQ(reads.torn, 0) << "of " << reads.records << " records read";
        EXPECT_EQ(reads.failures, 0);
        // The reads met the saves: many records were read in more than one version.
        EXPECT_GT(reads.changes, 10 * kRecords);
        RecordProperty("recordsRead", std::to_string(reads.records));
        RecordProperty("versionsMet", std::to_string(reads.changes));
    }

    // A workstation of `kind` that holds the register's lock (a save under
    // way) when a read begins or in the middle of a scan, and lets go while
    // the read waits, or never: the read waits once, within one bound,
    // whatever its blocks and parts, then reads every record or ends with InUse.
    void readWhileAWriterHoldsTheLock(LockHolder::Kind kind)
    {
        const ShortLockWait shortWait;
        // Four blocks for each of the parts of a shared scan.
        const qint64 records = RecordFile::kMostParts * 4 * (RecordFile::kScanBlockBytes / TSchedaCliente.size);
        {
            QFile f(path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray one = version('Z', 1).bytes();
            for (qint64 i = 0; i < records; ++i)
                ASSERT_EQ(f.write(one), one.size());
        }
        enum class Read { Record, Block, Whole, Parts };
        enum class From { TheStart, TheFirstRecord };
        const auto name = [](Read read) {
            switch (read) {
            case Read::Record: return "one record";
            case Read::Block: return "a block";
            case Read::Whole: return "a whole scan";
            case Read::Parts: return "a scan by parts";
            }
            return "";
        };
        for (const Read read : {Read::Record, Read::Block, Read::Whole, Read::Parts}) {
            for (const From from : {From::TheStart, From::TheFirstRecord}) {
                if (from == From::TheFirstRecord && (read == Read::Record || read == Read::Block))
                    continue;
                for (const bool letsGo : {true, false}) {
                    SCOPED_TRACE(std::string(name(read)) + ", held from " +
                                 (from == From::TheStart ? "the start, " : "the first record on, ") +
                                 LockHolder::name(kind) + (letsGo ? ", lets go" : ", never lets go"));
                    const ScanParts parts(read == Read::Parts);
                    std::optional<LockHolder> other;
                    // Set once the other workstation holds the lock (a part
                    // on a worker may begin to wait while it is being made).
                    std::atomic<LockHolder*> holding = nullptr;
                    const auto hold = [&] {
                        other.emplace(kind, path(), RegisterLock::claimPath(path()));
                        if (!letsGo)
                            other->stop();
                        holding = &*other;
                    };
                    if (from == From::TheStart)
                        hold();
                    const LockWaits waits([&] {
                        if (!letsGo)
                            return;
                        while (!holding)
                            std::this_thread::yield();
                        holding.load()->letGo();
                    });
                    RecordFile file;
                    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
                    std::atomic<qint64> seen = 0;
                    // From the first record on, the other workstation takes
                    // the lock as soon as the scan lets go of it between two
                    // blocks; the scan goes slowly until then.
                    std::thread taking;
                    const auto each = [&](qint64 position, const RecordView& record) {
                        EXPECT_TRUE(whole(record));
                        if (from == From::TheFirstRecord) {
                            // The calling thread reads the first part (position 1).
                            if (position == 1)
                                taking = std::thread(hold);
                            if (!holding)
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        }
                        ++seen;
                    };
                    FileStatus status;
                    qint64 expected = records;
                    switch (read) {
                    case Read::Record: {
                        Record record(TSchedaCliente);
                        if ((status = file.read(1, record)))
                            each(1, record.view());
                        expected = 1;
                        break;
                    }
                    case Read::Block: {
                        QByteArray block;
                        qint64 got = 0;
                        if ((status = file.readBlock(1, 10, block, got)))
                            seen = got;
                        expected = 10;
                        break;
                    }
                    case Read::Whole: status = file.forEach(each); break;
                    case Read::Parts:
                        status = file.forEachShared(
                            [](int, qint64) {},
                            [&](int, qint64 position, const RecordView& record) { each(position, record); });
                        break;
                    }
                    if (taking.joinable())
                        taking.join();
                    file.close();
                    EXPECT_EQ(waits.started(), 1);
                    EXPECT_EQ(waits.ended(), 1);
                    if (letsGo) {
                        EXPECT_TRUE(status) << status.describe().toStdString();
                        EXPECT_EQ(seen, expected);
                    } else {
                        EXPECT_EQ(status.error(), FileError::InUse);
                        EXPECT_LT(seen, from == From::TheStart ? 1 : records);
                    }
                }
            }
        }
    }
};

// The other workstations are open file descriptions of this process, or
// another process: suites of their own, which run beside each other (a
// process that starts another cannot run under every tool).
using WholeRecordsAmongThreads = WholeRecords;
using WholeRecordsAmongProcesses = WholeRecords;

// Two other workstations as two other open file descriptions of this
// process, or another process and another open file description, save
// records all the time while this one reads them (about one read in 50,000
// came half from one save and half from another without the lock).

TEST_F(WholeRecordsAmongThreads, EveryRecordReadIsOneWholeSaveWhileOtherDescriptionsRewriteThem)
{
    readWhileOthersRewrite(false);
}

TEST_F(WholeRecordsAmongProcesses, EveryRecordReadIsOneWholeSaveWhileAnotherProcessRewritesThem)
{
    readWhileOthersRewrite(true);
}

// Another open file description, or a stopped process, holding the
// register's lock: one bounded wait for a read of any kind.
TEST_F(WholeRecordsAmongThreads, AWriterHoldingTheLockCostsAReadOneBoundedWait)
{
    readWhileAWriterHoldsTheLock(LockHolder::Kind::FileDescription);
}

TEST_F(WholeRecordsAmongProcesses, AWriterHoldingTheLockCostsAReadOneBoundedWait)
{
    readWhileAWriterHoldsTheLock(LockHolder::Kind::Process);
}

// ---- Work done in child processes (run only through the tests above). ----

TEST(StorageChild, DISABLED_RewriteUntilStopped)
{
    const QString path = childVariable("CORVESTA_CHILD_FILE");
    const QString stop = childVariable("CORVESTA_CHILD_STOP");
    const qint64 records = childVariable("CORVESTA_CHILD_COUNT").toLongLong();
    ASSERT_FALSE(path.isEmpty());
    ASSERT_GT(records, 0);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path, TSchedaCliente));
    qint64 written = 0;
    const QDeadlineTimer bound(120000);
    for (qint64 n = 0; !QFileInfo::exists(stop) && !bound.hasExpired(); ++n) {
        if (!file.rewrite(n % records + 1, version('P', n)))
            continue;
        if (++written == 1) {
            // The test reads once this process saves.
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
    EXPECT_GT(written, 0);
}

}  // namespace
