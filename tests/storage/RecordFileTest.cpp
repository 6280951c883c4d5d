/*
 * Tests RecordFile, which keeps fixed-size records of one layout (here TSchedaCliente, S bytes
 * each) back to back in a file and numbers them from 1. Records are built with customer and
 * written as raw bytes with writeAll. sameBytes compares the file before and after each call,
 * showing that refused calls leave it alone and that a rewrite touches only its own record. Beyond
 * reading, rewriting, appending, block reads and scans, the tests cover odd paths, a partial
 * trailing record, random bytes and the lock other holders take on the file. Child processes
 * append together or run with fewer rights or under a file-size limit.
 */
#include "storage/RecordFile.h"
#include "storage/layouts/CustomerLayout.h"

#include "ChildProcess.h"
#include "support/Harness.h"
#include "support/OddFiles.h"
#include "support/Workstations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <random>

using namespace storage;
using storage_test::childVariable;
using testing_support::HarnessTest;
using testing_support::LockHolder;
using testing_support::LockWaits;
using testing_support::ShortLockWait;

namespace {

// Byte size of one TSchedaCliente record. The tests rely on record n starting at (n-1)*S: record 3
// starts at 6604, and eleven records make 36322 bytes.
constexpr int S = 3302;

// Repeats mark, number and a dash until there are at least 250 characters, then cuts at 250. For
// mark A and i 1 it begins A1-A1-, so every record carries long text that differs by mark and
// number.
QString noteFor(const QString& mark, int i)
{
    QString note;
    while (note.size() < 250)
        note += mark + QString::number(i) + u'-';
    return note.left(250);
}

// Cliente is the mark, a blank and i as four digits, for example A 0001 for i 1. The scans below
// rebuild that from position minus one. Ricontatta is set for even i.
Record customer(const QString& mark, int i)
{
    Record r(TSchedaCliente);
    r.setText(u"Cliente", mark + u' ' + QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')));
    r.setText(u"Email", mark.toLower() + QString::number(i) + QStringLiteral("@example.it"));
    r.setText(u"Note", noteFor(mark, i));
    r.setFlag(u"Ricontatta", i % 2 == 0);
    return r;
}

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Truncates, so the file holds exactly these bytes. A failed open or short write ends only this
// helper.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The exact bytes of a file holding count records numbered 0 to count-1 with the given mark.
QByteArray records(int count, const QString& mark = QStringLiteral("R"))
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += customer(mark, i).bytes();
    return bytes;
}

// Compares two files' bytes and reports the first difference instead of every byte.
::testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    // Counts the shared prefix, so at is the first differing byte, or the shorter size when one
    // array begins the other.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                         << ", first difference at byte " << at;
}

class RecordFileTest : public HarnessTest {
protected:
    // Every test works on Clienti.wqk in the harness folder.
    QString path() const { return h.file(QStringLiteral("Clienti.wqk")); }
};

// A small layout of another size, for mismatches.
constexpr auto kSmall = makeLayout("Small", {textField("A", 10, "txtA")});

}  // namespace

TEST_F(RecordFileTest, OpeningCreatesAMissingFileEmpty)
{
    RecordFile file;
    // Opening a missing path creates a zero-length file holding zero records.
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.count().valueOr(-1), 0);
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(QFileInfo(path()).isFile());
    EXPECT_EQ(QFileInfo(path()).size(), 0);
}

TEST_F(RecordFileTest, OpeningNeverTruncates)
{
    // Three records and a four-byte tail: count leaves out the tail, and opening must not cut it
    // off.
    const QByteArray bytes = records(3) + QByteArray("tail");
    writeAll(path(), bytes);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    EXPECT_EQ(file.count().valueOr(-1), 3);
    file.close();
    EXPECT_TRUE(sameBytes(readAll(path()), bytes));
}

