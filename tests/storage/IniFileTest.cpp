/*
 * Tests storage::IniFile, a handler that loads a settings file when constructed, looks values up
 * by section and key names compared without case, and writes changes back on release or in its
 * destructor. The tests cover parsing (BOM, CR LF and lone CR line ends, the Windows-1252
 * fallback, garbage lines, repeated names), writing (the original lines and their order kept,
 * UTF-8 without BOM, no rewrite when nothing changed), the cases where it refuses to read or
 * write, and how two holders, two processes or a full disk interact through the lock file beside
 * it. Release merges: it rereads the file under the lock and applies only this holder's changed
 * keys, so a key it merely read keeps what another holder wrote.
 */
#include "storage/IniFile.h"
#include "storage/WholeFile.h"

#include "ChildProcess.h"
#include "support/FullDisk.h"
#include "support/Harness.h"
#include "support/OddFiles.h"
#include "support/Workstations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <memory>
#include <random>

using namespace storage;
using testing_support::HarnessTest;
using testing_support::LockHolder;
using testing_support::LockWaits;
using testing_support::ShortLockWait;

namespace {

// Each test works on one settings file in the harness folder.
class IniFileTest : public HarnessTest {
protected:
    QString path() const { return h.file(QStringLiteral("Corvesta.ini")); }
};

// Inode and modification time in nanoseconds; an equal pair means the file was neither replaced
// nor written.
struct FileIdentity {
    ino_t inode = 0;
    qint64 mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identity(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
    return {info.st_ino, qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

}  // namespace

TEST_F(IniFileTest, AMissingFileIsAnEmptySetAndIsNotCreatedByReading)
{
    {
        IniFile ini(path());
        // A missing file still counts as readable, so a release may create it; reading alone
        // leaves nothing on disk.
        EXPECT_EQ(ini.loadState(), IniFile::LoadState::Missing);
        EXPECT_TRUE(ini.isReadable());
        EXPECT_EQ(ini.value(u"Numerazione Fatture", u"Inizio"), QString());
        EXPECT_TRUE(ini.value(u"Numerazione Fatture", u"Inizio").isEmpty());
        EXPECT_FALSE(ini.contains(u"Numerazione Fatture", u"Inizio"));
        EXPECT_FALSE(ini.isModified());
        // A release with nothing changed succeeds without writing.
        EXPECT_TRUE(ini.release());
    }
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(IniFileTest, ValuesWithAccentsAndNamesWithBlanksRoundTrip)
{
    {
        IniFile ini(path());
        ini.setValue(u"Numerazione Fatture", u"Inizio", u"250");
        ini.setValue(u"Numerazione Fatture", u"Indicazione Anno Solare", u"Sì");
        ini.setValue(u"Ditta Emittente", u"Campo Libero 1", u"Città di Forlì – «sede»");
        EXPECT_TRUE(ini.isModified());
        EXPECT_TRUE(ini.release());
        // A successful release clears the modified flag.
        EXPECT_FALSE(ini.isModified());
    }
    // A new file gets its sections in the order first set, keys in the order set, a blank line
    // between sections, and UTF-8 text.
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")),
              QByteArray("[Numerazione Fatture]\n"
                         "Inizio=250\n"
                         "Indicazione Anno Solare=S\xC3\xAC\n"
                         "\n"
                         "[Ditta Emittente]\n"
                         "Campo Libero 1=Citt\xC3\xA0 di Forl\xC3\xAC \xE2\x80\x93 \xC2\xABsede\xC2\xBB\n"));
    IniFile again(path());
    EXPECT_EQ(again.loadState(), IniFile::LoadState::Loaded);
    EXPECT_EQ(again.value(u"Numerazione Fatture", u"Indicazione Anno Solare"), QStringLiteral("Sì"));
    EXPECT_EQ(again.value(u"Ditta Emittente", u"Campo Libero 1"), QStringLiteral("Città di Forlì – «sede»"));
    EXPECT_EQ(again.value(u"Numerazione Fatture", u"Inizio"), QStringLiteral("250"));
}

TEST_F(IniFileTest, NamesAreComparedWithoutRegardToCase)
{
    h.writeFile(QStringLiteral("Corvesta.ini"), "[Numerazione Fatture]\nIndicazione Anno Solare=No\n");
    IniFile ini(path());
    // Lookup ignores case in both the section and the key name.
    EXPECT_EQ(ini.value(u"NUMERAZIONE fatture", u"indicazione anno solare"), QStringLiteral("No"));
    // Setting through other casing changes the existing entry and keeps the file's spelling, both
    // in the names returned and in what is written.
    ini.setValue(u"numerazione FATTURE", u"INDICAZIONE ANNO SOLARE", u"Sì");
    EXPECT_EQ(ini.sectionNames(), QStringList{QStringLiteral("Numerazione Fatture")});
    EXPECT_EQ(ini.keys(u"Numerazione Fatture"), QStringList{QStringLiteral("Indicazione Anno Solare")});
    ASSERT_TRUE(ini.release());
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")),
              QByteArray("[Numerazione Fatture]\nIndicazione Anno Solare=S\xC3\xAC\n"));
}

TEST_F(IniFileTest, SectionsKeysAndOtherLinesKeepTheirOrder)
{
    const QByteArray original =
        "; impostazioni\n"
        "[Multe]\n"
        "Ditta=Rossi\n"
        "Luogo = Roma\n"
        "\n"
        "[Contratti NSC]\n"
        "Foro=Milano\n"
        "\n"
        "[Ditta Emittente]\n"
        "Nome=Alfa\n"
        "Iban=IT00\n";
    h.writeFile(QStringLiteral("Corvesta.ini"), original);
    {
        IniFile ini(path());
        EXPECT_EQ(ini.sectionNames(), (QStringList{QStringLiteral("Multe"), QStringLiteral("Contratti NSC"),
                                                   QStringLiteral("Ditta Emittente")}));
        // Blanks around the equals sign belong to neither key nor value.
        EXPECT_EQ(ini.value(u"Multe", u"Luogo"), QStringLiteral("Roma"));
        // A changed key rewrites only its own line; a new key goes after the section's last key,
        // before the blank line, and a new section is appended after a blank line.
        ini.setValue(u"Contratti NSC", u"Foro", u"Torino");
        ini.setValue(u"Contratti NSC", u"Titolare Privacy", u"Bianchi");
        ini.setValue(u"Numerazione Preventivi", u"Inizio", u"7");
        ASSERT_TRUE(ini.release());
    }
    // The comment line and the untouched "Luogo = Roma" line come back byte for byte.
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), QByteArray("; impostazioni\n"
                                                                     "[Multe]\n"
                                                                     "Ditta=Rossi\n"
                                                                     "Luogo = Roma\n"
                                                                     "\n"
                                                                     "[Contratti NSC]\n"
                                                                     "Foro=Torino\n"
                                                                     "Titolare Privacy=Bianchi\n"
                                                                     "\n"
                                                                     "[Ditta Emittente]\n"
                                                                     "Nome=Alfa\n"
                                                                     "Iban=IT00\n"
                                                                     "\n"
                                                                     "[Numerazione Preventivi]\n"
                                                                     "Inizio=7\n"));
}

