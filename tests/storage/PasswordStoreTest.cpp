/*
 * Tests the password store in the program folder's unins000.dll, an INI file read through IniFile,
 * by calling checkPassword, changePassword, normalisedPassword and hashPassword against files each
 * test writes through the harness h. The files are the delivered resource, an older value made
 * with core::TCrypt::Encripta, or hand-written and odd files. Results are compared with the
 * PasswordCheck and PasswordChange values, and the file's bytes are compared before and after to
 * show which calls leave the store untouched. Input is trimmed and the letters a to z are folded,
 * and new values are expected to be argon2id hashes. One case runs in a child process under a
 * file-size limit so that writing must fail.
 */
#include "storage/PasswordStore.h"

#include "core/Crypt.h"
#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"

#include "ChildProcess.h"
#include "support/Harness.h"
#include "support/OddFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <csignal>

using namespace storage;
using storage_test::childVariable;
using testing_support::HarnessTest;

namespace {

// Every helper addresses the same unins000.dll in the harness folder, the path passwordStorePath
// must return. WithoutAStoreEveryPasswordIsRefused relies on that folder holding no store until a
// helper or the test writes one.
class PasswordStoreTest : public HarnessTest {
protected:
    QString store() const { return h.file(QStringLiteral("unins000.dll")); }
    QByteArray storeBytes() const { return h.readFile(QStringLiteral("unins000.dll")); }
    // Reads the value under kPasswordSection and kPasswordKey, the section and key the store
    // itself uses.
    QString storedValue() const { return IniFile(store()).value(kPasswordSection, kPasswordKey); }
    void installDelivered() const
    {
        // Copies the resource byte for byte. A failed ASSERT_TRUE in this void helper ends only
        // the helper, so the test goes on with no store written.
        QFile resource(QStringLiteral(":/store/unins000.dll"));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        h.writeFile(QStringLiteral("unins000.dll"), resource.readAll());
    }
    void installLegacy(const QString& password) const
    {
        // Writes the older form: an [Accesso] section whose Valore is the Encripta output as
        // Latin-1, with CRLF line ends.
        h.writeFile(QStringLiteral("unins000.dll"),
                    "[Accesso]\r\nValore=" + core::TCrypt::Encripta(password).toLatin1() + "\r\n");
    }
};

}  // namespace

TEST_F(PasswordStoreTest, TheStoreLivesInTheProgramFolder) { EXPECT_EQ(passwordStorePath(), store()); }

TEST_F(PasswordStoreTest, TheDeliveredStoreAcceptsTheInitialPasswordInAnyCase)
{
    installDelivered();
    EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(u"CORVESTA"), PasswordCheck::Accepted);
    // Blanks and tabs around the input are trimmed before folding, so this matches.
    EXPECT_EQ(checkPassword(u"  Corvesta \t"), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(u"corvesta2"), PasswordCheck::Refused);
    // An inner blank is kept, so this differs from the stored password.
    EXPECT_EQ(checkPassword(u"cor vesta"), PasswordCheck::Refused);
    // Blank-only and empty input both trim to nothing and are refused.
    EXPECT_EQ(checkPassword(u"   "), PasswordCheck::Refused);
    EXPECT_EQ(checkPassword(u""), PasswordCheck::Refused);
    // A slow salted hash, never the password itself.
    EXPECT_TRUE(storedValue().startsWith(QStringLiteral("$argon2id$")));
    // Upper-casing the whole file first finds the plain password in any letter case.
    EXPECT_FALSE(storeBytes().toUpper().contains("CORVESTA"));
}

TEST_F(PasswordStoreTest, CheckingNeverWritesTheStore)
{
    installDelivered();
    const QByteArray before = storeBytes();
    EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(u"wrong"), PasswordCheck::Refused);
    // An accepted check and a refused check both leave every byte as it was.
    EXPECT_EQ(storeBytes(), before);
}

TEST_F(PasswordStoreTest, WithoutAStoreEveryPasswordIsRefused)
{
    EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::Refused);
    // With no store, a change is reported as a wrong old password and creates no file.
    EXPECT_EQ(changePassword(u"corvesta", u"nuova", u"nuova"), PasswordChange::OldPasswordWrong);
    EXPECT_FALSE(QFileInfo::exists(store()));
    // A store with the section but without the key refuses like a missing store.
    h.writeFile(QStringLiteral("unins000.dll"), "[Accesso]\n");
    EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::Refused);
}

