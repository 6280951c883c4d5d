/*
 * Exercises the customer search window and the call-back list on records written straight into the
 * archive. The SearchTest fixture opens the search, fills criteria, clicks search and reads the
 * shown lines; choose double-clicks a row, and that reload writes the record's fields into the
 * editor, whose texts and recorded writes the tests then check. Further tests cover archives that
 * cannot be read or that throw partway through a scan, the fixed-column line format, the
 * per-caller control fills, printing, and where the navigation keys land when no line is selected
 * yet. Each case sets up its own records, because appendCustomers adds to the file.
 */
#include "platform/Application.h"
#include "registers/customers/CustomerTables.h"
#include "registers/customers/Ricontatta.h"
#include "registers/customers/TrovaClienti.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/SearchFixture.h"
#include "support/SharedScans.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"
#include "ui/Messages.h"
#include "ui/SummaryLine.h"

#include "CustomerRecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

#include <set>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmRicontatta;
using registers::TfrmTrovaClienti;

namespace {

// Also the name of the directory some tests create, so that opening the archive fails.
const QString kFile = QStringLiteral("Clienti.wqk");

// The three arguments are the editor's form, the customer layout and the caller key "clienti",
// which the dialog test below reads back from the window.
class CustomerLists : public SearchTest<TfrmTrovaClienti> {
protected:
    CustomerLists() : SearchTest(QStringLiteral("frmClienti"), storage::TSchedaCliente, QStringLiteral("clienti")) {}
};

// ---- Search ------------------------------------------------------------------

TEST_F(CustomerLists, SearchListsTheRecordsThatMatchEveryFilledCriterion)
{
    // "ros" and "mi" must both match, and case is ignored: a fails nothing, b fails on Roma, c
    // fails on BIANCHI, so one line is left.
    appendCustomers({fullCustomer("a", false, {{"Cliente", "ROSSI MARIO"}, {"ComuneRes", "Milano"}}),
                     fullCustomer("b", false, {{"Cliente", "ROSSI MARIO"}, {"ComuneRes", "Roma"}}),
                     fullCustomer("c", false, {{"Cliente", "BIANCHI LUCA"}, {"ComuneRes", "Milano"}})});
    auto w = openSearch();
    // Before a search the criteria panel panAvvio shows and the results panel panContainer is
    // hidden; a search swaps the two.
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
    EXPECT_EQ(w->size(), QSize(862, 560));
    EXPECT_TRUE(find(w.get(), QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(find(w.get(), QStringLiteral("panContainer"))->isVisible());

    search(*w, {{"txtCliente", "ros"}, {"txtComuneRes", "mi"}});
    ASSERT_EQ(lines(*w).size(), 1);
    EXPECT_TRUE(lines(*w)[0].contains(QStringLiteral("Milano")));
    // lblConta reads 2 here and 0 in the next test, where no criterion is filled, so it counts the
    // criteria that were used.
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblConta")), QStringLiteral("2"));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 1 schede."));
    EXPECT_FALSE(find(w.get(), QStringLiteral("panAvvio"))->isVisible());
    EXPECT_TRUE(find(w.get(), QStringLiteral("panContainer"))->isVisible());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(CustomerLists, WithoutCriteriaEveryRecordIsListedSortedByItsLine)
{
    // The sort ignores case. The file positions run from 1 (verdi) to 7 (Rossi), so the sorted
    // order gives 6,3,4,2,7,1,5. ROSSI and Rossi compare equal, and ROSSI at position 2 stays
    // ahead of Rossi at position 7.
    const QStringList names{"verdi", "ROSSI", "bianchi", "Neri", "ZANOTTI", "alberti", "Rossi"};
    std::vector<storage::Record> records;
    for (const QString& n : names)
        records.push_back(fullCustomer(n, false, {{"Cliente", n}}));
    appendCustomers(records);
    // Read whole, and by parts as a large register is: equal lines keep their file order.
    for (const bool parts : {false, true}) {
        SCOPED_TRACE(parts);
        // Only while this object lives is the archive read in parts.
        ScanParts scan(parts);
        // A criterion made only of blanks does not count, so all seven records match.
        auto w = searchFor({{"txtNote", "   "}});  // blanks only: not a criterion
        EXPECT_EQ(textOf(w.get(), QStringLiteral("lblConta")), QStringLiteral("0"));
        EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente riepilogo contiene 7 schede."));
        QStringList first;
        std::vector<qint64> positions;
        // The first 30 characters of a line are the name column.
        for (int k = 0; k < w->elenco()->model().count(); ++k) {
            first << w->elenco()->model().line(k).left(30).trimmed();
            positions.push_back(w->elenco()->model().position(k));
        }
        EXPECT_EQ(first, (QStringList{"alberti", "bianchi", "Neri", "ROSSI", "Rossi", "verdi", "ZANOTTI"}));
        EXPECT_EQ(positions, (std::vector<qint64>{6, 3, 4, 2, 7, 1, 5}));
    }
}

TEST_F(CustomerLists, TheLineShowsNameContactTownAndNoteInFixedColumns)
{
    // Two characters longer than the name column, so the line must cut it.
    const QString longName = QStringLiteral("DELLA ROVERE BRAMBILLA GIANMARIA");  // 32 characters
    appendCustomers({fullCustomer("a", false,
                                  {{"Cliente", longName},
                                   {"Recapito", "  333 1234567 "},
                                   {"ComuneRes", "Forlì"},
                                   {"Note", "cliente <b>storico</b>  "}})});
    auto w = searchFor();
    ASSERT_EQ(lines(*w).size(), 1);
    // The name is cut to 30. The contact is trimmed and padded to 20 after "  Tel. ", and the town
    // is padded to 25 after "  Città: ". The note comes last after two blanks: it is trimmed and
    // not padded, and its markup stays as plain text.
    EXPECT_EQ(lines(*w)[0], longName.left(30) + QStringLiteral("  Tel. 333 1234567         ") +
                                QStringLiteral("  Città: Forlì                    ") +
                                QStringLiteral("  cliente <b>storico</b>"));
    // For tag "x" the note is "Note x", 6 characters, so the line is 30+7+20+9+25+2+6 = 99
    // characters long.
    EXPECT_EQ(registers::customerLine().build(fullCustomer("x").view()).size(), 30 + 7 + 20 + 9 + 25 + 2 + 6);
}

// The lines cannot be told apart, so the reload must go by each line's stored position and not by
// its text.
TEST_F(CustomerLists, ADoubleClickReloadsExactlyTheClickedRecordIntoTheEditor)
{
    // Two customers whose lines are equal; every other field differs.
    const std::map<QString, QString> same{
        {"Cliente", "ROSSI MARIO"}, {"Recapito", "06 123"}, {"ComuneRes", "Roma"}, {"Note", "nota"}};
    const storage::Record first = fullCustomer("uno", true, same);
    const storage::Record second = fullCustomer("due", false, same);
    // "altro" comes first, so first and second sit at positions 2 and 3, and equal lines keep that
    // order in the list.
    appendCustomers({fullCustomer("altro"), first, second});

    for (const auto& [row, record, position] : {std::tuple{0, &first, 2}, std::tuple{1, &second, 3}}) {
        SCOPED_TRACE(position);
        // The editor is preset and the checkbox set opposite to the record's flag, so any field
        // the reload skipped would show as a mismatch.
        editor.preset(QStringLiteral("prima"));
        find<QCheckBox>(editor.window(), QStringLiteral("chkRicontatta"))
            ->setChecked(!record->flag("Ricontatta").value());
        auto w = searchFor({{"txtCliente", "rossi"}});
        ASSERT_EQ(lines(*w).size(), 2);
        ASSERT_EQ(lines(*w)[0], lines(*w)[1]);
        choose(*w, row);
        // Each field in the layout is checked; Flag fields are compared with the record's only
        // flag, Ricontatta.
        for (const storage::Field& f : storage::TSchedaCliente.view().fields()) {
            if (f.kind == storage::FieldKind::Flag)
                EXPECT_EQ(find<QCheckBox>(editor.window(), controlName(f))->isChecked(), *record->flag("Ricontatta"));
            else
                EXPECT_EQ(editor.text(controlName(f)), record->text(fieldName(f))) << controlName(f).toStdString();
        }
        EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QString::number(position));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->elenco()->model().count(), 0);  // closing empties the list
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

// The record is rewritten after the list is built and before the click, so the editor must show
// the file's current text and not the list's.
TEST_F(CustomerLists, TheReloadReadsTheRecordAsTheFileHoldsItNow)
{
    appendCustomers({fullCustomer("uno")});
    auto w = searchFor();
    storage::RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(h.file(kFile), storage::TSchedaCliente));
    ASSERT_TRUE(file.rewrite(1, fullCustomer("uno", false, {{"Email", "nuovo@esempio.it"}})));
    file.close();
    choose(*w, 0);
    EXPECT_EQ(editor.text(QStringLiteral("txtEmail")), QStringLiteral("nuovo@esempio.it"));
}

TEST_F(CustomerLists, ADoubleClickWithoutALineOnlyClosesTheWindow)
{
    appendCustomers({fullCustomer("uno")});
    editor.preset(QStringLiteral("prima"));
    auto w = searchFor();
    // Row -1 is a double-click on no line: the window closes, nothing is written and the preset
    // position stays.
    choose(*w, -1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(editor.writes.isEmpty());
    EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("prima"));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(CustomerLists, AReloadThatCannotReadTheRecordSaysSoAndWritesNothing)
{
    appendCustomers({fullCustomer("uno"), fullCustomer("due")});
    editor.preset(QStringLiteral("prima"));
    auto w = searchFor();
    // Cutting the file to one record's size leaves position 2 unreadable.
    QFile::resize(h.file(kFile), storage::TSchedaCliente.size);  // the second record is gone
    // The row holding position 2 is looked up instead of assumed, so the test does not depend on
    // the sort order.
    const int row = w->elenco()->model().position(0) == 2 ? 0 : 1;
    choose(*w, row);
    EXPECT_TRUE(editor.writes.isEmpty());
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CustomerLists, ASearchThatCannotReadTheArchiveKeepsTheCriteriaPanel)
{
    // A directory with the archive's name cannot be opened as a file.
    ASSERT_TRUE(QDir(h.folder()).mkdir(kFile));
    auto w = searchFor({{"txtCliente", "rossi"}});
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_TRUE(find(w.get(), QStringLiteral("panAvvio"))->isVisible());
    EXPECT_TRUE(find(w.get(), QStringLiteral("lblAttendere"))->isVisible());
    EXPECT_FALSE(find(w.get(), QStringLiteral("panContainer"))->isVisible());
    click(find(w.get(), QStringLiteral("btnAnnulla")));
    EXPECT_FALSE(w->isVisible());
    // isVisibleTo checks the label's own state, because every child of a hidden window reports
    // isVisible false anyway.
    EXPECT_FALSE(find(w.get(), QStringLiteral("lblAttendere"))->isVisibleTo(w.get()));
}

TEST_F(CustomerLists, ASearchWhosePartThrowsShowsTheMessageAndNoLine)
{
    appendCustomers({fullCustomer("a"), fullCustomer("b"), fullCustomer("c"), fullCustomer("d")});
    // Four records read in parts; the parts numbered 0, 1 and 3 are each made to throw in turn.
    ScanParts scan(true);
    for (const int part : {0, 1, 3}) {
        SCOPED_TRACE(part);
        h.messages.shown.clear();
        ThrowingScanPart failing(part);
        auto w = openSearch();
        clickThrowing(find(w.get(), QStringLiteral("btnCerca")));
        // The expected text is built from bad_alloc's what(), so the thrown exception is caught
        // and reported as a bad_alloc.
        EXPECT_EQ(h.messages.texts(), QStringList{platform::unexpectedErrorText(std::bad_alloc().what())});
        EXPECT_TRUE(find(w.get(), QStringLiteral("panAvvio"))->isVisible());
        EXPECT_FALSE(find(w.get(), QStringLiteral("panContainer"))->isVisible());
        EXPECT_EQ(w->elenco()->model().count(), 0);
    }
}

// With no archive, opening creates an empty file and lists nothing; btnTrova on that empty list
// answers with the message checked below.
TEST_F(CustomerLists, AMissingArchiveIsCreatedEmptyAndGivesAnEmptyList)
{
    auto w = searchFor();
    EXPECT_TRUE(QFile::exists(h.file(kFile)));
    EXPECT_EQ(QFile(h.file(kFile)).size(), 0);
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));
    click(find(w.get(), QStringLiteral("btnTrova")));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// ---- ImportaDatiCliente -------------------------------------------------------

struct Write {
    // Name of the target window's control that receives the text.
    const char* control;
    // Name of the customer field whose text goes into that control.
    const char* field;
};

// For each caller key, reloading a customer must write exactly the listed controls, in that order,
// into that caller's window.
TEST_F(CustomerLists, EachCallerKeyWritesItsControlsInItsOrder)
{
    // The controls shared by the four document windows: preventivi, fatture, ddt and ndc.
    const std::vector<Write> documents{{"txtCliente", "Cliente"},       {"txtViaCliente", "IndirizzoRes"},
                                       {"txtCapCliente", "CapRes"},     {"txtCittaCliente", "ComuneRes"},
                                       {"txtProvCliente", "ProvRes"},   {"txtCodFiscCliente", "CodFisc"},
                                       {"txtIvaCliente", "PartitaIva"}, {"txtPagamento", "Estremi"}};
    std::vector<Write> ncc{
        {"txtCliente", "Cliente"},       {"txtSesso", "Sesso"},       {"txtIndirizzoRes", "IndirizzoRes"},
        {"txtComuneRes", "ComuneRes"},   {"txtProvRes", "ProvRes"},   {"txtCapRes", "CapRes"},
        {"txtCodFisc", "CodFisc"},       {"txtRecapito", "Recapito"}, {"txtDataNasc", "DataNasc"},
        {"txtComuneNasc", "ComuneNasc"}, {"txtProvNasc", "ProvNasc"}};
    // nsc starts as a copy of ncc, adds the licence fields, and only then do both lists receive
    // txtPagamento as their last control, because order is part of what is checked.
    std::vector<Write> nsc = ncc;
    for (Write w : std::initializer_list<Write>{{"txtTipoPat", "TipoPat"},
                                                {"txtNumPat", "NumPat"},
                                                {"txtEnteRil", "EnteRil"},
                                                {"txtDataRil", "DataRil"},
                                                {"txtDataSca", "DataSca"},
                                                {"txtConducente", "Conducente"}})
        nsc.push_back(w);
    nsc.push_back({"txtPagamento", "Estremi"});
    ncc.push_back({"txtPagamento", "Estremi"});
    const storage::Record record = fullCustomer("uno", true);
    // Turns a control list into "control=text" entries using the texts of this record.
    const auto writes = [&](const std::vector<Write>& controls) {
        QStringList made;
        for (const Write& w : controls)
            made << QLatin1String(w.control) + u'=' + record.text(QLatin1String(w.field));
        return made;
    };
    // Each entry gives a key, the window it fills and the writes expected. The last three keys
    // differ from a real one only in case, are empty, or are unknown; they name no window and
    // expect no write.
    const std::vector<KeyFill> fills{
        {"prenotazioni", "frmPrenotazioni",
         writes({{"txtCliente", "Cliente"},
                 {"txtCodFisc", "CodFisc"},
                 {"txtRecapito", "Recapito"},
                 {"txtTelCel", "TelCel"},
                 {"txtEmail", "Email"}})},
        {"preventivi", "frmPreventivi", writes(documents)},
        {"fatture", "frmFatture", writes(documents)},
        {"ddt", "frmDDT", writes(documents)},
        {"ndc", "frmNDC", writes(documents)},
        {"contrattinsc", "frmContrattiNSC", writes(nsc)},
        {"contrattincc", "frmContrattiNCC", writes(ncc)},
        {"Fatture", "", {}},  // keys are exact
        {"", "", {}},
        {"flotta", "", {}},
    };

    // Every target offers every control any key writes, and the editor's.
    QStringList controls{"lblPosizione"};
    // The control name is everything to the left of the '=' in each entry.
    for (const KeyFill& fill : fills)
        for (const QString& write : fill.writes)
            controls << write.left(write.indexOf(u'='));
    controls.removeDuplicates();
    // Every target window offers all of these controls, so a write that lands in the wrong window
    // is still seen and not lost to a missing control.
    const auto targets = bareWindows(
        {"frmPrenotazioni", "frmPreventivi", "frmFatture", "frmDDT", "frmNDC", "frmContrattiNSC", "frmContrattiNCC"},
        layoutControls(storage::TSchedaCliente) + controls);

    appendCustomers({record});
    expectKeyFills(fills, targets);
}

TEST_F(CustomerLists, TheCustomerKeyWritesTheWholeRecordInRecordOrderThenThePosition)
{
    const storage::Record record = fullCustomer("uno", true);
    // "zero" comes first, so the chosen record is at position 2.
    appendCustomers({fullCustomer("zero"), record});
    editor.preset(QStringLiteral("prima"));
    auto w = searchFor({{"txtCliente", "uno"}});
    choose(*w, 0);
    const QStringList expected = wholeRecordWrites(record);
    // The whole record gives 30 writes, and the set flag is written as "1".
    EXPECT_EQ(expected.size(), 30);
    EXPECT_TRUE(expected.contains(QStringLiteral("chkRicontatta=1")));
    expectEditorGotWholeRecord(record, 2);
}

// The window is run through DialogoModale; its setup callback sets the caller key before the
// handler runs, and the handler sees that key.
TEST_F(CustomerLists, TheSearchRunsAsADialogOfItsCaller)
{
    appendCustomers({fullCustomer("uno")});
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaClienti"), [&](QDialog& d) {
        d.show();
        auto& w = static_cast<TfrmTrovaClienti&>(d);
        EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("clienti"));
        search(w);
        choose(w, 0);
    });
    ui::DialogoModale<TfrmTrovaClienti>(
        &owner, [](TfrmTrovaClienti& w) { ui::setChiaveChiamante(&w, QStringLiteral("clienti")); });
    EXPECT_EQ(editor.text(QStringLiteral("txtCliente")), QStringLiteral("Cliente uno"));
    EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
}

