/*
 * Drives the access window and the password-change window through the test harness, the way a user
 * would, by typing, pressing keys and clicking. Each test builds the program and shows its first
 * window. It then checks four things: the messages the harness `h` records (their kind and text),
 * which control has the focus, which windows are visible, and the bytes of the store file. The
 * fixture's helpers (`attempt`, `openChange`, `changeWith`) are built on the harness's
 * `enter`/`type`/`pressKey`/`click`. They assume the window they act on has been activated first.
 */
#include "AppTesting.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "app/Product.h"
#include "app/Program.h"
#include "storage/PasswordStore.h"
#include "ui/Windows.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;
using namespace app_testing;
using platform::MessageKind;

namespace {

// Warning-kind message for a refused password. It is also shown when the store file is absent, not
// the reading failure.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
// Plain message for a store that exists but cannot be read: bad contents, or a path that is not a
// regular file.
const QString kReadFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
// Shown by the change window when the old password does not match the store.
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
// Shown when the new password and its confirmation differ, even only in letter case.
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
// Shown when the change cannot be written, for example when the store path is a directory or the
// disk is full.
const QString kChangeFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
// Plain message after a change is stored; the change window then closes.
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");

// Every test starts with the delivered store installed, the program created, the access window
// shown and activated, and pointers to the three windows and the access controls.
class AccessWindows : public HarnessTest {
protected:
    void SetUp() override
    {
        // The store is installed before the program is created, so every test meets the same store
        // file from the very start.
        installDeliveredStore(h);
        program.create();
        program.showFirstWindow();
        // The windows are looked up by their registered names. If any is missing, the ASSERT below
        // makes SetUp fail and the test body does not run.
        access = ui::window(QStringLiteral("frmPassword"));
        change = ui::window(QStringLiteral("frmCambiaPassword"));
        menu = ui::window(QStringLiteral("frmAvvio"));
        ASSERT_TRUE(access && change && menu);
        // Activating the access window is what lets the key presses in the helpers reach its
        // password field.
        activate(access);
        password = find<QLineEdit>(access, QStringLiteral("txtPassword"));
        ok = find<QPushButton>(access, QStringLiteral("cmdOK"));
    }

    // Types a password and presses Return.
    void attempt(const QString& typed)
    {
        // Return with a blank entry does nothing (see
        // OkFollowsTheTextAndReturnNeedsANonBlankEntry), so `typed` must hold a non-blank
        // character to reach the check.
        enter(password);
        type(password, typed);
        pressKey(password, Qt::Key_Return);
    }

    void openChange()
    {
        // Opening the change window hides the access window. The change window is activated so the
        // typing in `changeWith` reaches its fields.
        click(find(access, QStringLiteral("btnCambiaPassword")));
        activate(change);
    }

    // Fills the three fields of the change window and presses OK.
    void changeWith(const QString& old, const QString& fresh, const QString& confirmation)
    {
        // The fields are filled in the order old, new, confirmation, each taking the focus before
        // it is typed into. OK is clicked only after all three are filled.
        for (const auto& [name, text] :
             {std::pair{QStringLiteral("txtPasswordOld"), old}, std::pair{QStringLiteral("txtPasswordNew"), fresh},
              std::pair{QStringLiteral("txtConferma"), confirmation}}) {
            auto* edit = find<QLineEdit>(change, name);
            enter(edit);
            type(edit, text);
        }
        click(find(change, QStringLiteral("cmdOK")));
    }

