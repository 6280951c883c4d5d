/*
 * Tests the customer editor through its buttons, keys and dialogs against a register file of fixed
 * 3302-byte records. The fixture opens TfrmClienti on Clienti.wqk and installs the contextual help
 * window for the test's span. writeCustomers appends records straight to the file so that
 * navigation, saving, duplication and printing can be checked against known bytes. Messages,
 * opened links, printer jobs and dialogs are captured by the harness and compared with the
 * expected kind and text.
 */
#include "app/Guida.h"
#include "registers/customers/Clienti.h"
#include "storage/Record.h"
#include "storage/layouts/CustomerLayout.h"
#include "support/EditorFixture.h"
#include "support/FullDisk.h"
#include "support/Records.h"
#include "support/Widgets.h"
#include "ui/Help.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmClienti;

namespace {

// The fixture is built with the window name frmClienti and the register file name Clienti.wqk.
class CustomerEditor : public EditorTest<TfrmClienti> {
protected:
    CustomerEditor() : EditorTest(QStringLiteral("frmClienti"), QStringLiteral("Clienti.wqk")) {}
    void SetUp() override
    {
        // The cast picks the GuidaContestuale overload that matches the help window's signature;
        // with it installed, cmdGuida opens app::TfrmGuida.
        ui::setHelpWindow(static_cast<void (*)(QWidget*, const QString&, const QString&)>(&app::GuidaContestuale));
        EditorTest::SetUp();
    }
    void TearDown() override
    {
        // The help window is removed only after the base teardown, the reverse of SetUp.
        EditorTest::TearDown();
        ui::setHelpWindow({});
    }
    // Writes customers named by `names` straight into the register file.
    void writeCustomers(const QStringList& names)
    {
        // Records are built with the customer layout and appended in one call, bypassing the
        // editor.
        std::vector<storage::Record> records;
        for (const QString& name : names) {
            storage::Record r(storage::TSchedaCliente);
            r.setText("Cliente", name);
            r.setText("Email", name.toLower() + QStringLiteral("@example.com"));
            // Only names ending in '2' get Ricontatta set, so ROSSI 2 is the one flagged record.
            r.setFlag("Ricontatta", name.endsWith(u'2'));
            r.setText("File01", QStringLiteral("/allegati/") + name + QStringLiteral(".pdf"));
            records.push_back(r);
        }
        appendRecords(fileName(), storage::TSchedaCliente, records);
    }
};

// Walks the three records with the navigation buttons; each step gives the expected position and
// name after the press.
TEST_F(CustomerEditor, NavigationFollowsThePositionRules)
{
    writeCustomers({QStringLiteral("ROSSI 1"), QStringLiteral("ROSSI 2"), QStringLiteral("ROSSI 3")});
    const struct {
        const char* command;
        const char* position;
        const char* customer;
    } steps[] = {
        {"cmdAvanti", "1", "ROSSI 1"},                                   // a new record: Next shows record 1
        {"cmdIndietro", "1", "ROSSI 1"},                                 // Previous on record 1 does nothing
        {"cmdUltimo", "3", "ROSSI 3"},   {"cmdAvanti", "3", "ROSSI 3"},  // Next on the last does nothing
        {"cmdIndietro", "2", "ROSSI 2"}, {"cmdPrimo", "1", "ROSSI 1"},  {"cmdNuovo", "", ""},
        {"cmdIndietro", "1", "ROSSI 1"},  // a new record: Previous shows record 1
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.command);
        // The editor starts on a new record with an empty position, which is why the first Next
        // shows record 1.
        press(s.command);
        EXPECT_EQ(text("lblPosizione"), QString::fromLatin1(s.position));
        EXPECT_EQ(text("txtCliente"), QString::fromLatin1(s.customer));
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(CustomerEditor, ShowingARecordSetsEveryFieldFlagAndAttachment)
{
    writeCustomers({QStringLiteral("ROSSI 1"), QStringLiteral("ROSSI 2")});
    press("cmdUltimo");
    EXPECT_EQ(text("txtEmail"), QStringLiteral("rossi 2@example.com"));
    EXPECT_TRUE(find<QCheckBox>(editor.get(), QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_EQ(text("lblFile01"), QStringLiteral("/allegati/ROSSI 2.pdf"));
}

// With no file yet, each navigation command shows the empty-archive notice and leaves the position
// blank, and a zero-byte file is created.
TEST_F(CustomerEditor, EmptyArchiveIsReportedAndCreated)
{
    for (const char* command : {"cmdAvanti", "cmdPrimo", "cmdUltimo", "cmdIndietro"}) {
        SCOPED_TRACE(command);
        h.messages.clear();
        press(command);
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Information);
        EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioVuoto);
        EXPECT_EQ(text("lblPosizione"), QString());
    }
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(QFile(path()).size(), 0);
}

// Saving a new record appends it: after four records it becomes the fifth, and the file grows to 5
// * 3302 = 16510 bytes.
TEST_F(CustomerEditor, SaveAppendsThenRewrites)
{
    writeCustomers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    type(find(editor.get(), QStringLiteral("txtCliente")), QStringLiteral("ROSSI MARIO"));
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("5"));
    EXPECT_EQ(h.messages.texts().last(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(bytes().size(), 5 * 3302);

    find<QLineEdit>(editor.get(), QStringLiteral("txtNote"))->setText(QStringLiteral("cambiato"));
    // Saving again while record 5 is shown rewrites it in place, so the size stays 16510 bytes.
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("5"));
    EXPECT_EQ(h.messages.texts().last(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray file = bytes();
    ASSERT_EQ(file.size(), 5 * 3302);
    // The fifth record starts at 4 * 3302 = 13208.
    const QByteArray fifth = file.mid(4 * 3302, 3302);
    // Texts are stored with a leading length byte: 0x0b is 11, the length of ROSSI MARIO.
    EXPECT_EQ(fifth.mid(0, 12), QByteArray("\x0bROSSI MARIO"));
    EXPECT_EQ(fifth.mid(1542, 9), QByteArray("\x08"
                                             "cambiato"));
    EXPECT_EQ(fifth.mid(1793, 3), QByteArray("\x02No"));
}

TEST_F(CustomerEditor, BlankNameWarnsAndWritesNothing)
{
    // A name of spaces only counts as blank.
    type(find(editor.get(), QStringLiteral("txtCliente")), QStringLiteral("   "));
    press("cmdSalva");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."));
    // No file is written, and focus goes back to the name field.
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(editor->focusWidget(), find(editor.get(), QStringLiteral("txtCliente")));
}

// Duplicating the last record keeps every field and flag but clears the attachment, and saving the
// copy appends it as record 6.
TEST_F(CustomerEditor, DuplicateCopiesEverythingButAttachments)
{
    writeCustomers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                    QStringLiteral("ROSSI 2")});
    press("cmdUltimo");
    // The bytes of record 5 are kept, to show that saving the duplicate leaves them unchanged.
    const QByteArray original = bytes().mid(4 * 3302, 3302);
    press("cmdDuplica");
    EXPECT_EQ(text("lblPosizione"), QString());
    EXPECT_EQ(text("lblFile01"), QString());
    EXPECT_EQ(h.messages.shown.back().kind, MessageKind::Information);
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("6"));
    const QByteArray file = bytes();
    EXPECT_EQ(file.mid(4 * 3302, 3302), original);
    storage::Record copy(storage::TSchedaCliente);
    // The copy starts at 5 * 3302 = 16510, right after the original.
    ASSERT_TRUE(copy.setBytes(file.constData() + 5 * 3302, 3302));
    EXPECT_EQ(copy.text("Cliente"), QStringLiteral("ROSSI 2"));
    EXPECT_EQ(copy.text("Email"), QStringLiteral("rossi 2@example.com"));
    EXPECT_EQ(copy.flag("Ricontatta"), true);
    EXPECT_EQ(copy.text("File01"), QString());
}

TEST_F(CustomerEditor, DuplicateOfANewRecordIsRefused)
{
    press("cmdDuplica");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione: la duplicazione")));
}

// A directory named Clienti.wqk stands where the file should be, so both reading and saving fail
// with an error message.
TEST_F(CustomerEditor, ArchiveThatCannotBeOpenedIsAnError)
{
    QDir(h.folder()).mkdir(QStringLiteral("Clienti.wqk"));
    type(find(editor.get(), QStringLiteral("txtCliente")), QStringLiteral("ROSSI"));
    for (const char* command : {"cmdPrimo", "cmdSalva"}) {
        SCOPED_TRACE(command);
        h.messages.clear();
        press(command);
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    }
    // The failure leaves the typed name in place.
    EXPECT_EQ(text("txtCliente"), QStringLiteral("ROSSI"));
}

// Each case types into a focused field and expects the text that the field's key filter and case
// folding leave.
TEST_F(CustomerEditor, KeyFiltersAndFolding)
{
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtPartitaIva", "a", ""},
        {"txtPartitaIva", "0123a4", "01234"},
        {"txtCarta", "4111 1111", "41111111"},
        {"txtProvRes", "rm", "RM"},
        {"txtProvNasc", " mi ", "MI"},
        {"txtCodFisc", "rssè", "RSSè"},
        {"txtIban", "it60 x", "IT60X"},
        {"txtSesso", "m", "M"},
        {"txtCapRes", "00a", "00A"},
        {"txtEmail", " a@b.it ", "a@b.it"},
        {"txtCliente", "rossi è", "rossi è"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QWidget* field = find(editor.get(), QString::fromLatin1(c.field));
        enter(field);
        type(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(text(c.field), QString::fromUtf8(c.shown));
    }
}

// Return moves focus along a fixed chain rather than tab order; on txtNote, the last field, it
// goes back to txtCliente.
TEST_F(CustomerEditor, ReturnFollowsTheChainAndRingsBack)
{
    QWidget* cliente = find(editor.get(), QStringLiteral("txtCliente"));
    enter(cliente);
    pressKey(cliente, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), find(editor.get(), QStringLiteral("txtDataNasc")));
    QWidget* indirizzo = find(editor.get(), QStringLiteral("txtIndirizzoRes"));
    enter(indirizzo);
    pressKey(indirizzo, Qt::Key_Return);
    EXPECT_TRUE(find(editor.get(), QStringLiteral("txtProvRes"))->hasFocus());
    QWidget* note = find(editor.get(), QStringLiteral("txtNote"));
    enter(note);
    pressKey(note, Qt::Key_Return);
    EXPECT_TRUE(cliente->hasFocus());
}

// The status line shows its ready text by default and the given hint while the mouse is over each
// control.
TEST_F(CustomerEditor, HintLineFollowsTheMouse)
{
    expectHints("Pronto per archiviare una nuova scheda...",
                {{"cmdTrova", "Trova una scheda in archivio."},
                 {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
                 {"txtNote", "Annota che il Cliente è da ricontattare per questioni in sospeso."}});
}

TEST_F(CustomerEditor, ShowingStartsOnANewRecordAndClosingReturnsToTheMenu)
{
    // A record is shown first, so the check proves that showing again resets it to a new record.
    writeCustomers({QStringLiteral("A")});
    press("cmdPrimo");
    expectShowingAgainStartsNewAndEsciReturnsToTheMenu("txtCliente");
}

TEST_F(CustomerEditor, ClosedWithAFieldFocusedItShowsNoHighlightThereWhenShownAgain)
{
    // Entering a field shows its eff highlight; after closing and reshowing, the highlight must be
    // on effCliente, not on the field focused before.
    enter(find(editor.get(), QStringLiteral("txtTelCasa")));
    ASSERT_TRUE(find(editor.get(), QStringLiteral("effTelCasa"))->isVisible());
    press("cmdEsci");
    ui::showWindow(editor.get());
    QApplication::setActiveWindow(editor.get());
    EXPECT_FALSE(find(editor.get(), QStringLiteral("effTelCasa"))->isVisible());
    EXPECT_TRUE(find(editor.get(), QStringLiteral("effCliente"))->isVisible());
}

TEST_F(CustomerEditor, EmailOpensOneEncodedMailtoLink)
{
    // The surrounding spaces are trimmed, and the question mark is escaped as %3F, so it is sent
    // as part of the address and does not start a query.
    find<QLineEdit>(editor.get(), QStringLiteral("txtEmail"))->setText(QStringLiteral(" mario@example.com?cc=x "));
    press("btnEmail");
    ASSERT_EQ(h.opener.opened.size(), 1);
    EXPECT_EQ(h.opener.opened[0], QStringLiteral("mailto:mario@example.com%3Fcc=x"));
    // The link is opened as a mailto URL and is not taken for a local file.
    EXPECT_FALSE(h.opener.urls[0].isLocalFile());
}

}  // namespace

namespace {

// Printing a blank record still renders the sheet's fixed captions and the print stamp.
TEST_F(CustomerEditor, SheetOfAnEmptyRecordKeepsTheFixedParts)
{
    press("cmdStampa");
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString text = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Conducente supplementare:")));
    // The PDF text may keep or collapse the spaces between N. and the dash, so either form is
    // accepted.
    EXPECT_TRUE(text.contains(QStringLiteral("N.   -  Scadenza:")) || text.contains(QStringLiteral("N. - Scadenza:")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 07/03/2025 alle ore 10:30:00")));
}

TEST_F(CustomerEditor, PdfHoldsTheRecordShownAndOffersToOpenIt)
{
    writeCustomers({QStringLiteral("ROSSI MARIO")});
    press("cmdPrimo");
    find<QLineEdit>(editor.get(), QStringLiteral("txtCarta"))->setText(QStringLiteral("4111111111111111"));
    // The queued true answers the confirmation asking whether to open the new PDF.
    h.messages.answers = {true};
    press("cmdPDF");
    const QString pdf = h.file(QStringLiteral("Cliente.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ROSSI MARIO")));
    EXPECT_TRUE(text.contains(QStringLiteral("4111111111111111")));
    EXPECT_EQ(h.messages.shown.back().kind, MessageKind::Confirmation);
    // The PDF is opened once, by its path wrapped in double quotes.
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + pdf + u'"'});
}

TEST_F(CustomerEditor, APdfOnAFullDiskIsReportedAndThePreviousOneKept)
{
    writeCustomers({QStringLiteral("ROSSI MARIO")});
    press("cmdPrimo");
    // FullDisk writes a previous PDF and then fills its disk, so the export fails while writing.
    FullDisk disk;
    const QByteArray previous = "%PDF-1.4 la scheda precedente";
    disk.writeFile(QStringLiteral("Cliente.pdf"), previous);
    // Where no full disk can be produced, the test is skipped rather than passed.
    if (!disk.fill())
        GTEST_SKIP() << "no write fault can be produced here";
    press("cmdPDF");
    disk.free();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il "
                             "documento non sia già aperto."));
    // The failed export leaves the previous PDF byte for byte, adds no other file and opens
    // nothing.
    EXPECT_EQ(disk.readFile(QStringLiteral("Cliente.pdf")), previous);
    EXPECT_EQ(disk.files(), QStringList{QStringLiteral("Cliente.pdf")});
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

}  // namespace