// ---- Printout -------------------------------------------------------------------

TEST_F(CustomerLists, TheListPrintoutHasTheTitleAndEveryLineInListOrder)
{
    // The file order ZETA, ALFA, EMME differs from the sorted list order, so the print order can
    // be told apart.
    appendCustomers({fullCustomer("zeta", false, {{"Cliente", "ZETA"}}),
                     fullCustomer("alfa", false, {{"Cliente", "ALFA"}}),
                     fullCustomer("emme", false, {{"Cliente", "EMME"}})});
    auto w = searchFor();
    click(find(w.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Landscape);
    const QString text = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo Clienti"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 07/03/2025")));
    // The text reader spaces the columns its own way: compare without blanks.
    const auto dense = [](QString t) { return t.remove(u' '); };
    const QString printed = dense(text);
    // Each line is searched from where the previous one was found, so the printout must keep the
    // list's order.
    qsizetype at = 0;
    for (const QString& line : lines(*w)) {
        const qsizetype found = printed.indexOf(dense(line), at);
        ASSERT_GE(found, 0) << line.toStdString();
        at = found;
    }
    EXPECT_TRUE(w->isVisible());  // printing keeps the list open
}

// ---- Call-back list ----------------------------------------------------------------

TEST_F(CustomerLists, TheCallBackListShowsTheFlaggedCustomersWithTheirPendingIssues)
{
    // The flag's bytes are zeroed on this record, and the list must leave it out.
    storage::Record damaged = fullCustomer("rotto", false, {{"Cliente", "ROTTO"}});
    std::memset(damaged.data() + storage::TSchedaCliente["Ricontatta"].offset, 0, 3);
    appendCustomers({fullCustomer("b", true, {{"Cliente", "VERDI"}, {"Questioni", "fattura da saldare"}}),
                     fullCustomer("n", false, {{"Cliente", "NERI"}}), damaged,
                     fullCustomer("a", true, {{"Cliente", "BIANCHI"}, {"Questioni", "  richiamare  "}})});
    TfrmRicontatta w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Riepilogo Clienti da ricontattare"));
    // The call-back list has no found-count label.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);
    const QStringList shown = lines(w);
    ASSERT_EQ(shown.size(), 2);
    // BIANCHI is listed before VERDI although it comes later in the file, and its pending issue is
    // shown trimmed.
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("BIANCHI ")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("  richiamare")));
    EXPECT_TRUE(shown[1].endsWith(QStringLiteral("  fattura da saldare")));
    // The line matches callBackLine built from the same record.
    EXPECT_EQ(shown[1],
              registers::callBackLine().build(
                  fullCustomer("b", true, {{"Cliente", "VERDI"}, {"Questioni", "fattura da saldare"}}).view()));

    click(find(&w, QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("Riepilogo Clienti da ricontattare")));

    // Row 1 is VERDI, the first record in the file, hence position 1.
    choose(w, 1);
    EXPECT_EQ(editor.text(QStringLiteral("txtCliente")), QStringLiteral("VERDI"));
    EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_TRUE(find<QCheckBox>(editor.window(), QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_FALSE(w.isVisible());
}

// ---- Keys ---------------------------------------------------------------------

TEST_F(CustomerLists, WithNoLineSelectedTheFirstKeySelectsFromTheFirstPageThenTheKeysMoveOn)
{
    // Every other customer with a note and a pending issue that wrap onto
    // several rows, so that lines differ in height and a page holds a few.
    const QString wrapping =
        QStringLiteral("richiamare entro la settimana per il rinnovo del contratto aziendale ").repeated(3).left(240);
    // Opens either the search window (already searched) or the call-back list; both are
    // ListWindows and are driven the same way.
    const auto open = [&](bool search) -> std::unique_ptr<ui::ListWindow> {
        if (search)
            return searchFor();
        auto w = std::make_unique<TfrmRicontatta>(&owner);
        w->show();
        return w;
    };
    // The expected row for each key when no line is selected; End goes to row 8, and the cases
    // below clamp it to the last row.
    const struct {
        int key;
        int row;  // -1: the last line shown whole at the top of the list
    } keys[] = {{Qt::Key_Down, 0},   {Qt::Key_Up, 0},  {Qt::Key_Home, 0},
                {Qt::Key_PageUp, 0}, {Qt::Key_End, 8}, {Qt::Key_PageDown, -1}};
    // One line and nine lines. The file is removed first because appendCustomers adds to whatever
    // is already there.
    for (const int count : {1, 9}) {
        ASSERT_TRUE(!QFile::exists(h.file(kFile)) || QFile::remove(h.file(kFile)));
        std::vector<storage::Record> records;
        for (int i = 0; i < count; ++i) {
            const QString text = i % 2 ? wrapping : QStringLiteral("breve");
            records.push_back(
                fullCustomer(QString::number(i), true,
                             {{"Cliente", QStringLiteral("CLIENTE %1").arg(i)}, {"Note", text}, {"Questioni", text}}));
        }
        appendCustomers(records);
        for (const bool search : {true, false}) {
            for (const auto& k : keys) {
                SCOPED_TRACE(testing::Message() << count << " lines, search " << search << ", key " << k.key);
                auto w = open(search);
                QListView* list = w->elenco()->lstRecords();
                ASSERT_EQ(lines(*w).size(), count);
                // From the quick-find text back to the list: the list has the
                // focus, and no line is selected yet.
                enter(w->elenco()->txtTrova());
                pressKey(QApplication::focusWidget(), Qt::Key_Backtab);
                ASSERT_EQ(QApplication::focusWidget(), list);
                EXPECT_EQ(w->elenco()->selectedRow(), -1);
                // A row counts as whole when its rectangle lies entirely inside the viewport.
                const auto whole = [&](int row) {
                    return list->viewport()->rect().contains(list->visualRect(w->elenco()->model().index(row)));
                };
                int expected = std::min(k.row, count - 1);
                // For PageDown the expected row is the last one fully shown on the first page.
                // With nine lines that must be short of the last row, or PageDown and End could
                // not be told apart.
                if (k.row < 0) {
                    expected = 0;
                    while (expected + 1 < count && whole(expected + 1))
                        ++expected;
                    if (count == 9) {
                        ASSERT_LT(expected, count - 1) << "the first page holds every line";
                    }
                }

                pressKey(QApplication::focusWidget(), k.key);
                EXPECT_EQ(w->elenco()->selectedRow(), expected);
                EXPECT_TRUE(whole(expected));
                // Only End may scroll; every other key selects without leaving the top of the
                // list.
                if (k.key != Qt::Key_End) {
                    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
                }
                // From then on the keys move from the selected line.
                pressKey(QApplication::focusWidget(), Qt::Key_Down);
                EXPECT_EQ(w->elenco()->selectedRow(), std::min(expected + 1, count - 1));
                pressKey(QApplication::focusWidget(), Qt::Key_Up);
                EXPECT_EQ(w->elenco()->selectedRow(), std::max(std::min(expected + 1, count - 1) - 1, 0));
            }
        }
    }
}

// The call-back list reports the unreadable archive once, lists nothing and can still be closed.
TEST_F(CustomerLists, ACallBackListThatCannotReadTheArchiveSaysSo)
{
    ASSERT_TRUE(QDir(h.folder()).mkdir(kFile));
    TfrmRicontatta w(&owner);
    w.show();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_EQ(w.elenco()->model().count(), 0);
    click(find(&w, QStringLiteral("btnChiudi")));
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