TEST_F(PasswordStoreTest, AStoreThatCannotBeReadIsReported)
{
    // Each odd file takes the store's place in turn. Both calls must report StoreUnreadable and
    // must not turn a directory or a symbolic link into something else.
    for (const auto& odd : testing_support::oddFiles()) {
        SCOPED_TRACE(odd.what);
        ASSERT_TRUE(odd.make(store()));
        const QFileInfo before(store());
        EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::StoreUnreadable);
        EXPECT_EQ(changePassword(u"corvesta", u"nuova", u"nuova"), PasswordChange::StoreUnreadable);
        EXPECT_EQ(QFileInfo(store()).isDir(), before.isDir());
        EXPECT_EQ(QFileInfo(store()).isSymLink(), before.isSymLink());
    }
}

TEST_F(PasswordStoreTest, AValueThatIsNeitherAHashNorHexadecimalIsReported)
{
    // 40EG11 has a G, so it is not hexadecimal, and it lacks the $argon2id$ prefix.
    h.writeFile(QStringLiteral("unins000.dll"), "[Accesso]\nValore=40EG11\n");
    EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::StoreUnreadable);
    EXPECT_EQ(changePassword(u"corvesta", u"nuova", u"nuova"), PasswordChange::StoreUnreadable);
    // A value with the hash prefix but no valid body is unreadable too, and checking it leaves the
    // bytes unchanged.
    h.writeFile(QStringLiteral("unins000.dll"), "[Accesso]\nValore=$argon2id$broken\n");
    EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::StoreUnreadable);
    EXPECT_EQ(storeBytes(), QByteArray("[Accesso]\nValore=$argon2id$broken\n"));
}

TEST_F(PasswordStoreTest, AnOldScrambledValueIsStillAccepted)
{
    installLegacy(QStringLiteral("SEGRETO"));
    // The older value is matched the same way as a hash: the input is trimmed and folded first.
    EXPECT_EQ(checkPassword(u"segreto"), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(u" Segreto "), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(u"segreta"), PasswordCheck::Refused);
    // The stored text is compared trimmed.
    installLegacy(QStringLiteral("  SEGRETO "));
    EXPECT_EQ(checkPassword(u"segreto"), PasswordCheck::Accepted);
}

