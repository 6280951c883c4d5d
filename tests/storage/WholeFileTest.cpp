/*
 * Tests reading a whole file under a size limit and a link rule, and saving a whole file from a
 * buffer or from a writer that streams into a device. A save writes a fresh hidden file beside the
 * target and leaves only the target behind, whether it succeeds or fails. It keeps the target's
 * permissions and refuses symbolic links and anything that is not a regular file. Other tests
 * check that only old leftovers of saves are cleared, how saves behave on a full disk, and that a
 * FileLock stays exclusive until released.
 */
#include "storage/WholeFile.h"

#include "support/FullDisk.h"
#include "support/Harness.h"
#include "support/OddFiles.h"
#include "support/Workstations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>
#include <functional>

using namespace storage;
using testing_support::FullDisk;
using testing_support::HarnessTest;
using testing_support::oddFiles;
using testing_support::ShortLockWait;

namespace {

class WholeFileTest : public HarnessTest {
protected:
    QString path() const { return h.file(QStringLiteral("Cliente.pdf")); }
    // Returns the permission bits, including setuid, setgid and sticky; if stat fails, the zeroed
    // struct gives 0.
    static mode_t mode(const QString& path)
    {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    }
};

TEST_F(WholeFileTest, ReadingTakesOnlyARegularFileOfASaneSize)
{
    h.writeFile(QStringLiteral("Corvesta.ini"), "[Multe]\nDitta=Rossi\n");
    const FileResult<QByteArray> read = readWholeFile(h.file(QStringLiteral("Corvesta.ini")), 1024);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value(), QByteArray("[Multe]\nDitta=Rossi\n"));
    // The content is 20 bytes long, so a limit of 19 is one too few and gives TooLarge, while 1024
    // reads it.
    EXPECT_EQ(readWholeFile(h.file(QStringLiteral("Corvesta.ini")), 19).error(), FileError::TooLarge);
    h.writeFile(QStringLiteral("vuoto"), QByteArray());
    // An empty file read with a limit of 0 is a success with empty content; an error would have
    // given "x".
    EXPECT_EQ(readWholeFile(h.file(QStringLiteral("vuoto")), 0).valueOr("x"), QByteArray());

    EXPECT_EQ(readWholeFile(h.file(QStringLiteral("manca.ini")), 1024).error(), FileError::Missing);
    int n = 0;
    // Also where links are followed (a file the user chose).
    for (const auto& odd : oddFiles()) {
        SCOPED_TRACE(odd.what);
        const QString name = h.file(QStringLiteral("odd%1").arg(++n));
        ASSERT_TRUE(odd.make(name));
        // Even when links are followed, anything that is not a regular file is refused with
        // NotARegularFile.
        EXPECT_EQ(readWholeFile(name, 1024, Links::Followed).error(), FileError::NotARegularFile);
    }
}

// A file of the program folder that is a symbolic link, to a file outside the
// folder or to nothing, is never read; a file the user chose may be a link.
TEST_F(WholeFileTest, AFileOfTheFolderIsNeverReadThroughASymbolicLink)
{
    const testing_support::OutsideFolder outside;
    const QString path = h.file(QStringLiteral("Corvesta.ini"));
    for (const auto& link : outside.links("[Accesso]\nValore=di qualcun altro\n")) {
        SCOPED_TRACE(link.what);
        ASSERT_TRUE(link.make(path));
        const FileResult<QByteArray> refused = readWholeFile(path, 1024);
        EXPECT_EQ(refused.error(), FileError::OpenFailed);
        // ELOOP is the error the system gives when a final symbolic link is not followed on open.
        EXPECT_EQ(refused.status().systemError(), ELOOP);
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        const FileResult<QByteArray> chosen = readWholeFile(path, 1024, Links::Followed);
        // exists() follows the link, so a dangling link takes this branch and fails with
        // OpenFailed even when links are followed.
        if (QFileInfo(path).exists()) {
            EXPECT_EQ(chosen.valueOr({}), QByteArray("[Accesso]\nValore=di qualcun altro\n"));
        } else {
            EXPECT_EQ(chosen.error(), FileError::OpenFailed);
        }
    }
}

