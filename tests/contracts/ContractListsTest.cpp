/*
 * Checks the list windows of contracts without driver against a yearly archive built for each
 * test: the line builder they share, the search window with its criteria and its recall into the
 * editor, the unpaid list, and the export grid with the spreadsheet file it writes. Records are
 * appended to 2024.nsc through write, and the windows find that archive through the lblFile label
 * that the fixture adds to the editor's window. To check a recall, a test first calls preset so
 * that every control shows prima. It then chooses a line, and each control the editor receives
 * afterwards counts as a write.
 */
#include "contracts/nsc/ContrattiNSC.h"
#include "contracts/nsc/DaSaldare.h"
#include "contracts/nsc/ExpContratti.h"
#include "contracts/nsc/NscLists.h"
#include "contracts/nsc/TrovaContrattiNSC.h"
#include "storage/layouts/ContractNscLayout.h"
#include "support/EditorFixture.h"
#include "support/Records.h"
#include "support/SearchFixture.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"
#include "ui/Messages.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;

namespace {

using storage::TSchedaContrattoNSC;

// Builds a contract in which every field holds its name and the tag, as NumContratto 1 in the
// export grid shows; entries of changes replace those values by field name.
storage::Record contract(const QString& tag, const std::map<QString, QString>& changes = {})
{
    return filledRecord(TSchedaContrattoNSC, tag, changes);
}

// The windows read the archive named by the editor's lblFile; the bare editor
// gets that label too, and receives the recalled contract.
class NscLists : public SearchTest<contracts::TfrmTrovaContrattiNSC> {
protected:
    // Search windows are opened with contrattinsc unless a test names another key; the recall test
    // shows that a window opened with contrattincc recalls nothing into this editor.
    NscLists() : SearchTest(QStringLiteral("frmContrattiNSC"), TSchedaContrattoNSC, QStringLiteral("contrattinsc"))
    {
        // The label is made as a child of the editor's window so that setControlText has an
        // lblFile to write the archive path into.
        auto* file = new QLabel(editor.window());
        file->setObjectName(QStringLiteral("lblFile"));
        ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.file(QStringLiteral("2024.nsc")));
    }
    // Every control of the editor shows "prima" (but its file), no write recorded.
    void preset()
    {
        // preset writes prima into every control, so the label is pointed back at 2024.nsc
        // afterwards; otherwise the next window would read no archive.
        editor.preset(QStringLiteral("prima"));
        ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.file(QStringLiteral("2024.nsc")));
    }
    // Appends after what earlier calls wrote, so file order is the order of all calls in a test.
    void write(const std::vector<storage::Record>& records)
    {
        appendRecords(QStringLiteral("2024.nsc"), TSchedaContrattoNSC, records);
    }
};

// Worked columns: N. 12/2025 del 05/03/2025 is exactly 25 characters (3 + 7 + 5 + 10), each later
// column follows two spaces, the customer is padded to 30 (Rossi Mario, 11, plus 19 spaces) and
// the plate to 12.
TEST_F(NscLists, TheLinePadsItsColumnsAndCutsTheFirstToTwentyFiveCharacters)
{
    const auto& line = contracts::nscLists().line();
    EXPECT_EQ(line.build(contract(QStringLiteral("a"), {{"NumContratto", "12/2025"},
                                                        {"Data", "05/03/2025"},
                                                        {"Cliente", "Rossi Mario"},
                                                        {"CodFisc", "RSSMRA80A01H501U"},
                                                        {"DataInizio", "05/03/2025"},
                                                        {"DataFine", "08/03/2025"},
                                                        {"Targa", "AB123CD"},
                                                        {"Totale", "150,00"}})
                             .view()),
              QStringLiteral("N. 12/2025 del 05/03/2025") + QStringLiteral("  Rossi Mario                   ") +
                  QStringLiteral("  CF: RSSMRA80A01H501U") + QStringLiteral("  DAL: 05/03/2025") +
                  QStringLiteral("  AL: 08/03/2025") + QStringLiteral("  Targa: AB123CD     ") +
                  QStringLiteral("  Tot. € 150,00"));
    // A long number pushes the date out of the first column.
    const QString first =
        line.build(contract(QStringLiteral("b"), {{"NumContratto", "12345678901234567890"}, {"Data", "01/02/2024"}})
                       .view())
            .left(25);
    // N. and the 20-digit number take 23 characters, so only the space and the d of del fit before
    // the cut at 25.
    EXPECT_EQ(first, QStringLiteral("N. 12345678901234567890 d"));
}