TEST_F(PasswordStoreTest, AChangeReplacesAnOldScrambledValueWithAHash)
{
    installLegacy(QStringLiteral("SEGRETO"));
    // A change from an older value stores an argon2id hash, and the new password appears in the
    // file in no letter case.
    EXPECT_EQ(changePassword(u"segreto", u"Nuova Chiave", u"Nuova Chiave"), PasswordChange::Changed);
    EXPECT_TRUE(storedValue().startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(storeBytes().toUpper().contains("NUOVA"));
    EXPECT_EQ(checkPassword(u"nuova chiave"), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(u"NUOVA CHIAVE"), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(u"segreto"), PasswordCheck::Refused);
}

TEST_F(PasswordStoreTest, AWrongOldPasswordChangesNothing)
{
    installDelivered();
    const QByteArray before = storeBytes();
    EXPECT_EQ(changePassword(u"sbagliata", u"nuova", u"nuova"), PasswordChange::OldPasswordWrong);
    EXPECT_EQ(storeBytes(), before);
}

TEST_F(PasswordStoreTest, TheConfirmationMustMatchExactly)
{
    installDelivered();
    const QByteArray before = storeBytes();
    // Differing only in letter case: refused, although both would be stored alike.
    EXPECT_EQ(changePassword(u"corvesta", u"Nuova", u"nuova"), PasswordChange::NotConfirmed);
    // A confirmation with other letters is refused as well. Neither attempt writes the file.
    EXPECT_EQ(changePassword(u"corvesta", u"nuova", u"nuovo"), PasswordChange::NotConfirmed);
    EXPECT_EQ(storeBytes(), before);
    // Surrounding blanks do not count.
    EXPECT_EQ(changePassword(u"corvesta", u"  nuova", u"nuova  "), PasswordChange::Changed);
    // Trimmed and folded, the new password is NUOVA, so the upper-case form matches.
    EXPECT_EQ(checkPassword(u"NUOVA"), PasswordCheck::Accepted);
}

TEST_F(PasswordStoreTest, TheOldPasswordIsCheckedBeforeTheConfirmation)
{
    installDelivered();
    // With both a wrong old password and a mismatched confirmation, OldPasswordWrong is the
    // result, so the old password is tested first.
    EXPECT_EQ(changePassword(u"sbagliata", u"a", u"b"), PasswordChange::OldPasswordWrong);
}

TEST_F(PasswordStoreTest, ABlankNewPasswordIsNeverStored)
{
    installDelivered();
    const QByteArray before = storeBytes();
    // Both the new password and the confirmation trim to empty. NewPasswordEmpty is reported and
    // the file keeps its bytes.
    EXPECT_EQ(changePassword(u"corvesta", u"  ", u""), PasswordChange::NewPasswordEmpty);
    EXPECT_EQ(storeBytes(), before);
}

TEST_F(PasswordStoreTest, AfterAChangeTheOldPasswordIsRefused)
{
    installDelivered();
    ASSERT_EQ(changePassword(u"corvesta", u"Altra", u"Altra"), PasswordChange::Changed);
    EXPECT_EQ(checkPassword(u"corvesta"), PasswordCheck::Refused);
    EXPECT_EQ(checkPassword(u"altra"), PasswordCheck::Accepted);
    // The new password may equal the old one.
    EXPECT_EQ(changePassword(u"ALTRA", u"altra", u"altra"), PasswordChange::Changed);
    EXPECT_EQ(checkPassword(u"Altra"), PasswordCheck::Accepted);
}

TEST_F(PasswordStoreTest, AccentedCapitalsAndLongPasswords)
{
    installDelivered();
    ASSERT_EQ(changePassword(u"corvesta", u"passwÒrd", u"passwÒrd"), PasswordChange::Changed);
    // PASSWÒRD differs from passwÒrd only in letters from a to z, so it matches.
    EXPECT_EQ(checkPassword(u"PASSWÒRD"), PasswordCheck::Accepted);
    // Only a to z are folded: ò is another letter than Ò.
    EXPECT_EQ(checkPassword(u"passwòrd"), PasswordCheck::Refused);

    // 301 characters: 300 x and then a y. The variants ending in z, or with 300 x alone, are
    // refused, so the whole length counts and nothing is cut at 300.
    const QString longPassword = QString(300, u'x') + u'y';
    ASSERT_EQ(changePassword(u"passwÒrd", longPassword, longPassword), PasswordChange::Changed);
    EXPECT_EQ(checkPassword(longPassword.toUpper()), PasswordCheck::Accepted);
    EXPECT_EQ(checkPassword(QString(300, u'x') + u'z'), PasswordCheck::Refused);
    EXPECT_EQ(checkPassword(QString(300, u'x')), PasswordCheck::Refused);
}

TEST_F(PasswordStoreTest, OtherContentOfTheStoreIsKept)
{
    h.writeFile(QStringLiteral("unins000.dll"),
                "; store\n[Accesso]\nValore=" + core::TCrypt::Encripta(u"ABC").toLatin1() + "\n");
    ASSERT_EQ(changePassword(u"abc", u"def", u"def"), PasswordChange::Changed);
    const QByteArray after = storeBytes();
    // The comment and the section header stay in order and the value becomes a hash. Three
    // newlines show that no line was added or lost.
    EXPECT_TRUE(after.startsWith("; store\n[Accesso]\nValore=$argon2id$"));
    EXPECT_EQ(after.count('\n'), 3);
}

TEST_F(PasswordStoreTest, AStoreThatCannotBeWrittenIsReportedAndKept)
{
    installLegacy(QStringLiteral("SEGRETO"));
    const QByteArray before = storeBytes();
    // The change runs in a child process that limits its own file size, and the child must exit
    // with 0. Afterwards the parent finds the old bytes and the older password still accepted.
    EXPECT_EQ(storage_test::runChild(QStringLiteral("ChangePasswordWithoutRoomToWrite"),
                                     {{QStringLiteral("CORVESTA_CHILD_FOLDER"), h.folder()}}),
              0);
    EXPECT_EQ(storeBytes(), before);
    EXPECT_EQ(checkPassword(u"segreto"), PasswordCheck::Accepted);
}

TEST(PasswordHash, NormalisationAndSalt)
{
    // Trims blanks and tabs and upper-cases a to z. The inner blank and È are kept.
    EXPECT_EQ(normalisedPassword(u"  abc Èz\t"), QStringLiteral("ABC ÈZ"));
    const QString a = hashPassword(u"abc");
    // abc and ABC normalise alike, so the two hashes can differ only through the salt.
    const QString b = hashPassword(u"ABC");
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_NE(a, b);  // salted
}

// The DISABLED_ prefix keeps ordinary runs from executing this test. When the folder variable is
// unset, it skips.
TEST(StorageChild, DISABLED_ChangePasswordWithoutRoomToWrite)
{
    const QString folder = childVariable("CORVESTA_CHILD_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by AStoreThatCannotBeWrittenIsReportedAndKept";
    // Points the store at the parent's folder. The setting is cleared at the end so later code in
    // this process does not see it.
    storage::setProgramFolderForTesting(folder);
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write that takes a file past 16 bytes fails with an error instead of
    // ending the process. Any store content is longer than that, so the change must report
    // StoreUnwritable.
    const rlimit limit{16, 16};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_EQ(changePassword(u"segreto", u"nuova", u"nuova"), PasswordChange::StoreUnwritable);
    storage::setProgramFolderForTesting(QString());
}