TEST_F(RecordFileTest, ADirectoryIsNotARecordFile)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    RecordFile file;
    const FileStatus status = file.ApriArchivio(path(), TSchedaCliente);
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error(), FileError::OpenFailed);
    // The system error is kept beside the FileError: here EISDIR, and the directory stays as it
    // was.
    EXPECT_EQ(status.systemError(), EISDIR);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(RecordFileTest, AFileInAMissingFolderCannotBeCreated)
{
    const QString missing = h.file(QStringLiteral("manca/Clienti.wqk"));
    RecordFile file;
    const FileStatus status = file.ApriArchivio(missing, TSchedaCliente);
    EXPECT_EQ(status.error(), FileError::OpenFailed);
    // Opening creates no missing parent folder, and an empty path fails as well.
    EXPECT_FALSE(QFileInfo::exists(h.file(QStringLiteral("manca"))));
    EXPECT_FALSE(file.ApriArchivio(QString(), TSchedaCliente));
}

TEST_F(RecordFileTest, ADeviceIsNotARecordFile)
{
    RecordFile file;
    // A character device is refused as NotARegularFile, a different error from OpenFailed.
    EXPECT_EQ(file.ApriArchivio(QStringLiteral("/dev/null"), TSchedaCliente).error(), FileError::NotARegularFile);
    EXPECT_FALSE(file.isOpen());
}

TEST_F(RecordFileTest, EveryOperationNeedsAnOpenFile)
{
    RecordFile file;
    Record r(TSchedaCliente);
    QByteArray buffer;
    qint64 got = -1;
    EXPECT_EQ(file.count().error(), FileError::NotOpen);
    EXPECT_EQ(file.read(1, r).error(), FileError::NotOpen);
    EXPECT_EQ(file.readBlock(1, 10, buffer, got).error(), FileError::NotOpen);
    // readBlock sets got to 0 even when it fails.
    EXPECT_EQ(got, 0);
    EXPECT_EQ(file.rewrite(1, r).error(), FileError::NotOpen);
    EXPECT_EQ(file.append(r).error(), FileError::NotOpen);
    EXPECT_EQ(file.forEach([](qint64, const RecordView&) {}).error(), FileError::NotOpen);
    EXPECT_TRUE(file.close());

    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    file.close();
    // After close every call is refused again, and the file stays empty.
    EXPECT_EQ(file.append(r).error(), FileError::NotOpen);
    EXPECT_EQ(QFileInfo(path()).size(), 0);
}