TEST_F(WholeFileTest, SavingReplacesTheFileAndKeepsItsPermissions)
{
    h.writeFile(QStringLiteral("Cliente.pdf"), "vecchio");
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0640), 0);
    ASSERT_TRUE(saveWholeFile(path(), QByteArrayView("nuovo")));
    EXPECT_EQ(h.readFile(QStringLiteral("Cliente.pdf")), QByteArray("nuovo"));
    // The fresh file gets the old file's 0640 mode, not a default one.
    EXPECT_EQ(mode(path()), mode_t(0640));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Cliente.pdf")});

    // A link is refused: the file it names keeps its content, the link stays.
    ASSERT_TRUE(QFile::link(path(), h.file(QStringLiteral("collegamento.pdf"))));
    // The save is refused with NotARegularFile, so the link is neither replaced by a plain file
    // nor written through.
    EXPECT_EQ(saveWholeFile(h.file(QStringLiteral("collegamento.pdf")), QByteArrayView("tramite")).error(),
              FileError::NotARegularFile);
    EXPECT_TRUE(QFileInfo(h.file(QStringLiteral("collegamento.pdf"))).isSymLink());
    EXPECT_EQ(h.readFile(QStringLiteral("Cliente.pdf")), QByteArray("nuovo"));

    // A read-only file in the writable folder is replaced: the folder's
    // permissions guard its files.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    ASSERT_TRUE(saveWholeFile(path(), QByteArrayView("ancora")));
    EXPECT_EQ(h.readFile(QStringLiteral("Cliente.pdf")), QByteArray("ancora"));
    // A 0444 file can still be replaced, and the replacement keeps 0444.
    EXPECT_EQ(mode(path()), mode_t(0444));
}

TEST_F(WholeFileTest, WhatIsNotARegularFileIsNeverReplaced)
{
    int n = 0;
    for (const auto& odd : oddFiles()) {
        SCOPED_TRACE(odd.what);
        const QString name = h.file(QStringLiteral("odd%1").arg(++n));
        ASSERT_TRUE(odd.make(name));
        const QFileInfo before(name);
        EXPECT_EQ(saveWholeFile(name, QByteArrayView("x")).error(), FileError::NotARegularFile);
        const QFileInfo after(name);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        // Whatever the odd entry was, no plain regular file has taken its place.
        EXPECT_FALSE(after.isFile() && !after.isSymLink());
    }
    // A missing folder gives OpenFailed, not Missing, on save.
    EXPECT_EQ(saveWholeFile(h.file(QStringLiteral("manca/Cliente.pdf")), QByteArrayView("x")).error(),
              FileError::OpenFailed);
}

TEST_F(WholeFileTest, NothingIsWrittenThroughASymbolicLink)
{
    const testing_support::OutsideFolder outside;
    const QString target = outside.file(QStringLiteral("bersaglio"));
    const struct {
        const char* name;
        // Three ways of writing by name: a save from a buffer, a save through a device writer, and
        // taking a lock file.
        std::function<FileError(const QString&)> act;
    } uses[] = {
        {"Cliente.pdf", [](const QString& p) { return saveWholeFile(p, QByteArrayView("nuovo")).error(); }},
        {"Clienti.xls",
         [](const QString& p) {
             return saveWholeFile(p, [](QIODevice& device) { return writeAll(device, "nuovo"); }).error();
         }},
        {"Corvesta.ini.lock", [](const QString& p) { return FileLock(p).status().error(); }},
    };
    for (const auto& use : uses) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(use.name) + (dangling ? ", dangling" : ", existing target"));
            // The target is made again each round; for the dangling case it is left missing.
            QFile::remove(target);
            if (!dangling)
                outside.writeFile(QStringLiteral("bersaglio"), "di qualcun altro");
            const QString link = h.file(QString::fromLatin1(use.name));
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(target, link));
            const auto before = outside.content();
            const FileError error = use.act(link);
            // Either error is accepted for any of the three uses.
            EXPECT_TRUE(error == FileError::NotARegularFile || error == FileError::LockFailed);
            EXPECT_EQ(outside.content(), before);
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            // Nothing is left beside it either.
            EXPECT_EQ(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{QString::fromLatin1(use.name)});
            QFile::remove(link);
        }
    }
}