// Three contracts that differ in the case of the customer and in the fields some criteria look at;
// each case opens a fresh search with its filled criteria and compares the customers listed, and
// the count shown in lblTrovate.
TEST_F(NscLists, SearchListsTheContractsThatMatchEveryFilledCriterionSorted)
{
    // Sorted by line, so by number here.
    write({contract(QStringLiteral("1"),
                    {{"NumContratto", "3"}, {"Cliente", "Rossi Mario"}, {"Targa", "AB123CD"}, {"Difetti", "graffio"}}),
           contract(QStringLiteral("2"), {{"NumContratto", "1"}, {"Cliente", "Bianchi Anna"}, {"Targa", "ZZ999ZZ"}}),
           contract(QStringLiteral("3"),
                    {{"NumContratto", "2"}, {"Cliente", "ROSSI PAOLA"}, {"Conducente", "Rossi Luca"}})});
    auto w = openSearch();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova Contratti N.S.C. in archivio"));
    EXPECT_EQ(w->size(), QSize(862, 560));
    // The ten criteria captions, compared in order with the window's own list.
    const QStringList captions = {"Contratto n.",
                                  "Data stipula:",
                                  "Cognome e nome Cliente:",
                                  "Codice fiscale:",
                                  "Conducente supplementare:",
                                  "Tipologia tariffa:",
                                  "Marca e modello veicolo:",
                                  "Targa:",
                                  "Difetti veicolo al rientro:",
                                  "Note:"};
    const auto& criteria = w->criteria();
    ASSERT_EQ(criteria.size(), 10u);
    for (std::size_t i = 0; i < criteria.size(); ++i)
        EXPECT_EQ(criteria[i].caption, captions[int(i)]);
    // Return moves from number to date, from defects to notes, and from notes, the last criterion,
    // back to the number.
    expectReturnChain(w.get(),
                      {{"txtNumContratto", "txtData"}, {"txtDifetti", "txtNote"}, {"txtNote", "txtNumContratto"}});

    // Matching ignores case (rossi finds ROSSI PAOLA and Rossi Mario, GRAFF finds graffio) but
    // keeps a leading space, so " rossi" finds nothing; two criteria must both match; a criterion
    // of blanks counts as empty; and the whole list is sorted by line, which here means by number
    // 1, 2, 3.
    const struct {
        std::map<QString, QString> criteria;
        QStringList customers;
    } cases[] = {
        {{}, {"Bianchi Anna", "ROSSI PAOLA", "Rossi Mario"}},
        {{{"txtCliente", "rossi"}}, {"ROSSI PAOLA", "Rossi Mario"}},
        {{{"txtCliente", " rossi"}}, {}},
        {{{"txtCliente", "rossi"}, {"txtDifetti", "GRAFF"}}, {"Rossi Mario"}},
        {{{"txtConducente", "luca"}}, {"ROSSI PAOLA"}},
        {{{"txtTarga", "  "}}, {"Bianchi Anna", "ROSSI PAOLA", "Rossi Mario"}},
    };
    for (const auto& c : cases) {
        auto window = searchFor(c.criteria);
        QStringList customers;
        // The customer column starts at 27, after the 25-character first column and two spaces,
        // and is 30 characters wide.
        for (const QString& l : lines(*window))
            customers << l.mid(27, 30).trimmed();
        EXPECT_EQ(customers, c.customers);
        EXPECT_EQ(textOf(window.get(), QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.customers.size()));
    }
}