TEST_F(IniFileTest, BomCrLfGarbageAndNoFinalLineEnd)
{
    // Lines before any section, a key without a name, a bracket without its close, lines without
    // an equals sign and lines starting with # are all kept but hold no key; the last line has no
    // line end.
    const QByteArray original =
        "\xEF\xBB\xBF"
        "garbage before any section\r\n"
        "[Multe]\r\n"
        "  Ditta  =  Rossi & C.  \r\n"
        "=value without key\r\n"
        "[not a section\r\n"
        "just words\r\n"
        "# comment=not a key\r\n"
        "Firma=M. Rossi";
    h.writeFile(QStringLiteral("Corvesta.ini"), original);
    {
        IniFile ini(path());
        // Such lines do not make the file unreadable.
        EXPECT_EQ(ini.loadState(), IniFile::LoadState::Loaded);
        EXPECT_EQ(ini.sectionNames(), QStringList{QStringLiteral("Multe")});
        // Key and value are trimmed of surrounding blanks on reading.
        EXPECT_EQ(ini.value(u"Multe", u"Ditta"), QStringLiteral("Rossi & C."));
        EXPECT_EQ(ini.value(u"Multe", u"Firma"), QStringLiteral("M. Rossi"));
        EXPECT_EQ(ini.value(u"Multe", u"# comment"), QString());
        EXPECT_EQ(ini.keys(u"Multe"), (QStringList{QStringLiteral("Ditta"), QStringLiteral("Firma")}));
        // The final line, which had no line end, gets one before the new key is written after it.
        ini.setValue(u"Multe", u"Luogo", u"Roma");
        ASSERT_TRUE(ini.release());
    }
    // Written back as UTF-8 without BOM; the CR LF line ends and the other lines are kept.
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), QByteArray("garbage before any section\r\n"
                                                                     "[Multe]\r\n"
                                                                     "  Ditta  =  Rossi & C.  \r\n"
                                                                     "=value without key\r\n"
                                                                     "[not a section\r\n"
                                                                     "just words\r\n"
                                                                     "# comment=not a key\r\n"
                                                                     "Firma=M. Rossi\r\n"
                                                                     "Luogo=Roma\r\n"));
}

