// The program folder shared by several workstations, one of them slow, stopped
// or hostile: what each action that writes or reads reports, and that it never
// writes what it reported as not written, never waits without end and never
// writes outside the folder.
#include "CustomerRecords.h"
#include "app/CambiaPassword.h"
#include "app/Numerazione.h"
#include "app/Settings.h"
#include "core/Crypt.h"
#include "registers/customers/Clienti.h"
#include "registers/customers/ExpClienti.h"
#include "registers/customers/TrovaClienti.h"
#include "storage/IniFile.h"
#include "storage/PasswordStore.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/OddFiles.h"
#include "support/SharedScans.h"
#include "support/Workstations.h"
#include "ui/Messages.h"

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace testing_support;
using registers::TfrmClienti;

namespace {

constexpr int S = 3302;

const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kRewritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kPasswordChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kPasswordFailed = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");
const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");
const QString kPdfFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");

const QByteArray kSettings = "[Numerazione Fatture]\nInizio=5\nIndicazione Anno Solare=No\n";

// The customer editor, the numbering dialog, the password change and the
// customer export on one program folder.
class SharedFolder : public EditorTest<TfrmClienti> {
protected:
    SharedFolder() : EditorTest(QStringLiteral("frmClienti"), QStringLiteral("Clienti.wqk")) {}

    // One customer in the register, the settings file and the password store
    // (old password "VECCHIA") as a folder in use holds them.
    void writeFolder()
    {
        QFile::remove(path());
        appendCustomers({fullCustomer(QStringLiteral("uno"))});
        h.writeFile(QStringLiteral("Corvesta.ini"), kSettings);
        h.writeFile(QStringLiteral("unins000.dll"), store());
    }
    static QByteArray store() { return "[Accesso]\nValore=" + core::TCrypt::Encripta(u"VECCHIA").toLatin1() + "\n"; }

public:
    // The actions the tables name.

    // Save of a new customer.
    void saveNew()
    {
        press("cmdNuovo");
        type(find(editor.get(), QStringLiteral("txtCliente")), QStringLiteral("BIANCHI"));
        press("cmdSalva");
    }
    // The first customer shown.
    void showFirst() { press("cmdPrimo"); }
    // Save of the customer shown, changed.
    void saveShown()
    {
        auto* note = find<QLineEdit>(editor.get(), QStringLiteral("txtNote"));
        note->clear();
        type(note, QStringLiteral("cambiato"));
        press("cmdSalva");
    }
    // The numbering dialog of the invoices, the year box ticked, Applica; a
    // dialog that stays open is then cancelled.
    void applyNumbering()
    {
        h.dialogs.expect(QStringLiteral("app::TfrmNumerazione"), [&](QDialog& d) {
            d.show();
            click(find(&d, QStringLiteral("chkTipo")));
            click(find(&d, QStringLiteral("btnApplica")));
            if (d.isVisible())
                click(find(&d, QStringLiteral("btnAnnulla")));
        });
        app::ImpostaNumerazione(editor.get(), QStringLiteral("fatture"),
                                QStringLiteral("Impostazione inizio numerazione fatture"));
    }
    // "Cambia Password": VECCHIA becomes NUOVA.
    void changePassword()
    {
        if (!change)
            change = std::make_unique<app::TfrmCambiaPassword>();
        // Shown afresh (its fields emptied), also after a failure left it open.
        change->hide();
        change->show();
        for (const auto& [name, typed] : {std::pair{"txtPasswordOld", "VECCHIA"}, std::pair{"txtPasswordNew", "NUOVA"},
                                          std::pair{"txtConferma", "NUOVA"}}) {
            auto* edit = find<QLineEdit>(change.get(), QString::fromLatin1(name));
            enter(edit);
            type(edit, QString::fromLatin1(typed));
        }
        click(find(change.get(), QStringLiteral("cmdOK")));
    }
    // The customer export, confirmed.
    void exportCustomers()
    {
        registers::TfrmExpClienti window(editor.get());
        window.show();
        h.messages.answers = {true, false};
        click(find(&window, QStringLiteral("cmdEsporta")));
    }
    // The customer search, shown with its criteria, and its Cerca with none.
    void openSearch() { finder = openWithKey<registers::TfrmTrovaClienti>(editor.get(), QStringLiteral("clienti")); }
    void searchAll() { search(*finder); }
    void openSearchAndSearchAll()
    {
        openSearch();
        searchAll();
    }
    // A double click on the search's first line, which reloads that customer into the editor.
    void recallFirstLine() { choose(*finder, 0); }
    // The customer export shown (it fills on show).
    void showExport()
    {
        exporter = std::make_unique<registers::TfrmExpClienti>(editor.get());
        exporter->show();
    }