namespace {

// Each command must open its dialog class, and where a control is named, that control must hold
// the prefilled value.
TEST_F(CustomerEditor, CommandsOpenTheirDialogsWithKeyAndPrefill)
{
    // The spaces around the fiscal code must be trimmed before it reaches the dialog.
    find<QLineEdit>(editor.get(), QStringLiteral("txtCodFisc"))->setText(QStringLiteral(" RSSMRA80A01H501U "));
    find<QLineEdit>(editor.get(), QStringLiteral("txtPartitaIva"))->setText(QStringLiteral("01234567890"));
    find<QLabel>(editor.get(), QStringLiteral("lblFile02"))->setText(QStringLiteral("/doc/patente.pdf"));
    const struct {
        const char* command;
        const char* dialog;
        const char* control;  // a control of the dialog and the text it must hold
        const char* value;
    } cases[] = {
        {"cmdTrova", "registers::TfrmTrovaClienti", "lblMemory", "clienti"},
        {"cmdFile", "app::TfrmAllegaCartella", "txtFile02", "/doc/patente.pdf"},
        {"btnCodFisc", "app::TfrmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
        {"btnPartitaIva", "app::TfrmPartitaIva", "txtPartitaIva", "01234567890"},
        {"cmdGuida", "app::TfrmGuida", "lblTitolo", "Anagrafica Clienti."},
        {"cmdRicontatta", "registers::TfrmRicontatta", nullptr, nullptr},
        {"cmdEsporta", "registers::TfrmExpClienti", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // If the dialog never opens, seen keeps this text and the comparison fails.
        QString seen = QStringLiteral("(not opened)");
        h.dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            // With no control named, only the opening is checked, and the expected value is the
            // empty string.
            seen = c.control ? textOf(&d, QString::fromLatin1(c.control)) : QString();
        });
        press(c.command);
        EXPECT_EQ(seen, c.value ? QString::fromUtf8(c.value) : QString());
    }
}

}  // namespace