TEST_F(IniFileTest, LoneCarriageReturnsEndLinesToo)
{
    h.writeFile(QStringLiteral("Corvesta.ini"), "[A]\rX=1\rY=2\r");
    IniFile ini(path());
    EXPECT_EQ(ini.value(u"A", u"X"), QStringLiteral("1"));
    EXPECT_EQ(ini.value(u"A", u"Y"), QStringLiteral("2"));
}

TEST_F(IniFileTest, AFileThatIsNotUtf8IsReadAsWindows1252)
{
    // These bytes are not valid UTF-8, so the whole file is decoded as Windows-1252.
    h.writeFile(
        QStringLiteral("Corvesta.ini"),
        "[Numerazione Fatture]\r\nIndicazione Anno Solare=S\xEC\r\n[Ditta Emittente]\r\nNome=Caff\xE8 \x80uro\r\n");
    {
        IniFile ini(path());
        EXPECT_EQ(ini.value(u"Numerazione Fatture", u"Indicazione Anno Solare"), QStringLiteral("Sì"));
        EXPECT_EQ(ini.value(u"Ditta Emittente", u"Nome"), QStringLiteral("Caffè €uro"));
        ini.setValue(u"Ditta Emittente", u"CAP", u"47121");
        ASSERT_TRUE(ini.release());
    }
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")),
              QByteArray("[Numerazione Fatture]\r\nIndicazione Anno Solare=S\xC3\xAC\r\n[Ditta Emittente]\r\n"
                         "Nome=Caff\xC3\xA8 \xE2\x82\xACuro\r\nCAP=47121\r\n"));
}

TEST_F(IniFileTest, AnUnchangedFileIsNotRewritten)
{
    const QByteArray original = "[Multe]\nDitta=Rossi\n";
    h.writeFile(QStringLiteral("Corvesta.ini"), original);
    // Taken before loading, to prove below that the file was not touched at all.
    const FileIdentity before = identity(path());
    {
        IniFile ini(path());
        EXPECT_EQ(ini.value(u"Multe", u"Ditta"), QStringLiteral("Rossi"));
        ini.setValue(u"Multe", u"Ditta", u"Rossi");      // the same value
        // Values are trimmed before they are compared, so a padded copy of the stored value is no
        // change.
        ini.setValue(u"multe", u"DITTA", u"  Rossi  ");  // the same once trimmed
        EXPECT_FALSE(ini.isModified());
        EXPECT_TRUE(ini.release());
    }
    EXPECT_EQ(identity(path()), before);
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), original);
}

TEST_F(IniFileTest, TheDestructorWritesAChangedFile)
{
    {
        IniFile ini(path());
        // No release: the destructor writes the change.
        ini.setValue(u"Multe", u"Firma", u"X");
    }
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), QByteArray("[Multe]\nFirma=X\n"));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    // A folder at the file's path makes the load fail.
    ASSERT_TRUE(QDir().mkpath(path()));
    IniFile ini(path());
    EXPECT_EQ(ini.loadState(), IniFile::LoadState::Unreadable);
    EXPECT_FALSE(ini.isReadable());
    EXPECT_EQ(ini.value(u"Multe", u"Ditta"), QString());
    // A change on an unreadable file is kept in memory, but release refuses to write, so a file
    // that could not be read is never replaced.
    ini.setValue(u"Multe", u"Ditta", u"Rossi");
    EXPECT_FALSE(ini.release());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(IniFileTest, AFailedWriteIsReported)
{
    // The folder manca does not exist, so the write fails.
    IniFile ini(h.file(QStringLiteral("manca/Corvesta.ini")));
    ini.setValue(u"Multe", u"Ditta", u"Rossi");
    EXPECT_FALSE(ini.release());
    // A failed write leaves the change marked as modified.
    EXPECT_TRUE(ini.isModified());
}