    // Holds the windows the pointers below refer to; it lives as long as the fixture.
    app::Program program;
    QWidget* access = nullptr;
    QWidget* change = nullptr;
    QWidget* menu = nullptr;
    QLineEdit* password = nullptr;
    // The access window's OK button. It is enabled only while the password field holds a non-blank
    // entry.
    QPushButton* ok = nullptr;
};

// The fourth label quotes the initial password between double quotes. The title, the fixed size
// and the initial focus on the password field are part of the window's look.
TEST_F(AccessWindows, TheFourthLineNamesTheInitialPasswordTheDeliveredStoreHolds)
{
    EXPECT_TRUE(textOf(access, QStringLiteral("lblRigo04")).contains(u'"' + app::kInitialPassword + u'"'));
    EXPECT_TRUE(access->windowTitle().startsWith(QStringLiteral(" Corvesta 2.0 - ")));
    EXPECT_EQ(access->size(), QSize(434, 419));
    EXPECT_EQ(focused(), QStringLiteral("txtPassword"));
}

// Letter case and surrounding blanks are ignored: "  CorVesta  " matches as "corvesta" does.
TEST_F(AccessWindows, TheInitialPasswordInAnyCaseAndWithBlanksOpensTheMainMenu)
{
    for (const QString& typed :
         {QStringLiteral("corvesta"), QStringLiteral("CORVESTA"), QStringLiteral("  CorVesta  ")}) {
        SCOPED_TRACE(typed.toStdString());
        // The first argument is hidden and the second shown. This undoes the previous iteration's
        // switch to the menu, so each spelling starts from the access window.
        ui::NavigazioneFinestre(menu, access);
        activate(access);
        attempt(typed);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(access->isVisible());
        EXPECT_TRUE(h.messages.shown.empty());
    }
}

// A field of three blanks counts as empty: OK stays disabled and Return shows nothing. One
// character enables OK; Backspace removes it and disables OK again.
TEST_F(AccessWindows, OkFollowsTheTextAndReturnNeedsANonBlankEntry)
{
    EXPECT_FALSE(ok->isEnabled());
    enter(password);
    type(password, QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled());
    pressKey(password, Qt::Key_Return);
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_TRUE(access->isVisible());
    type(password, QStringLiteral("x"));
    EXPECT_TRUE(ok->isEnabled());
    pressKey(password, Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled());
}

// A refused password gives a Warning-kind message, not Plain. The field is emptied, which disables
// OK again, and it keeps the focus for a new attempt.
TEST_F(AccessWindows, AWrongPasswordWarnsEmptiesTheFieldAndGivesItTheFocus)
{
    enter(password);
    type(password, QStringLiteral("sbagliata"));
    click(ok);
    EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Warning, kWrong}}));
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("txtPassword"));
    EXPECT_TRUE(access->isVisible());
    EXPECT_FALSE(menu->isVisible());
}

// With the store file deleted, the initial password gets the same warning as any wrong one, not
// the reading failure.
TEST_F(AccessWindows, WithoutAStoreEveryPasswordIsWrong)
{
    ASSERT_TRUE(QFile::remove(h.file(QStringLiteral("unins000.dll"))));
    attempt(app::kInitialPassword);
    EXPECT_EQ(h.messages.texts(), QStringList{kWrong});
    EXPECT_FALSE(menu->isVisible());
}

// Two malformed store contents. `setText` replaces the field each round, and messages are cleared
// so `shown` holds only this round's message. A reading failure leaves the typed text in place.
TEST_F(AccessWindows, AnUnreadableStoreGivesTheReadingFailureAndChangesNothing)
{
    for (const QByteArray& store :
         {QByteArray("[Accesso]\nValore=4G7Z\n"), QByteArray("[Accesso]\nValore=$argon2id$guasto\n")}) {
        SCOPED_TRACE(store.toStdString());
        h.messages.clear();
        h.writeFile(QStringLiteral("unins000.dll"), store);
        password->setText(QStringLiteral("corvesta"));
        click(ok);
        EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Plain, kReadFailure}}));
        EXPECT_EQ(password->text(), QStringLiteral("corvesta"));
        EXPECT_TRUE(access->isVisible());
    }
}

// Each odd path, including links to a copy of the delivered store placed outside the folder,
// stands at the store's path. Since a reading failure keeps the typed text, the field is cleared
// before each attempt.
TEST_F(AccessWindows, AStoreThatIsNoRegularFileGivesTheReadingFailureAtOnce)
{
    // Among them a link planted in the folder, naming a store whose password
    // the user types: it is never read.
    const OutsideFolder outside;
    QFile delivered(QStringLiteral(":/store/unins000.dll"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    std::vector<OddFile> odds = oddFiles();
    for (OddFile& link : outside.links(delivered.readAll()))
        odds.push_back(std::move(link));
    for (const auto& odd : odds) {
        SCOPED_TRACE(odd.what);
        h.messages.clear();
        ASSERT_TRUE(odd.make(h.file(QStringLiteral("unins000.dll"))));
        password->clear();
        attempt(app::kInitialPassword);
        EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Plain, kReadFailure}}));
        EXPECT_TRUE(access->isVisible());
        EXPECT_FALSE(menu->isVisible());
    }
}