TEST_F(WholeFileTest, OnlyOldLeftoversOfInterruptedSavesAreRemoved)
{
    const testing_support::OutsideFolder outside;
    outside.writeFile(QStringLiteral("bersaglio"), "di qualcun altro");
    const auto setAge = [&](const QString& name, qint64 seconds) {
        // Both access and modification times are set back; AT_SYMLINK_NOFOLLOW ages a link itself
        // rather than its target.
        const struct timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(h.file(name)).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
            << name.toStdString();
    };
    // A day in seconds: 86,400.
    const qint64 day = 24 * 60 * 60;
    enum What { File, Link, Folder };
    const struct {
        const char* name;
        What what;
        qint64 age;
        bool removed;
    } entries[] = {
        {".Clienti.xls.0123456789abc.tmp", File, day + 60, true},    // an interrupted save
        {".Corvesta.ini.zzzzzzzzzzzzz.tmp", File, 3 * day, true},    // another one
        {".Clienti.xls.0123456789abd.tmp", File, 60, false},         // a save in progress
        {".Clienti.xls.0123456789abe.tmp", Link, 2 * day, false},    // a link, not a file of ours
        {".Clienti.xls.0123456789abf.tmp", Folder, 2 * day, false},  // a folder
        {"Clienti.xls", File, 2 * day, false},                       // the files themselves
        {".appunti.old", File, 2 * day, false},                      // somebody else's
        {".Clienti.xls.0123456789ab.tmp", File, 2 * day, false},     // twelve digits
        {".Clienti.xls.0123456789ABC.tmp", File, 2 * day, false},    // capitals
        {"..0123456789abc.tmp", File, 2 * day, false},               // no name
    };
    for (const auto& e : entries) {
        const QString name = QString::fromLatin1(e.name);
        if (e.what == File)
            h.writeFile(name, "x");
        else if (e.what == Link)
            ASSERT_TRUE(QFile::link(outside.file(QStringLiteral("bersaglio")), h.file(name)));
        else
            ASSERT_TRUE(QDir(h.folder()).mkdir(name));
        setAge(name, e.age);
    }
    const auto before = outside.content();
    // The return value counts removed entries: the two old, well-named regular files.
    EXPECT_EQ(removeLeftoverFreshFiles(h.folder()), 2);
    for (const auto& e : entries) {
        struct stat info {};
        // lstat checks each entry itself, so a link counts as present even when its target is
        // missing.
        const bool present = ::lstat(QFile::encodeName(h.file(QString::fromLatin1(e.name))).constData(), &info) == 0;
        EXPECT_EQ(present, !e.removed) << e.name;
    }
    EXPECT_EQ(outside.content(), before);

    // The name a save gives its fresh file is one of those names.
    QString seen;
    // The writer lists the folder while the save is running, so it sees the fresh file under its
    // real name.
    ASSERT_TRUE(saveWholeFile(h.file(QStringLiteral("Cliente.pdf")), [&](QIODevice& device) {
        const QStringList fresh =
            QDir(h.folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".Cliente.pdf."));
        seen = fresh.value(0);
        return writeAll(device, "x");
    }));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.Cliente\\.pdf\\.[0-9a-z]{13}\\.tmp$")).match(seen).hasMatch())
        << seen.toStdString();
}