TEST_F(RecordFileTest, AnInvalidLayoutIsRefused)
{
    RecordFile file;
    // A default Layout is refused before any file is created.
    EXPECT_EQ(file.ApriArchivio(path(), Layout()).error(), FileError::LayoutMismatch);
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(RecordFileTest, AppendReturnsTheOneBasedPositionAndReadGivesItBack)
{
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    EXPECT_EQ(file.append(customer(QStringLiteral("A"), 0)).valueOr(-1), 1);
    EXPECT_EQ(file.append(customer(QStringLiteral("A"), 1)).valueOr(-1), 2);
    EXPECT_EQ(file.append(customer(QStringLiteral("A"), 2)).valueOr(-1), 3);
    EXPECT_EQ(file.count().valueOr(-1), 3);
    Record r(TSchedaCliente);
    ASSERT_TRUE(file.read(2, r));
    EXPECT_EQ(r.text(u"Cliente"), QStringLiteral("A 0001"));
    EXPECT_EQ(r.text(u"Note"), noteFor(QStringLiteral("A"), 1));
    EXPECT_EQ(r.flag(u"Ricontatta"), std::optional<bool>(false));
    file.close();
    // Appended records hold exactly their bytes, one after another, with nothing in between.
    EXPECT_TRUE(sameBytes(readAll(path()), records(3, QStringLiteral("A"))));
}

TEST_F(RecordFileTest, ReadingOutsideOneToCountIsRefused)
{
    writeAll(path(), records(2));
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    Record r(TSchedaCliente);
    r.setText(u"Cliente", u"untouched");
    // 0, one past the count, a negative position and 2^40 are all refused, and the record passed
    // in keeps its content each time.
    for (qint64 position : {qint64(0), qint64(3), qint64(-1), qint64(1) << 40}) {
        EXPECT_EQ(file.read(position, r).error(), FileError::PositionOutOfRange) << position;
        EXPECT_EQ(r.text(u"Cliente"), QStringLiteral("untouched"));
    }
    EXPECT_TRUE(file.read(2, r));
}

TEST_F(RecordFileTest, RewritingAtZeroOrPastTheCountIsRefused)
{
    const QByteArray before = records(10);
    writeAll(path(), before);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    const Record r = customer(QStringLiteral("X"), 99);
    // With 10 records only 1 to 10 are valid. On an empty file even 1 is refused, so rewrite never
    // makes a file longer.
    EXPECT_EQ(file.rewrite(0, r).error(), FileError::PositionOutOfRange);
    EXPECT_EQ(file.rewrite(11, r).error(), FileError::PositionOutOfRange);
    EXPECT_EQ(file.rewrite(-5, r).error(), FileError::PositionOutOfRange);
    file.close();
    EXPECT_TRUE(sameBytes(readAll(path()), before));

    RecordFile empty;
    const QString other = h.file(QStringLiteral("Vuoto.wqk"));
    ASSERT_TRUE(empty.ApriArchivio(other, TSchedaCliente));
    EXPECT_EQ(empty.rewrite(1, r).error(), FileError::PositionOutOfRange);
    empty.close();
    EXPECT_EQ(QFileInfo(other).size(), 0);
}

TEST_F(RecordFileTest, RewritingRecordThreeOfTenTouchesOnlyItsBytes)
{
    const QByteArray before = records(10);
    writeAll(path(), before);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    const Record r = customer(QStringLiteral("NUOVO"), 3);
    ASSERT_TRUE(file.rewrite(3, r));
    EXPECT_EQ(file.count().valueOr(-1), 10);
    file.close();
    const QByteArray after = readAll(path());
    ASSERT_EQ(after.size(), before.size());
    // Record 3 spans bytes 6604 to 9905, that is 2*S to 3*S-1. Everything before and after it must
    // be unchanged.
    EXPECT_TRUE(sameBytes(after.left(6604), before.left(6604)));
    EXPECT_TRUE(sameBytes(after.mid(6604, S), r.bytes()));
    EXPECT_TRUE(sameBytes(after.mid(9906), before.mid(9906)));
}

TEST_F(RecordFileTest, AppendingToATenRecordFileGivesElevenAnd36322Bytes)
{
    writeAll(path(), records(10));
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    EXPECT_EQ(file.append(customer(QStringLiteral("N"), 10)).valueOr(-1), 11);
    file.close();
    // Eleven records of S bytes: 11 * 3302 = 36322.
    EXPECT_EQ(QFileInfo(path()).size(), 36322);
}

TEST_F(RecordFileTest, ARecordOfAnotherSizeIsRefused)
{
    writeAll(path(), records(2));
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    Record small(kSmall);
    // A record whose layout has another size is refused by read, rewrite and append alike, and the
    // file keeps its bytes.
    EXPECT_EQ(file.read(1, small).error(), FileError::LayoutMismatch);
    EXPECT_EQ(file.rewrite(1, small).error(), FileError::LayoutMismatch);
    EXPECT_EQ(file.append(small).error(), FileError::LayoutMismatch);
    file.close();
    EXPECT_TRUE(sameBytes(readAll(path()), records(2)));
}

TEST_F(RecordFileTest, ForEachVisitsEveryRecordInOrderInBlocks)
{
    // A file of a dozen blocks and one of fifty.
    for (const int count : {1000, 4000}) {
        SCOPED_TRACE(count);
        writeAll(path(), records(count));
        RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
        qint64 expected = 1;
        // Each position is checked against a running counter, so records out of order or skipped
        // are caught. Cliente is rebuilt from position minus one, as customer wrote it.
        const FileStatus status = file.forEach([&](qint64 position, const RecordView& r) {
            EXPECT_EQ(position, expected);
            EXPECT_EQ(r.text(u"Cliente"), QStringLiteral("R %1").arg(position - 1, 4, 10, QChar(u'0')));
            ++expected;
        });
        EXPECT_TRUE(status);
        EXPECT_EQ(expected, count + 1);

        // Stopped by the callback anywhere.
        for (const int stop : {1, 100, count - 1}) {
            int visited = 0;
            // A callback that returns bool stops the scan at its first false. With stop 100,
            // positions 1 to 99 return true and 100 returns false, so exactly 100 are visited. A
            // stopped scan still reports success.
            EXPECT_TRUE(file.forEach([&](qint64 position, const RecordView&) {
                ++visited;
                return position < stop;
            }));
            EXPECT_EQ(visited, stop);
        }
    }
}

TEST_F(RecordFileTest, AScanWithinAScanReadsBothFilesRight)
{
    // The thread's kept block is lent to one scan at a time.
    writeAll(path(), records(1000));
    const QString other = h.file(QStringLiteral("Altri.wqk"));
    writeAll(other, records(700, QStringLiteral("S")));
    RecordFile outer;
    RecordFile inner;
    ASSERT_TRUE(outer.ApriArchivio(path(), TSchedaCliente));
    ASSERT_TRUE(inner.ApriArchivio(other, TSchedaCliente));
    int innerScans = 0;
    EXPECT_TRUE(outer.forEach([&](qint64 position, const RecordView& r) {
        EXPECT_EQ(r.text(u"Cliente"), QStringLiteral("R %1").arg(position - 1, 4, 10, QChar(u'0')));
        // Only positions 1, 401 and 801 start an inner scan, hence three. Each inner scan must
        // read all 700 records of the other file while the outer scan is mid-way.
        if (position % 400 != 1)
            return;
        ++innerScans;
        EXPECT_TRUE(inner.forEach([&](qint64 at, const RecordView& s) {
            EXPECT_EQ(s.text(u"Cliente"), QStringLiteral("S %1").arg(at - 1, 4, 10, QChar(u'0')));
        }));
    }));
    EXPECT_EQ(innerScans, 3);
}

TEST_F(RecordFileTest, AThreadsBlockReadiedBeforeOrDuringAScanLeavesEveryScanRight)
{
    // Readied as the program readies each thread while it waits (more than a
    // thread keeps is asked for too), then again in the middle of a scan,
    // whose block it must leave as it is.
    writeAll(path(), records(1000));
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    // A block of kScanBlockBytes and one of 4 MiB are both tried. Readying again at position 50
    // must not disturb the rest of that scan.
    for (const std::size_t bytes : {std::size_t(RecordFile::kScanBlockBytes), std::size_t(4) << 20}) {
        SCOPED_TRACE(bytes);
        prepareKeptBlock(bytes);
        qint64 expected = 1;
        EXPECT_TRUE(file.forEach([&](qint64 position, const RecordView& r) {
            EXPECT_EQ(r.text(u"Cliente"), QStringLiteral("R %1").arg(position - 1, 4, 10, QChar(u'0')));
            if (position == 50)
                prepareKeptBlock(bytes);
            ++expected;
        }));
        EXPECT_EQ(expected, 1001);
    }
}

TEST_F(RecordFileTest, ForEachOnAnEmptyFileVisitsNothing)
{
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    int visited = 0;
    // An empty file scans successfully without calling the callback.
    EXPECT_TRUE(file.forEach([&](qint64, const RecordView&) { ++visited; }));
    EXPECT_EQ(visited, 0);
}

TEST_F(RecordFileTest, ReadBlockReadsWholeRecordsUpToTheCount)
{
    writeAll(path(), records(25));
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    QByteArray buffer;
    qint64 got = 0;
    // got counts the whole records read: from 21 of 25 only 5 remain. Position 26, one past the
    // count, reads none without error. Positions 27 and 0 and a negative count are out of range.
    ASSERT_TRUE(file.readBlock(1, 10, buffer, got));
    EXPECT_EQ(got, 10);
    EXPECT_TRUE(sameBytes(buffer, records(10)));
    ASSERT_TRUE(file.readBlock(21, 10, buffer, got));
    EXPECT_EQ(got, 5);
    EXPECT_TRUE(sameBytes(buffer, records(25).mid(20 * S)));
    ASSERT_TRUE(file.readBlock(26, 10, buffer, got));
    EXPECT_EQ(got, 0);
    EXPECT_EQ(file.readBlock(27, 10, buffer, got).error(), FileError::PositionOutOfRange);
    EXPECT_EQ(file.readBlock(0, 10, buffer, got).error(), FileError::PositionOutOfRange);
    EXPECT_EQ(file.readBlock(1, -1, buffer, got).error(), FileError::PositionOutOfRange);
}

TEST_F(RecordFileTest, ATrailingPartialRecordIsNeverReadAndTheNextRecordTakesItsPlace)
{
    // 100 filler bytes after two whole records, too few for a third.
    const QByteArray tail(100, '\x5A');
    const QByteArray before = records(2) + tail;
    writeAll(path(), before);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    EXPECT_EQ(file.count().valueOr(-1), 2);
    Record r(TSchedaCliente);
    EXPECT_EQ(file.read(3, r).error(), FileError::PositionOutOfRange);
    int visited = 0;
    EXPECT_TRUE(file.forEach([&](qint64, const RecordView&) { ++visited; }));
    EXPECT_EQ(visited, 2);
    QByteArray buffer;
    qint64 got = 0;
    // Asking for 100 records gives only the two whole ones, 2*S bytes.
    ASSERT_TRUE(file.readBlock(1, 100, buffer, got));
    EXPECT_EQ(got, 2);
    EXPECT_EQ(buffer.size(), 2 * S);

    const Record replacement = customer(QStringLiteral("B"), 7);
    // Rewriting record 2 leaves the partial tail alone, and position 3 is still out of range.
    ASSERT_TRUE(file.rewrite(2, replacement));
    EXPECT_EQ(file.rewrite(3, replacement).error(), FileError::PositionOutOfRange);
    const QByteArray tailAfterRewrite = readAll(path()).mid(2 * S);
    EXPECT_TRUE(sameBytes(tailAfterRewrite, tail));
    const Record added = customer(QStringLiteral("C"), 8);
    // The new record goes at 2*S, after the last whole record, and replaces the tail, so the file
    // ends up exactly 3*S bytes.
    EXPECT_EQ(file.append(added).valueOr(-1), 3);
    file.close();
    const QByteArray after = readAll(path());
    EXPECT_EQ(after.size(), 3 * S);
    EXPECT_TRUE(sameBytes(after.left(S), before.left(S)));
    EXPECT_TRUE(sameBytes(after.mid(S, S), replacement.bytes()));
    EXPECT_TRUE(sameBytes(after.mid(2 * S), added.bytes()));
}

TEST_F(RecordFileTest, RandomBytesAreReadWithoutHarmAndARewriteStaysInItsRecord)
{
    // A fixed seed gives the same bytes on each run: 50 whole records plus 77 extra bytes.
    std::mt19937 random(2024);
    QByteArray before(50 * S + 77, Qt::Uninitialized);
    for (char& c : before)
        c = static_cast<char>(random());
    writeAll(path(), before);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    qint64 decoded = 0;
    EXPECT_TRUE(file.forEach([&](qint64, const RecordView& r) {
        for (int i = 0; i < r.layout().fieldCount(); ++i) {
            // Whatever a length byte holds, the text must stay within the field's capacity, and
            // reading a flag must not fail.
            EXPECT_LE(r.text(i).size(), r.layout().field(i).capacity);
            (void)r.flag(i);
        }
        ++decoded;
    }));
    EXPECT_EQ(decoded, 50);
    Record r(TSchedaCliente);
    ASSERT_TRUE(file.read(7, r));
    // read hands back the record's raw bytes unchanged, even where they make no sense.
    EXPECT_EQ(r.bytes(), before.mid(6 * S, S));
    r.setText(u"Cliente", u"RIPARATO");
    ASSERT_TRUE(file.rewrite(7, r));
    file.close();
    const QByteArray after = readAll(path());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(sameBytes(after.left(6 * S), before.left(6 * S)));
    EXPECT_TRUE(sameBytes(after.mid(7 * S), before.mid(7 * S)));
    // Text is stored as a length byte and then the characters. RIPARATO has 8 characters, so the
    // record starts with 8 and then the letters, while the other 49 records and the 77-byte tail
    // stay as they were.
    EXPECT_TRUE(sameBytes(after.mid(6 * S, 9), QByteArray("\x08RIPARATO")));
}

TEST_F(RecordFileTest, LengthBytesOf255ReadAsTheCapacity)
{
    // Every byte is 0xFF. A length of 255 reads as the field's full capacity, 50 for Cliente and
    // 250 for Desc03, and such a flag byte reads as no value.
    writeAll(path(), QByteArray(3 * S, '\xFF'));
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    EXPECT_TRUE(file.forEach([&](qint64, const RecordView& r) {
        EXPECT_EQ(r.text(u"Cliente").size(), 50);
        EXPECT_EQ(r.text(u"Desc03").size(), 250);
        EXPECT_FALSE(r.flag(u"Ricontatta").has_value());
    }));
}

TEST_F(RecordFileTest, AMovedFileStaysOpen)
{
    RecordFile a;
    ASSERT_TRUE(a.ApriArchivio(path(), TSchedaCliente));
    // Moving hands over the open file: the source reports closed, and the target made by move
    // assignment can still append.
    RecordFile b(std::move(a));
    EXPECT_FALSE(a.isOpen());
    EXPECT_TRUE(b.isOpen());
    EXPECT_EQ(b.path(), path());
    RecordFile c;
    c = std::move(b);
    EXPECT_EQ(c.append(customer(QStringLiteral("M"), 1)).valueOr(-1), 1);
}

TEST_F(RecordFileTest, AppendWaitsWhileAnotherHolderHasTheLock)
{
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    // Another workstation: another open file description of the same file.
    const int other = ::open(QFile::encodeName(path()).constData(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    // Once the append has found the lock held and begun to wait, the other
    // holder appends its record and lets go.
    const QByteArray theirs = customer(QStringLiteral("O"), 0).bytes();
    // Runs once append has begun waiting: the other holder writes its own record at offset 0 and
    // unlocks. append must take the count as it is after getting the lock, so its record lands at
    // position 2, not 1.
    const LockWaits waits([&] {
        ASSERT_EQ(::pwrite(other, theirs.constData(), theirs.size(), 0), theirs.size());
        ASSERT_EQ(::flock(other, LOCK_UN), 0);
    });
    const qint64 position = file.append(customer(QStringLiteral("L"), 0)).valueOr(-1);
    ::close(other);
    EXPECT_EQ(waits.started(), 1);
    EXPECT_EQ(position, 2);
    file.close();
    const QByteArray after = readAll(path());
    EXPECT_TRUE(sameBytes(after, theirs + customer(QStringLiteral("L"), 0).bytes()));
}

TEST_F(RecordFileTest, TheRegisterLockIsWaitedForWithinABound)
{
    const ShortLockWait shortWait;
    enum class Write { Append, Rewrite };
    enum class Holder { LetsGoDuringTheWait, NeverLetsGo };
    // Eight cases: append or rewrite, a lock held by another file description or another process,
    // and a holder that lets go during the wait or never does. Each case waits once. If the holder
    // lets go, the write lands, appended or replacing record 1. Otherwise InUse is reported and
    // the file keeps its bytes.
    for (const Write write : {Write::Append, Write::Rewrite}) {
        for (const auto kind : {LockHolder::Kind::FileDescription, LockHolder::Kind::Process}) {
            for (const Holder behaviour : {Holder::LetsGoDuringTheWait, Holder::NeverLetsGo}) {
                const bool append = write == Write::Append;
                const bool letsGo = behaviour == Holder::LetsGoDuringTheWait;
                SCOPED_TRACE(std::string(append ? "append, " : "rewrite, ") + LockHolder::name(kind) +
                             (letsGo ? ", lets go" : ", never lets go"));
                const QByteArray before = records(2);
                writeAll(path(), before);
                RecordFile file;
                ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
                LockHolder other(kind, path());
                if (!letsGo)
                    other.stop();
                const LockWaits waits([&] {
                    if (letsGo)
                        other.letGo();
                });
                const Record mine = customer(QStringLiteral("M"), 7);
                // rewrite waits for the lock just as append does.
                const FileStatus status = append ? file.append(mine).status() : file.rewrite(1, mine);
                file.close();
                EXPECT_EQ(waits.started(), 1);
                EXPECT_EQ(waits.ended(), 1);
                if (letsGo) {
                    EXPECT_TRUE(status.ok()) << status.describe().toStdString();
                    EXPECT_TRUE(
                        sameBytes(readAll(path()), append ? before + mine.bytes() : mine.bytes() + before.mid(S)));
                } else {
                    EXPECT_EQ(status.error(), FileError::InUse);
                    EXPECT_TRUE(sameBytes(readAll(path()), before));
                }
            }
        }
    }
}

TEST_F(RecordFileTest, ARegisterThatIsASymbolicLinkIsRefused)
{
    // The link in the harness folder points outside it, to an existing file or to nothing. Opening
    // fails with ELOOP, and nothing outside the folder changes.
    const testing_support::OutsideFolder outside;
    const QByteArray theirs = "un file qualsiasi fuori dalla cartella";
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling" : "existing target");
        QFile::remove(path());
        QFile::remove(outside.file(QStringLiteral("bersaglio")));
        if (!dangling)
            outside.writeFile(QStringLiteral("bersaglio"), theirs);
        ASSERT_TRUE(QFile::link(outside.file(QStringLiteral("bersaglio")), path()));
        const auto before = outside.content();
        RecordFile file;
        const FileStatus opened = file.ApriArchivio(path(), TSchedaCliente);
        EXPECT_EQ(opened.error(), FileError::OpenFailed);
        EXPECT_EQ(opened.systemError(), ELOOP);
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(outside.content(), before);
        EXPECT_TRUE(QFileInfo(path()).isSymLink());
    }
}

TEST_F(RecordFileTest, TwoProcessesAppendingTogetherKeepEveryRecord)
{
    constexpr int kEach = 500;
    // Two child processes, marked A and B, each append 500 records and are started together so
    // their appends overlap.
    auto children = storage_test::startTogether(QStringLiteral("AppendMany"), h.folder(),
                                                {{{QStringLiteral("CORVESTA_CHILD_FILE"), path()},
                                                  {QStringLiteral("CORVESTA_CHILD_MARK"), QStringLiteral("A")},
                                                  {QStringLiteral("CORVESTA_CHILD_COUNT"), QString::number(kEach)}},
                                                 {{QStringLiteral("CORVESTA_CHILD_FILE"), path()},
                                                  {QStringLiteral("CORVESTA_CHILD_MARK"), QStringLiteral("B")},
                                                  {QStringLiteral("CORVESTA_CHILD_COUNT"), QString::number(kEach)}}});
    auto& a = children[0];
    auto& b = children[1];
    EXPECT_EQ(storage_test::finishChild(*a), 0);
    EXPECT_EQ(storage_test::finishChild(*b), 0);

    // Exactly 1000 whole records of S bytes, so no append was lost, doubled or torn.
    ASSERT_EQ(QFileInfo(path()).size(), qint64(2 * kEach) * S);
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), TSchedaCliente));
    int next[2] = {0, 0};
    int switches = 0;
    QString previous;
    EXPECT_TRUE(file.forEach([&](qint64, const RecordView& r) {
        const QString name = r.text(u"Cliente");
        const QString mark = name.left(1);
        // An ASSERT inside the callback ends only that call of the lambda.
        ASSERT_TRUE(mark == u"A" || mark == u"B") << name.toStdString();
        const int which = mark == u"A" ? 0 : 1;
        // mid(2) skips the mark and the blank, leaving the four digits.
        const int i = name.mid(2).toInt();
        // Each process's records are whole and in its own order.
        EXPECT_EQ(i, next[which]);
        next[which] = i + 1;
        EXPECT_EQ(r.text(u"Note"), noteFor(mark, i));
        EXPECT_EQ(r.text(u"Email"), mark.toLower() + QString::number(i) + QStringLiteral("@example.it"));
        EXPECT_EQ(r.flag(u"Ricontatta"), std::optional<bool>(i % 2 == 0));
        // switches counts changes between A and B runs. It is only recorded as a property, not
        // asserted.
        if (!previous.isEmpty() && previous != mark)
            ++switches;
        previous = mark;
    }));
    EXPECT_EQ(next[0], kEach);
    EXPECT_EQ(next[1], kEach);
    RecordProperty("interleavings", switches);
}