// Neither the hash prefix nor either typed password may appear in any label of the two windows.
// The fourth label is exempt for the initial password, because it quotes it (see the first test).
TEST_F(AccessWindows, NeitherThePasswordNorTheStoredValueReachesAControl)
{
    attempt(QStringLiteral("sbagliata"));
    attempt(app::kInitialPassword);
    for (QWidget* w : {access, change}) {
        for (QLabel* label : w->findChildren<QLabel*>()) {
            const QString text = label->text();
            EXPECT_FALSE(text.contains(QStringLiteral("$argon2"))) << label->objectName().toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("SBAGLIATA"), Qt::CaseInsensitive));
            if (label->objectName() != QStringLiteral("lblRigo04")) {
                EXPECT_FALSE(text.contains(app::kInitialPassword, Qt::CaseInsensitive));
            }
        }
    }
}

// "abc" is typed first to show that leaving the change window empties the access field. All three
// change fields echo as passwords, start empty, and the focus starts on the old one.
TEST_F(AccessWindows, TheChangeWindowOpensEmptyWithTheFocusOnTheOldPassword)
{
    enter(password);
    type(password, QStringLiteral("abc"));
    openChange();
    EXPECT_FALSE(access->isVisible());
    EXPECT_EQ(change->windowTitle(), QStringLiteral(" Modifica Password"));
    EXPECT_EQ(change->size(), QSize(434, 371));
    for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
        EXPECT_TRUE(textOf(change, QLatin1String(name)).isEmpty()) << name;
        EXPECT_EQ(find<QLineEdit>(change, QLatin1String(name))->echoMode(), QLineEdit::Password);
    }
    EXPECT_FALSE(find<QPushButton>(change, QStringLiteral("cmdOK"))->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("txtPasswordOld"));
    EXPECT_TRUE(find(change, QStringLiteral("effPasswordOld"))->isVisible());

    // "Chiudi": back to the access window, its field empty and focused.
    click(find(change, QStringLiteral("cmdEsci")));
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(access->isVisible());
    activate(access);
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(focused(), QStringLiteral("txtPassword"));
}

// Before each case every field is emptied with select-all and Backspace, so no text carries over
// from the previous case. A field holding only blanks counts as empty; for example, {"a", " ",
// "c"} leaves OK disabled.
TEST_F(AccessWindows, ChangeOkNeedsAllThreeFields)
{
    openChange();
    auto* changeOk = find<QPushButton>(change, QStringLiteral("cmdOK"));
    const struct {
        const char* old;
        const char* fresh;
        const char* confirmation;
        bool enabled;
    } cases[] = {
        {"a", "b", "c", true},   {"", "b", "c", false}, {"a", " ", "c", false},
        {"a", "b", "  ", false}, {"", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.old) + "|" + c.fresh + "|" + c.confirmation);
        const std::pair<const char*, const char*> fields[] = {
            {"txtPasswordOld", c.old}, {"txtPasswordNew", c.fresh}, {"txtConferma", c.confirmation}};
        for (const auto& [name, text] : fields) {
            auto* edit = find<QLineEdit>(change, QLatin1String(name));
            enter(edit);
            edit->selectAll();
            pressKey(edit, Qt::Key_Backspace);
            type(edit, QString::fromLatin1(text));
        }
        EXPECT_EQ(changeOk->isEnabled(), c.enabled);
    }
}

// The ring ends with the old field again: Return in the confirmation wraps back to the first
// field. Three presses move the focus; none of them submits or shows a message.
TEST_F(AccessWindows, ReturnMovesRoundTheThreeFieldsAndNeverConfirms)
{
    openChange();
    const QStringList ring{QStringLiteral("txtPasswordOld"), QStringLiteral("txtPasswordNew"),
                           QStringLiteral("txtConferma"), QStringLiteral("txtPasswordOld")};
    for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
        auto* edit = find<QLineEdit>(change, ring[i]);
        enter(edit);
        type(edit, QStringLiteral("x"));
        pressKey(edit, Qt::Key_Return);
        EXPECT_EQ(focused(), ring[i + 1]);
    }
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_TRUE(change->isVisible());
}