TEST_F(IniFileTest, LineBreaksInsideAValueBecomeBlanks)
{
    {
        IniFile ini(path());
        // Each CR and each LF becomes one blank, so the CR LF pair gives two and "[Altro]" stays
        // inside the value instead of opening a section.
        ini.setValue(u"Multe", u"Ditta", u"Rossi\nS.p.A.\r\n[Altro]");
        ASSERT_TRUE(ini.release());
    }
    IniFile ini(path());
    EXPECT_EQ(ini.sectionNames(), QStringList{QStringLiteral("Multe")});
    EXPECT_EQ(ini.value(u"Multe", u"Ditta"), QStringLiteral("Rossi S.p.A.  [Altro]"));
}

TEST_F(IniFileTest, TheFirstOfRepeatedSectionsAndKeysCounts)
{
    // Section names match without case, so [a] repeats [A]; only the first X of the first [A] is
    // read and changed, and the later repeats are written back as they were.
    h.writeFile(QStringLiteral("Corvesta.ini"), "[A]\nX=1\nX=2\n[B]\nX=3\n[a]\nX=4\nY=5\n");
    IniFile ini(path());
    EXPECT_EQ(ini.value(u"A", u"X"), QStringLiteral("1"));
    EXPECT_EQ(ini.value(u"A", u"Y"), QString());
    ini.setValue(u"A", u"X", u"9");
    EXPECT_EQ(ini.value(u"A", u"X"), QStringLiteral("9"));
    EXPECT_EQ(ini.serialized(), QStringLiteral("[A]\nX=9\nX=2\n[B]\nX=3\n[a]\nX=4\nY=5\n"));
}

TEST_F(IniFileTest, RandomBytesNeverCrash)
{
    std::mt19937 random(99);
    for (int round = 0; round < 30; ++round) {
        // Up to 19999 bytes, four in ten of them a newline, a bracket or an equals sign, so
        // section and key lines turn up often.
        QByteArray bytes(static_cast<int>(random() % 20000), Qt::Uninitialized);
        for (char& c : bytes) {
            const unsigned pick = random() % 10;
            c = pick == 0 ? '\n' : pick == 1 ? '[' : pick == 2 ? ']' : pick == 3 ? '=' : static_cast<char>(random());
        }
        h.writeFile(QStringLiteral("Corvesta.ini"), bytes);
        IniFile ini(path());
        // Any content loads; the checks are that nothing crashes and that a set value survives a
        // write and a reread.
        EXPECT_EQ(ini.loadState(), IniFile::LoadState::Loaded);
        for (const QString& section : ini.sectionNames()) {
            for (const QString& key : ini.keys(section))
                (void)ini.value(section, key);
        }
        ini.setValue(u"Multe", u"Ditta", u"Rossi");
        ASSERT_TRUE(ini.release());
        IniFile again(path());
        EXPECT_EQ(again.value(u"Multe", u"Ditta"), QStringLiteral("Rossi"));
    }
}

TEST_F(IniFileTest, OnlyARegularFileOfASaneSizeIsRead)
{
    int n = 0;
    // Each odd file from the support list must be reported unreadable and never written.
    for (const auto& odd : testing_support::oddFiles()) {
        SCOPED_TRACE(odd.what);
        const QString odder = h.file(QStringLiteral("odd%1.ini").arg(++n));
        ASSERT_TRUE(odd.make(odder));
        IniFile ini(odder);
        EXPECT_EQ(ini.loadState(), IniFile::LoadState::Unreadable);
        ini.setValue(u"Multe", u"Ditta", u"Rossi");
        EXPECT_FALSE(ini.release());
    }
    // Far larger than any real one: refused, never parsed, never written back.
    const QByteArray oversized(IniFile::kMaxFileSize + 1, '\n');
    h.writeFile(QStringLiteral("Corvesta.ini"), oversized);
    {
        IniFile ini(path());
        EXPECT_EQ(ini.loadState(), IniFile::LoadState::Unreadable);
        ini.setValue(u"Multe", u"Ditta", u"Rossi");
        EXPECT_FALSE(ini.release());
    }
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), oversized);
    // Up to the limit it is read.
    h.writeFile(QStringLiteral("Corvesta.ini"), QByteArray(IniFile::kMaxFileSize, '\n'));
    EXPECT_EQ(IniFile(path()).loadState(), IniFile::LoadState::Loaded);
}