    // The PDF of the first customer, not opened.
    void savePdf()
    {
        press("cmdPrimo");
        h.messages.answers = {false};
        press("cmdPDF");
    }

    // Whether the editor shows the first customer.
    bool showsFirst() const { return text("lblPosizione") == QStringLiteral("1"); }
    // The windows the reads open.
    std::unique_ptr<registers::TfrmTrovaClienti> finder;
    std::unique_ptr<registers::TfrmExpClienti> exporter;

protected:
    std::unique_ptr<app::TfrmCambiaPassword> change;
};

// Every lock the program takes, held by another workstation (another open file
// description, or another process) that lets go while the action waits, lets
// go only just after the action gave up, or never lets go (a stopped process);
// the register's held by a save of its own or by a reader.
TEST_F(SharedFolder, EveryLockIsWaitedForOnceWithinItsBoundAndAFailureIsNeverWrittenLater)
{
    const ShortLockWait shortWait;
    const QString inUse = QStringLiteral(" è in uso da un'altra postazione.");
    const struct {
        const char* what;
        const char* lockFile;                        // what the other workstation locks
        const char* dataFile;                        // what the action writes
        std::function<void(SharedFolder&)> prepare;  // before the other workstation takes the lock
        std::function<void(SharedFolder&)> act;
        QString done;                                         // the message of success (none for the numbering dialog)
        QString failed;                                       // the message when the other workstation kept the lock
        LockHolder::Lock held = LockHolder::Lock::Exclusive;  // a save's, or a reader's
    } locks[] = {
        {"register append",
         "Clienti.wqk",
         "Clienti.wqk",
         {},
         &SharedFolder::saveNew,
         kInserted,
         ui::kArchivioInaccessibile + QStringLiteral("\n\r\n\rIl file Clienti.wqk") + inUse},
        {"register rewrite", "Clienti.wqk", "Clienti.wqk", &SharedFolder::showFirst, &SharedFolder::saveShown,
         kRewritten, ui::kArchivioInaccessibile + QStringLiteral("\n\r\n\rIl file Clienti.wqk") + inUse},
        {"register append beside a reader",
         "Clienti.wqk",
         "Clienti.wqk",
         {},
         &SharedFolder::saveNew,
         kInserted,
         ui::kArchivioInaccessibile + QStringLiteral("\n\r\n\rIl file Clienti.wqk") + inUse,
         LockHolder::Lock::Shared},
        {"register rewrite beside a reader", "Clienti.wqk", "Clienti.wqk", &SharedFolder::showFirst,
         &SharedFolder::saveShown, kRewritten,
         ui::kArchivioInaccessibile + QStringLiteral("\n\r\n\rIl file Clienti.wqk") + inUse, LockHolder::Lock::Shared},
        {"settings file",
         "Corvesta.ini.lock",
         "Corvesta.ini",
         {},
         &SharedFolder::applyNumbering,
         QString(),
         app::kSettingsInaccessible + QStringLiteral("\r\n\r\nIl file Corvesta.ini") + inUse},
        {"password store",
         "unins000.dll.lock",
         "unins000.dll",
         {},
         &SharedFolder::changePassword,
         kPasswordChanged,
         kPasswordFailed + QStringLiteral("\r\n\r\nIl file unins000.dll") + inUse},
    };
    enum class Holder { LetsGoWhileWaited, LetsGoJustAfterTheWait, NeverLetsGo };
    for (const auto& lock : locks) {
        for (const auto kind : {LockHolder::Kind::FileDescription, LockHolder::Kind::Process}) {
            for (const Holder holder :
                 {Holder::LetsGoWhileWaited, Holder::LetsGoJustAfterTheWait, Holder::NeverLetsGo}) {
                SCOPED_TRACE(std::string(lock.what) + ", " + LockHolder::name(kind) + ", " +
                             (holder == Holder::LetsGoWhileWaited        ? "lets go while waited for"
                              : holder == Holder::LetsGoJustAfterTheWait ? "lets go just after the wait"
                                                                         : "never lets go"));
                writeFolder();
                const QString data = QString::fromLatin1(lock.dataFile);
                if (lock.prepare)
                    lock.prepare(*this);
                const QByteArray before = h.readFile(data);
                h.messages.clear();
                std::optional<Qt::CursorShape> cursor;
                {
                    LockHolder other(kind, h.file(QString::fromLatin1(lock.lockFile)), QString(), lock.held);
                    if (holder == Holder::NeverLetsGo)
                        other.stop();
                    const LockWaits waits(
                        [&] {
                            const QCursor* shown = QGuiApplication::overrideCursor();
                            cursor = shown ? std::optional(shown->shape()) : std::nullopt;
                            if (holder == Holder::LetsGoWhileWaited)
                                other.letGo();
                        },
                        [&] {
                            if (holder == Holder::LetsGoJustAfterTheWait)
                                other.letGo();
                        });
                    lock.act(*this);
                    // One bounded wait, with the busy cursor while it lasts.
                    EXPECT_EQ(waits.started(), 1);
                    EXPECT_EQ(waits.ended(), 1);
                    EXPECT_EQ(cursor, std::optional(Qt::WaitCursor));
                    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
                }
                if (holder == Holder::LetsGoWhileWaited) {
                    EXPECT_EQ(h.messages.texts(), lock.done.isEmpty() ? QStringList() : QStringList{lock.done});
                    EXPECT_NE(h.readFile(data), before);
                } else {
                    // Nothing written, then or after the other workstation let go.
                    EXPECT_EQ(h.messages.texts(), QStringList{lock.failed});
                    EXPECT_EQ(h.readFile(data), before);
                }
            }
        }
    }
}

// Every read of the register while another workstation holds its lock (a
// save under way: another open file description, or another process) that
// lets go while the read waits, or never (a stopped process): one bounded
// wait with the busy cursor, then the records, or the archive-access message
// telling that the file is in use and nothing shown as read; the scans read
// whole and by parts.
TEST_F(SharedFolder, EveryReadWaitsOnceForASaveUnderWayAndSaysWhenItWasKept)
{
    const ShortLockWait shortWait;
    const QString inUse = QStringLiteral("\n\r\n\rIl file Clienti.wqk è in uso da un'altra postazione.");
    const struct {
        const char* what;
        std::function<void(SharedFolder&)> prepare;  // before the other workstation takes the lock
        std::function<void(SharedFolder&)> act;
        std::function<bool(SharedFolder&)> read;  // whether the records are shown
    } reads[] = {
        {"first customer", {}, &SharedFolder::showFirst, &SharedFolder::showsFirst},
        {"search", &SharedFolder::openSearch, &SharedFolder::searchAll,
         [](SharedFolder& f) { return lines(*f.finder).size() == 1; }},
        {"recall from the search", &SharedFolder::openSearchAndSearchAll, &SharedFolder::recallFirstLine,
         &SharedFolder::showsFirst},
        {"export", {}, &SharedFolder::showExport, [](SharedFolder& f) { return f.exporter->exportOffered(); }},
    };
    for (const auto& read : reads) {
        for (const bool parts : {false, true}) {
            for (const auto kind : {LockHolder::Kind::FileDescription, LockHolder::Kind::Process}) {
                for (const bool letsGo : {true, false}) {
                    SCOPED_TRACE(std::string(read.what) + (parts ? ", by parts, " : ", whole, ") +
                                 LockHolder::name(kind) + (letsGo ? ", lets go while waited for" : ", never lets go"));
                    const ScanParts scan(parts);
                    writeFolder();
                    editor->cmdNuovoClick();
                    if (read.prepare)
                        read.prepare(*this);
                    h.messages.clear();
                    std::optional<Qt::CursorShape> cursor;
                    {
                        LockHolder other(kind, path());
                        if (!letsGo)
                            other.stop();
                        const LockWaits waits([&] {
                            const QCursor* shown = QGuiApplication::overrideCursor();
                            cursor = shown ? std::optional(shown->shape()) : std::nullopt;
                            if (letsGo)
                                other.letGo();
                        });
                        read.act(*this);
                        EXPECT_EQ(waits.started(), 1);
                        EXPECT_EQ(waits.ended(), 1);
                        EXPECT_EQ(cursor, std::optional(Qt::WaitCursor));
                        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
                    }
                    if (letsGo) {
                        EXPECT_TRUE(h.messages.texts().isEmpty());
                        EXPECT_TRUE(read.read(*this));
                    } else {
                        EXPECT_EQ(h.messages.texts(), QStringList{ui::kArchivioInaccessibile + inUse});
                        EXPECT_FALSE(read.read(*this));
                    }
                    finder.reset();
                    exporter.reset();
                }
            }
        }
    }
}

// A symbolic link in the program folder where the program writes, naming a
// file outside it that exists or not: nothing is written there, nor created.
TEST_F(SharedFolder, NothingIsWrittenThroughASymbolicLinkInTheFolder)
{
    const OutsideFolder outside;
    const struct {
        const char* link;
        std::function<void(SharedFolder&)> act;
        QString failed;     // the message the action ends with
        QByteArray theirs;  // what the existing target holds
    } links[] = {
        {"Clienti.wqk", &SharedFolder::saveNew, ui::kArchivioInaccessibile, QByteArray(2 * S, 'x')},
        {"Clienti.xls", &SharedFolder::exportCustomers, kExportFailed, "di qualcun altro"},
        {"Cliente.pdf", &SharedFolder::savePdf, kPdfFailed, "di qualcun altro"},
        {"Corvesta.ini", &SharedFolder::applyNumbering, app::kSettingsInaccessible, kSettings},
        {"unins000.dll", &SharedFolder::changePassword, kPasswordFailed, store()},
        {"Corvesta.ini.lock", &SharedFolder::applyNumbering, app::kSettingsInaccessible, ""},
        {"unins000.dll.lock", &SharedFolder::changePassword, kPasswordFailed, ""},
    };
    for (const auto& l : links) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(l.link) + (dangling ? ", dangling" : ", existing target"));
            writeFolder();
            const QString link = h.file(QString::fromLatin1(l.link));
            const QString target = outside.file(QStringLiteral("bersaglio"));
            QFile::remove(target);
            if (!dangling)
                outside.writeFile(QStringLiteral("bersaglio"), l.theirs);
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(target, link));
            const auto before = outside.content();
            const QByteArray settings = h.readFile(QStringLiteral("Corvesta.ini"));
            h.messages.clear();
            l.act(*this);
            ASSERT_FALSE(h.messages.texts().isEmpty());
            EXPECT_EQ(h.messages.texts().last(), l.failed);
            EXPECT_EQ(outside.content(), before);
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            if (QString::fromLatin1(l.link) == QStringLiteral("Corvesta.ini.lock")) {
                EXPECT_EQ(h.readFile(QStringLiteral("Corvesta.ini")), settings);
            }
        }
        QFile::remove(h.file(QString::fromLatin1(l.link)));
    }
}

// A settings file or password store far larger than any real one is refused,
// not read, and never written back.
TEST_F(SharedFolder, AnOversizedSettingsFileOrPasswordStoreIsRefused)
{
    const QByteArray huge(storage::IniFile::kMaxFileSize + 1, '\n');
    const struct {
        const char* file;
        std::function<void(SharedFolder&)> act;
        QString failed;
    } files[] = {
        {"Corvesta.ini", &SharedFolder::applyNumbering, app::kSettingsInaccessible},
        {"unins000.dll", &SharedFolder::changePassword, kPasswordFailed},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        writeFolder();
        h.writeFile(QString::fromLatin1(f.file), huge);
        h.messages.clear();
        const LockWaits waits;
        f.act(*this);
        ASSERT_FALSE(h.messages.texts().isEmpty());
        for (const QString& shown : h.messages.texts())
            EXPECT_EQ(shown, f.failed);
        EXPECT_EQ(h.readFile(QString::fromLatin1(f.file)), huge);
        EXPECT_EQ(waits.started(), 0);
    }
}

}  // namespace