TEST_F(NscLists, ADoubleClickShowsTheContractOfTheLineInTheEditor)
{
    // Two contracts with the same number, date, customer, tax code, period,
    // plate and total have the same line; each line recalls its own contract.
    const std::map<QString, QString> same = {{"NumContratto", "7"}, {"Data", "01/02/2024"}, {"Cliente", "Verdi"},
                                             {"CodFisc", "X"},      {"DataInizio", "1"},    {"DataFine", "2"},
                                             {"Targa", "T"},        {"Totale", "9"},        {"DaSaldare", "Sì"}};
    // The later contract differs only in fields the line leaves out, the notes and the paid flag,
    // so its line equals the first one's.
    std::map<QString, QString> later = same;
    later["Note"] = QStringLiteral("seconda");
    later["DaSaldare"] = QStringLiteral("No");
    const storage::Record first = contract(QStringLiteral("x"), same);
    const storage::Record third = contract(QStringLiteral("z"), later);
    // The Bianchi contract between them makes the duplicate the third record of the file, so the
    // positions expected below are 1 and 3.
    write({first, contract(QStringLiteral("y"), {{"Cliente", "Bianchi"}}), third});

    auto w = openSearch();
    search(*w);
    ASSERT_EQ(lines(*w).size(), 3);
    // Bianchi's line sorts after the two equal lines, so the second listed line is the third
    // record.
    EXPECT_EQ(lines(*w)[0], lines(*w)[1]);  // equal lines keep their file order
    preset();
    choose(*w, 0);
    expectEditorGotWholeRecord(first, 1);
    EXPECT_FALSE(w->isVisible());

    w = openSearch();
    search(*w);
    preset();
    choose(*w, 1);
    expectEditorGotWholeRecord(third, 3);

    // Another caller key recalls nothing.
    w = openSearch(QStringLiteral("contrattincc"));
    search(*w);
    preset();
    choose(*w, 1);
    EXPECT_TRUE(editor.writes.isEmpty());
    EXPECT_FALSE(w->isVisible());
}

// With no archive file the search lists nothing and counts 0 schede. Then a single contract is
// printed. Last, an archive path that is a directory gives one plain message, and the window stays
// on its start panel. The single message counted at the end shows that the first search and the
// printout raised none.
TEST_F(NscLists, SearchAndPrintoutOfAnUnreadableOrEmptyArchive)
{
    auto w = searchFor();
    EXPECT_TRUE(lines(*w).isEmpty());
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));

    write({contract(QStringLiteral("a"), {{"Cliente", "Rossi"}})});
    w = searchFor();
    click(find(w.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("Riepilogo Contratti N.S.C.")));

    ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.file(QStringLiteral("2023.nsc")));
    // mkpath makes 2023.nsc a directory, so the path exists but cannot be read as an archive.
    ASSERT_TRUE(QDir().mkpath(h.file(QStringLiteral("2023.nsc"))));
    w = openSearch();
    search(*w);
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kArchivioInaccessibile);
    EXPECT_TRUE(find(w.get(), QStringLiteral("panAvvio"))->isVisibleTo(w.get()));
}