TEST_F(IniFileTest, TwoHoldersChangingDifferentKeysKeepBothChanges)
{
    h.writeFile(QStringLiteral("Corvesta.ini"), "[Ditta Emittente]\nNome=Rossi\nCAP=47121\n");
    IniFile first(path());
    IniFile second(path());
    first.setValue(u"Numerazione Fatture", u"Inizio", u"250");
    second.setValue(u"Ditta Emittente", u"Nome", u"Bianchi");
    // Setting the value already read is no change, so second's release does not write CAP.
    second.setValue(u"Ditta Emittente", u"CAP", u"47121");  // as read: no change of second's
    ASSERT_TRUE(first.release());
    // Second releases after first, so it rereads first's new section and applies its own change on
    // top.
    ASSERT_TRUE(second.release());
    // The second holder now shows what the file holds.
    EXPECT_EQ(second.value(u"Numerazione Fatture", u"Inizio"), QStringLiteral("250"));
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")),
              QByteArray("[Ditta Emittente]\nNome=Bianchi\nCAP=47121\n\n[Numerazione Fatture]\nInizio=250\n"));

    // The same key changed by both: the later release wins; a key the later one
    // read but did not change keeps what the earlier one wrote.
    IniFile a(path());
    IniFile b(path());
    a.setValue(u"Ditta Emittente", u"Nome", u"Verdi");
    a.setValue(u"Ditta Emittente", u"CAP", u"00100");
    b.setValue(u"Ditta Emittente", u"Nome", u"Neri");
    ASSERT_TRUE(a.release());
    ASSERT_TRUE(b.release());
    const IniFile now(path());
    EXPECT_EQ(now.value(u"Ditta Emittente", u"Nome"), QStringLiteral("Neri"));
    EXPECT_EQ(now.value(u"Ditta Emittente", u"CAP"), QStringLiteral("00100"));
    // The lock file beside the settings file stays after the release.
    EXPECT_TRUE(QFileInfo(IniFile::lockPath(path())).isFile());
}

TEST_F(IniFileTest, AReleaseWaitsWhileAnotherWorkstationHoldsTheLock)
{
    h.writeFile(QStringLiteral("Corvesta.ini"), "[Multe]\nDitta=Rossi\n");
    IniFile ini(path());
    ini.setValue(u"Multe", u"Ditta", u"Bianchi");
    // Another process holds the lock while the settings file is changed directly, so the release
    // must reread the file once it gets the lock.
    LockHolder other(LockHolder::Kind::Process, IniFile::lockPath(path()));
    ASSERT_TRUE(other.holding());
    // Meanwhile the other workstation changes another key.
    ASSERT_TRUE(saveWholeFile(path(), QByteArrayView("[Multe]\nDitta=Rossi\nFirma=Verdi\n")));
    // It lets go once the release has found the lock held and begun to wait.
    const LockWaits waits([&] { other.letGo(); });
    // The release waits, takes the lock once freed, and merges its change over the other's new
    // Firma line.
    EXPECT_TRUE(ini.release());
    EXPECT_EQ(waits.started(), 1);
    EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), QByteArray("[Multe]\nDitta=Bianchi\nFirma=Verdi\n"));
}

TEST_F(IniFileTest, AReleaseThatGaveUpOnTheLockIsNeverWrittenLater)
{
    // Shortens how long a release waits for the lock.
    const ShortLockWait shortWait;
    const QByteArray before = "[Multe]\nDitta=Rossi\n";
    h.writeFile(QStringLiteral("Corvesta.ini"), before);
    // Checked for both kinds of LockHolder.
    for (const auto kind : {LockHolder::Kind::FileDescription, LockHolder::Kind::Process}) {
        SCOPED_TRACE(LockHolder::name(kind));
        LockHolder other(kind, IniFile::lockPath(path()));
        // It keeps the lock past the wait, and lets go the moment the wait is over.
        LockWaits waits({}, [&] { other.letGo(); });
        {
            IniFile ini(path());
            ini.setValue(u"Multe", u"Ditta", u"Bianchi");
            // The release gives up with InUse; the second call fails at once with the same error
            // and no second wait, as waits.started below confirms.
            EXPECT_EQ(ini.release().error(), FileError::InUse);
            EXPECT_EQ(ini.release().error(), FileError::InUse);
        }
        // One wait in all, and nothing written, also by the end of the object.
        EXPECT_EQ(waits.started(), 1);
        EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), before);
    }
}