TEST_F(RecordFileTest, AReadOnlyFileCannotBeOpenedAndIsLeftAlone)
{
    const QByteArray before = records(2);
    writeAll(path(), before);
    // The folder stays open to others while the file is made read-only for everyone. The open is
    // tried in a child that drops root first.
    ASSERT_EQ(::chmod(QFile::encodeName(h.folder()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    EXPECT_EQ(storage_test::runChild(QStringLiteral("OpenWithoutWritePermission"),
                                     {{QStringLiteral("CORVESTA_CHILD_FILE"), path()},
                                      {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0")}}),
              0);
    EXPECT_TRUE(sameBytes(readAll(path()), before));
}

TEST_F(RecordFileTest, AnAppendThatCannotBeWrittenLeavesTheFileAsItWas)
{
    const QByteArray before = records(2);
    writeAll(path(), before);
    EXPECT_EQ(storage_test::runChild(QStringLiteral("AppendPastTheFileSizeLimit"),
                                     {{QStringLiteral("CORVESTA_CHILD_FILE"), path()}}),
              0);
    EXPECT_TRUE(sameBytes(readAll(path()), before));
}

// ---- Work done in child processes (run only through the tests above). ----

TEST(StorageChild, DISABLED_AppendMany)
{
    const QString path = childVariable("CORVESTA_CHILD_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "run by TwoProcessesAppendingTogetherKeepEveryRecord";
    const QString mark = childVariable("CORVESTA_CHILD_MARK");
    const int count = childVariable("CORVESTA_CHILD_COUNT").toInt();
    std::vector<Record> prepared;
    for (int i = 0; i < count; ++i)
        prepared.push_back(customer(mark, i));
    // Every record is built before the start signal, so the two processes spend their shared time
    // on the file.
    storage_test::readyThenWaitForGo();
    for (int i = 0; i < count; ++i) {
        // One user action each: open, append, close.
        RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(path, TSchedaCliente));
        // Each append reopens the file, so its position comes from the file as it stands, with the
        // other process's records included.
        const FileResult<qint64> position = file.append(prepared[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(position) << position.status().describe().toStdString();
        ASSERT_TRUE(file.close());
    }
}

TEST(StorageChild, DISABLED_OpenWithoutWritePermission)
{
    const QString path = childVariable("CORVESTA_CHILD_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "run by AReadOnlyFileCannotBeOpenedAndIsLeftAlone";
    if (::geteuid() == 0) {
        // Root may write anything: become an ordinary user first.
        ASSERT_EQ(::setgroups(0, nullptr), 0);
        ASSERT_EQ(::setgid(65534), 0);
        ASSERT_EQ(::setuid(65534), 0);
        ::prctl(PR_SET_DUMPABLE, 1);
    }
    RecordFile file;
    const FileStatus status = file.ApriArchivio(path, TSchedaCliente);
    EXPECT_EQ(status.error(), FileError::OpenFailed);
    // Without write permission the open fails with EACCES rather than falling back to reading
    // only.
    EXPECT_EQ(status.systemError(), EACCES);
    EXPECT_FALSE(file.isOpen());
}

TEST(StorageChild, DISABLED_AppendPastTheFileSizeLimit)
{
    const QString path = childVariable("CORVESTA_CHILD_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "run by AnAppendThatCannotBeWrittenLeavesTheFileAsItWas";
    RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path, TSchedaCliente));
    ::signal(SIGXFSZ, SIG_IGN);
    // Room for a hundred bytes of the new record, not for all of it.
    const rlimit limit{2 * S + 100, 2 * S + 100};
    // Two records fill 6604 bytes and the limit is 6704, while the new record would end at 9906,
    // so its write stops short with EFBIG.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const FileResult<qint64> position = file.append(customer(QStringLiteral("Z"), 1));
    EXPECT_EQ(position.error(), FileError::WriteFailed);
    EXPECT_EQ(position.status().systemError(), EFBIG);
    // The count stays at 2, and the parent then finds the file's bytes as before, so no part of
    // the failed record remains.
    EXPECT_EQ(file.count().valueOr(-1), 2);
    EXPECT_TRUE(file.close());
}