TEST_F(WholeFileTest, AWriterThatFailsSavesNothing)
{
    h.writeFile(QStringLiteral("Cliente.pdf"), "vecchio");
    const FileStatus status = saveWholeFile(path(), [](QIODevice& device) {
        writeAll(device, "inizio");
        return false;
    });
    // The writer's false gives WriteFailed, even though "inizio" was written.
    EXPECT_EQ(status.error(), FileError::WriteFailed);
    EXPECT_EQ(h.readFile(QStringLiteral("Cliente.pdf")), QByteArray("vecchio"));
    EXPECT_EQ(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Cliente.pdf")});
}

TEST_F(WholeFileTest, AWriterSavesStraightIntoTheFreshFileAsItWrites)
{
    h.writeFile(QStringLiteral("Clienti.xls"), "vecchio");
    const QByteArray block(1024 * 1024, 'x');
    // Stays -1 unless exactly one fresh file is found during the writer.
    qint64 seenOnDisk = -1;
    const FileStatus status = saveWholeFile(h.file(QStringLiteral("Clienti.xls")), [&](QIODevice& device) {
        if (!writeAll(device, block))
            return false;
        // Not gathered in memory: the fresh file beside the old one holds it already.
        const QStringList fresh =
            QDir(h.folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".Clienti.xls."));
        if (fresh.size() == 1)
            seenOnDisk = QFileInfo(h.file(fresh.front())).size();
        return writeAll(device, "fine");
    });
    ASSERT_TRUE(status);
    // The whole 1 MiB block was already in the fresh file before the writer finished.
    EXPECT_EQ(seenOnDisk, block.size());
    EXPECT_EQ(h.readFile(QStringLiteral("Clienti.xls")), block + "fine");
    EXPECT_EQ(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Clienti.xls")});
}

TEST(WholeFileOnAFullDisk, NothingIsTakenForSavedAndThePreviousFileStaysWhole)
{
    FullDisk disk;
    const QByteArray previous(15000, 'p');
    disk.writeFile(QStringLiteral("Cliente.pdf"), previous);
    // The test is skipped where the disk cannot be filled.
    if (!disk.fill())
        GTEST_SKIP() << "no write fault can be produced here";
    SCOPED_TRACE(disk.how().toStdString());
    // A picture of a few bytes, a record sheet, an export larger than any buffer.
    for (const qsizetype size : {qsizetype(70), qsizetype(15000), qsizetype(3 * 1024 * 1024)}) {
        SCOPED_TRACE(size);
        const QByteArray content(size, 'n');
        const FileStatus status = saveWholeFile(disk.file(QStringLiteral("Cliente.pdf")), QByteArrayView(content));
        EXPECT_EQ(status.error(), FileError::WriteFailed);
        // The failure carries the system error that stopped the write.
        EXPECT_NE(status.systemError(), 0);
        EXPECT_EQ(disk.readFile(QStringLiteral("Cliente.pdf")), previous);
        // No fresh file is left on the full disk.
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("Cliente.pdf")});
        // The same, written through a device as it is produced.
        const FileStatus streamed = saveWholeFile(disk.file(QStringLiteral("Cliente.pdf")),
                                                  [&](QIODevice& device) { return writeAll(device, content); });
        EXPECT_EQ(streamed.error(), FileError::WriteFailed);
        EXPECT_NE(streamed.systemError(), 0);
        EXPECT_EQ(disk.readFile(QStringLiteral("Cliente.pdf")), previous);
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("Cliente.pdf")});
    }
    disk.free();
    // Once space is freed, the same save works again.
    ASSERT_TRUE(saveWholeFile(disk.file(QStringLiteral("Cliente.pdf")), QByteArrayView("nuovo")));
    EXPECT_EQ(disk.readFile(QStringLiteral("Cliente.pdf")), QByteArray("nuovo"));
}

TEST_F(WholeFileTest, ALockIsExclusiveUntilReleasedAndSurvivesTheFileBeingReplaced)
{
    const ShortLockWait shortWait(100);
    const QString lockPath = h.file(QStringLiteral("Corvesta.ini.lock"));
    {
        const FileLock first(lockPath);
        ASSERT_TRUE(first.locked());
        // Another holder (another open file description) waits, then gives up.
        const FileLock second(lockPath);
        EXPECT_FALSE(second.locked());
        // The second holder is refused with InUse, not with a generic LockFailed.
        EXPECT_EQ(second.status().error(), FileError::InUse);
        // Replacing the file the lock guards leaves the lock in place.
        ASSERT_TRUE(saveWholeFile(h.file(QStringLiteral("Corvesta.ini")), QByteArrayView("[A]\n")));
        const FileLock third(lockPath);
        // The lock is held on the separate .lock file, so replacing Corvesta.ini does not release
        // it.
        EXPECT_FALSE(third.locked());
    }
    const FileLock after(lockPath);
    // Leaving the scope released both the first lock and the refused ones, so a new holder gets
    // it.
    EXPECT_TRUE(after.locked());
    EXPECT_TRUE(QFileInfo(lockPath).isFile());

    const QString fifo = h.file(QStringLiteral("fifo.lock"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A FIFO is refused as a lock file with NotARegularFile; a missing folder gives LockFailed.
    EXPECT_EQ(FileLock(fifo).status().error(), FileError::NotARegularFile);
    EXPECT_EQ(FileLock(h.file(QStringLiteral("manca/x.lock"))).status().error(), FileError::LockFailed);
}

}  // namespace