TEST_F(IniFileTest, TwoProcessesSavingDifferentKeysLoseNone)
{
    // 150 keys per process, each saved by its own handler, so the two processes go through many
    // rounds of locking and merging.
    constexpr int kEach = 150;
    std::vector<storage_test::Variables> each;
    for (const char* mark : {"A", "B"})
        each.push_back({{QStringLiteral("CORVESTA_CHILD_FILE"), path()},
                        {QStringLiteral("CORVESTA_CHILD_MARK"), QLatin1String(mark)},
                        {QStringLiteral("CORVESTA_CHILD_COUNT"), QString::number(kEach)}});
    // Both children begin their loops at one go signal, so their releases overlap.
    auto children = storage_test::startTogether(QStringLiteral("SaveKeysMany"), h.folder(), each);
    auto& a = children[0];
    auto& b = children[1];
    EXPECT_EQ(storage_test::finishChild(*a), 0);
    EXPECT_EQ(storage_test::finishChild(*b), 0);

    const IniFile ini(path());
    ASSERT_EQ(ini.loadState(), IniFile::LoadState::Loaded);
    // Every key of both sections must be present; a release that wrote without rereading would
    // lose the other process's keys.
    for (const char* mark : {"A", "B"}) {
        const QString section = QStringLiteral("Postazione ") + QLatin1String(mark);
        EXPECT_EQ(ini.keys(section).size(), kEach) << mark;
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(ini.value(section, QStringLiteral("Chiave %1").arg(i)), QString::number(i)) << mark << i;
    }
}

TEST(IniFileOnAFullDisk, AReleaseThatCannotBeWrittenKeepsTheFileAndIsNeverWrittenLater)
{
    testing_support::FullDisk disk;
    const QByteArray before = "[Numerazione Fatture]\nInizio=250\n";
    disk.writeFile(QStringLiteral("Corvesta.ini"), before);
    {
        IniFile ini(disk.file(QStringLiteral("Corvesta.ini")));
        ini.setValue(u"Numerazione Fatture", u"Inizio", u"300");
        // The lock file is made before the disk fills, as on a folder used before.
        {
            const FileLock made(IniFile::lockPath(ini.path()));
        }
        if (!disk.fill())
            GTEST_SKIP() << "no write fault can be produced here";
        // The failed write leaves the old content in place.
        EXPECT_EQ(ini.release().error(), FileError::WriteFailed);
        EXPECT_EQ(disk.readFile(QStringLiteral("Corvesta.ini")), before);
        // The change was reported as not made: once the disk has room again,
        // neither a later release nor the end of the object writes it.
        disk.free();
        // With room again, the release still returns WriteFailed instead of trying once more.
        EXPECT_EQ(ini.release().error(), FileError::WriteFailed);
        EXPECT_TRUE(ini.isModified());
    }
    EXPECT_EQ(disk.readFile(QStringLiteral("Corvesta.ini")), before);
    // A new handler saves as usual.
    IniFile again(disk.file(QStringLiteral("Corvesta.ini")));
    again.setValue(u"Numerazione Fatture", u"Inizio", u"300");
    EXPECT_TRUE(again.release());
    EXPECT_EQ(IniFile(again.path()).value(u"Numerazione Fatture", u"Inizio"), QStringLiteral("300"));
}

// ---- Work done in child processes (run only through the tests above). ----

TEST(StorageChild, DISABLED_SaveKeysMany)
{
    // Set only when started by the parent test; otherwise this test skips.
    const QString path = storage_test::childVariable("CORVESTA_CHILD_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "run by TwoProcessesSavingDifferentKeysLoseNone";
    const QString section = QStringLiteral("Postazione ") + storage_test::childVariable("CORVESTA_CHILD_MARK");
    const int count = storage_test::childVariable("CORVESTA_CHILD_COUNT").toInt();
    // Waits until the other child is ready too.
    storage_test::readyThenWaitForGo();
    for (int i = 0; i < count; ++i) {
        // One window's handler each time: read, change one key, release.
        IniFile ini(path);
        ASSERT_TRUE(ini.isReadable());
        ini.setValue(section, QStringLiteral("Chiave %1").arg(i), QString::number(i));
        // Each release must succeed, waiting for the lock while the other process holds it.
        ASSERT_TRUE(ini.release()) << i;
    }
}