// Only a DaSaldare of exactly Sì lists a contract; No, forse and the value contract() fills in
// leave theirs out. The list keeps file order unsorted, so Zeta comes before Azzurri.
TEST_F(NscLists, TheUnpaidListShowsTheContractsToBePaidInFileOrder)
{
    const storage::Record later = contract(QStringLiteral("a"), {{"Cliente", "Azzurri"}, {"DaSaldare", "Sì"}});
    write({contract(QStringLiteral("z"), {{"Cliente", "Zeta"}, {"DaSaldare", "Sì"}}),
           contract(QStringLiteral("p"), {{"Cliente", "Pagato"}, {"DaSaldare", "No"}}), later,
           contract(QStringLiteral("q"), {{"Cliente", "Forse"}, {"DaSaldare", "forse"}}),
           contract(QStringLiteral("e"), {{"Cliente", "Vuoto"}})});
    contracts::TfrmDaSaldare w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Riepilogo Contratti N.S.C. da saldare"));
    EXPECT_EQ(w.size(), QSize(862, 560));
    QStringList customers;
    for (const QString& l : lines(w))
        customers << l.mid(27, 30).trimmed();
    EXPECT_EQ(customers, (QStringList{"Zeta", "Azzurri"}));
    // Either check is accepted for the search box holding the focus once the list is shown.
    EXPECT_TRUE(w.elenco()->txtTrova()->hasFocus() || w.focusWidget() == w.elenco()->txtTrova());

    click(find(&w, QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("Riepilogo contratti N.S.C. da saldare")));

    preset();
    // The second listed line is Azzurri, the third record of the file, so the editor gets it at
    // position 3.
    choose(w, 1);
    expectEditorGotWholeRecord(later, 3);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(NscLists, AYearWhollyPaidHasAnEmptyUnpaidList)
{
    write({contract(QStringLiteral("a"), {{"DaSaldare", "No"}}), contract(QStringLiteral("b"), {{"DaSaldare", "No"}})});
    contracts::TfrmDaSaldare w(&owner);
    w.show();
    EXPECT_TRUE(lines(w).isEmpty());
    EXPECT_TRUE(h.messages.shown.empty());
}

// Worked cells: row numbers begin at 1, so row index 1 is numbered 2. Town and province are joined
// by a space, which leaves Latina with a trailing space when the province is empty. The start
// column joins date and hour, and the end column shows the filled end hour cut short to OraFi.
TEST_F(NscLists, TheExportGridHoldsTwentyFiveColumnsOfEveryContract)
{
    write({contract(QStringLiteral("1"), {{"ComuneRes", "Roma"},
                                          {"ProvRes", "RM"},
                                          {"DataInizio", "10/05/2024"},
                                          {"OraInizio", "09:30"},
                                          {"Totale", "150,00"}}),
           contract(QStringLiteral("2"), {{"ComuneRes", "Latina"}, {"ProvRes", ""}})});
    contracts::TfrmExpContratti w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Esporta archivio Contratti N.S.C. in Microsoft Excel"));
    EXPECT_EQ(textOf(&w, QStringLiteral("panInfo")), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const ui::TextGrid& grid = w.grid();
    ASSERT_EQ(grid.rowCount(), 2);
    ASSERT_EQ(w.design().sheet.columns.size(), 25u);
    EXPECT_EQ(grid.number(1), QStringLiteral("2"));
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("NumContratto 1"));
    EXPECT_EQ(grid.cell(0, 4), QStringLiteral("Roma RM"));
    EXPECT_EQ(grid.cell(1, 4), QStringLiteral("Latina "));
    EXPECT_EQ(grid.cell(0, 11), QStringLiteral("150,00"));
    EXPECT_EQ(grid.cell(0, 14), QStringLiteral("Data: 10/05/2024 Ora: 09:30"));
    EXPECT_EQ(grid.cell(0, 16), QStringLiteral("Data: DataFine 1 Ora: OraFi"));
    EXPECT_EQ(grid.cell(0, 24), QStringLiteral("Note 1"));

    // Queued answers to the questions the export asks; the last one declines opening the file in
    // Excel, whose question is checked below.
    h.messages.answers = {true, false};
    click(find(&w, QStringLiteral("cmdEsporta")));
    const QByteArray xls = h.readFile(QStringLiteral("Contratti_NSC.xls"));
    EXPECT_TRUE(xls.contains("<x:Name>Riepilogo Contratti NSC</x:Name>"));
    EXPECT_TRUE(xls.contains("width=180>Imp. totale</td>"));
    EXPECT_TRUE(xls.contains("width=280>Inizio noleggio</td>"));
    EXPECT_TRUE(xls.contains("<td style=\"text-align: left;\">Roma RM</td>"));
    // The trailing space that the grid keeps after Latina is gone in the file, and no cell is
    // aligned right.
    EXPECT_TRUE(xls.contains("<td style=\"text-align: left;\">Latina</td>"));
    EXPECT_FALSE(xls.contains("text-align: right"));
    // One heading row and one row per contract.
    EXPECT_EQ(xls.count("<tr>"), 3);
    EXPECT_EQ(
        h.messages.shown.back().text,
        QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di "
                       "Excel?"));

    const ShownHelp help = helpShownBy([&] { click(find(&w, QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(help.title, QStringLiteral("Esportazione archivio Contratti in Microsoft Excel."));
}

// With no archive the grid keeps its design rows, and the file holds those ten empty rows after
// its heading row, 11 in all.
TEST_F(NscLists, AnEmptyArchiveExportsTenEmptyRows)
{
    contracts::TfrmExpContratti w(&owner);
    w.show();
    EXPECT_EQ(w.grid().rowCount(), ui::ExportWindow::kDesignRows);
    h.messages.answers = {true, false};
    click(find(&w, QStringLiteral("cmdEsporta")));
    EXPECT_EQ(h.readFile(QStringLiteral("Contratti_NSC.xls")).count("<tr>"), 11);
}

}  // namespace