// A wrong old password empties only the old field and refocuses it; the new field keeps "nuova".
// The store file is compared byte for byte to prove nothing was written.
TEST_F(AccessWindows, AWrongOldPasswordIsRefusedAndTheStoreKept)
{
    const QByteArray before = h.readFile(QStringLiteral("unins000.dll"));
    openChange();
    changeWith(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Plain, kOldWrong}}));
    EXPECT_TRUE(textOf(change, QStringLiteral("txtPasswordOld")).isEmpty());
    EXPECT_EQ(textOf(change, QStringLiteral("txtPasswordNew")), QStringLiteral("nuova"));
    EXPECT_EQ(focused(), QStringLiteral("txtPasswordOld"));
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(h.readFile(QStringLiteral("unins000.dll")), before);
}

// Unlike login, new and confirmation are compared with case. "Nuova" against "NUOVA" empties both
// new fields and focuses the new one, keeping the old field and the store.
TEST_F(AccessWindows, ANewPasswordDifferingFromItsConfirmationOnlyInCaseIsRefused)
{
    const QByteArray before = h.readFile(QStringLiteral("unins000.dll"));
    openChange();
    changeWith(QStringLiteral("corvesta"), QStringLiteral("Nuova"), QStringLiteral("NUOVA"));
    EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Plain, kNotConfirmed}}));
    EXPECT_EQ(textOf(change, QStringLiteral("txtPasswordOld")), QStringLiteral("corvesta"));
    EXPECT_TRUE(textOf(change, QStringLiteral("txtPasswordNew")).isEmpty());
    EXPECT_TRUE(textOf(change, QStringLiteral("txtConferma")).isEmpty());
    EXPECT_EQ(focused(), QStringLiteral("txtPasswordNew"));
    EXPECT_EQ(h.readFile(QStringLiteral("unins000.dll")), before);
}

// The old password is matched ignoring case and blanks, and the new one is compared with its
// confirmation after trimming. The store file holds no form of "NUOVA", and afterwards "NUOVA è 1"
// opens the menu while the initial password is refused.
TEST_F(AccessWindows, AfterAChangeTheOldPasswordIsRefusedAndTheNewOneAccepted)
{
    openChange();
    changeWith(QStringLiteral(" CORVESTA"), QStringLiteral("  Nuova è 1 "), QStringLiteral("Nuova è 1"));
    EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Plain, kChanged}}));
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(access->isVisible());
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_FALSE(h.readFile(QStringLiteral("unins000.dll")).toUpper().contains("NUOVA"));

    h.messages.clear();
    activate(access);
    attempt(app::kInitialPassword);
    EXPECT_EQ(h.messages.texts(), QStringList{kWrong});
    attempt(QStringLiteral("NUOVA è 1"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(access->isVisible());
}

// After the change window is open, the store file is replaced by a directory of the same name. The
// change then fails, the window stays open and the typed fields are kept.
TEST_F(AccessWindows, AStoreThatCannotBeReadOrWrittenGivesTheChangeFailure)
{
    openChange();
    ASSERT_TRUE(QFile::remove(h.file(QStringLiteral("unins000.dll"))));
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("unins000.dll")));
    changeWith(QStringLiteral("corvesta"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Plain, kChangeFailure}}));
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(textOf(change, QStringLiteral("txtPasswordOld")), QStringLiteral("corvesta"));
    EXPECT_EQ(textOf(change, QStringLiteral("txtConferma")), QStringLiteral("nuova"));
}

// The store lives on a disk the test can fill. If filling it fails, the test is skipped. Space is
// freed before the checks, so that reading the store and checking the password do not fail for
// lack of room.
TEST_F(AccessWindows, AChangeOnAFullDiskGivesTheChangeFailureAndKeepsTheStore)
{
    FullDisk disk;
    installDeliveredStore(disk.file(QStringLiteral("unins000.dll")));
    const QByteArray before = disk.readFile(QStringLiteral("unins000.dll"));
    openChange();
    if (!disk.fill())
        GTEST_SKIP() << "no write fault can be produced here";
    changeWith(QStringLiteral("corvesta"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    disk.free();
    EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{MessageKind::Plain, kChangeFailure}}));
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(disk.readFile(QStringLiteral("unins000.dll")), before);
    EXPECT_EQ(storage::checkPassword(u"corvesta"), storage::PasswordCheck::Accepted);
}

}  // namespace
