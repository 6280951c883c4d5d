/*
 * Tests the search, unpaid-list and export windows for contracts with driver. The fixture builds
 * on SearchTest with the editor window named frmContrattiNCC, the NCC record layout and the key
 * "contrattincc". It also gives the editor an lblFile label pointing at the archive in the harness
 * folder, which is the file these windows read. write appends records to that archive; contract
 * builds one record. Tests then check captions, per-field filters, recall into the editor, the
 * printed unpaid list and the exported table.
 */
#include "contracts/ncc/DaSaldareNCC.h"
#include "contracts/ncc/ExpContrattiNCC.h"
#include "contracts/ncc/NccLists.h"
#include "contracts/ncc/TrovaContrattiNCC.h"
#include "storage/layouts/ContractNccLayout.h"
#include "support/Records.h"
#include "support/SearchFixture.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"

#include <QLabel>

using namespace testing_support;

namespace {

using storage::TSchedaContrattoNCC;

// Builds an NCC-layout record from tag through filledRecord; the fields named in changes get the
// given values.
storage::Record contract(const QString& tag, const std::map<QString, QString>& changes = {})
{
    return filledRecord(TSchedaContrattoNCC, tag, changes);
}

// The windows of the contracts with driver read the archive named by the
// editor's lblFile; what they share with the contracts without driver (the
// line, the multi-criteria search, the flag filter) is tested there.
class NccLists : public SearchTest<contracts::TfrmTrovaContrattiNCC> {
protected:
    NccLists() : SearchTest(QStringLiteral("frmContrattiNCC"), TSchedaContrattoNCC, QStringLiteral("contrattincc"))
    {
        // The label becomes a child of the editor window, which owns it; the windows look it up by
        // its object name.
        auto* file = new QLabel(editor.window());
        file->setObjectName(QStringLiteral("lblFile"));
        setFile();
    }
    // Tests repeat this after editor.preset, so lblFile names the archive again when a line is
    // chosen.
    void setFile()
    {
        ui::setControlText(editor.window(), QStringLiteral("lblFile"), h.file(QStringLiteral("2024.ncc")));
    }
    // Appends to the same file that setFile points lblFile at, so what is written here is what the
    // windows list.
    void write(const std::vector<storage::Record>& records)
    {
        appendRecords(QStringLiteral("2024.ncc"), TSchedaContrattoNCC, records);
    }
};

TEST_F(NccLists, TheSearchTellsTheDriverFromTheAdditionalDriver)
{
    write({contract(QStringLiteral("1"), {{"NumContratto", "1"}, {"Cliente", "Rossi"}, {"Conducente", "Neri Paolo"}}),
           contract(
               QStringLiteral("2"),
               {{"NumContratto", "2"}, {"Cliente", "Bianchi"}, {"ConducenteSup", "Neri Luca"}, {"DaSaldare", "Sì"}})});
    auto w = openSearch();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova Contratti N.C.C. in archivio"));
    const QStringList captions = {"Contratto n.",
                                  "Data stipula:",
                                  "Cognome e nome Cliente:",
                                  "Codice fiscale:",
                                  "Conducente:",
                                  "Tipologia tariffa:",
                                  "Marca e modello veicolo:",
                                  "Targa:",
                                  "Conducente supplementare:",
                                  "Note:"};
    // Ten criteria, in this caption order; the loop below relies on the size check to index
    // captions safely.
    ASSERT_EQ(w->criteria().size(), 10u);
    for (std::size_t i = 0; i < w->criteria().size(); ++i)
        EXPECT_EQ(w->criteria()[i].caption, captions[int(i)]);

    // Matching ignores case, and each criterion looks only in its own field. "luca" finds nothing
    // under txtConducente because Luca is only the additional driver of contract 2.
    const struct {
        std::map<QString, QString> criteria;
        QStringList customers;
    } cases[] = {
        {{{"txtConducente", "neri"}}, {"Rossi"}},
        {{{"txtConducenteSup", "NERI"}}, {"Bianchi"}},
        {{{"txtConducente", "luca"}}, {}},
    };
    for (const auto& c : cases) {
        auto window = searchFor(c.criteria);
        QStringList customers;
        // The customer column is the 30 characters from index 27 of each line, trimmed of padding.
        for (const QString& l : lines(*window))
            customers << l.mid(27, 30).trimmed();
        EXPECT_EQ(customers, c.customers);
    }

    // A double-click recalls the whole contract and its position for "contrattincc" only.
    auto found = searchFor({{"txtConducenteSup", "neri"}});
    // Gives the editor known content before the choice, so a recall shows up as a change.
    editor.preset(QStringLiteral("prima"));
    setFile();
    choose(*found, 0);
    // Position 2 is the second record written, the one whose additional driver matched.
    expectEditorGotWholeRecord(
        contract(QStringLiteral("2"),
                 {{"NumContratto", "2"}, {"Cliente", "Bianchi"}, {"ConducenteSup", "Neri Luca"}, {"DaSaldare", "Sì"}}),
        2);
    // The same search opened for "contrattinsc" lists the same lines, but choosing one writes
    // nothing into the editor.
    found = openSearch(QStringLiteral("contrattinsc"));
    search(*found);
    editor.preset(QStringLiteral("prima"));
    setFile();
    choose(*found, 0);
    EXPECT_TRUE(editor.writes.isEmpty());
}

TEST_F(NccLists, TheUnpaidListHasItsOwnTitles)
{
    const storage::Record unpaid = contract(QStringLiteral("u"), {{"Cliente", "Zeta"}, {"DaSaldare", "Sì"}});
    // Only the record with DaSaldare set to "Sì" is unpaid, so exactly one line is listed.
    write({contract(QStringLiteral("p"), {{"Cliente", "Pagato"}, {"DaSaldare", "No"}}), unpaid});
    contracts::TfrmDaSaldareNCC w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Riepilogo Contratti N.C.C. da saldare"));
    ASSERT_EQ(lines(w).size(), 1);
    click(find(&w, QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    // The printed title differs in case from the window title.
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("Riepilogo contratti N.C.C. da saldare")));
}

TEST_F(NccLists, TheExportHasTheColumnsOfTheContractWithDriver)
{
    // ProvRes is empty on purpose, to show how the town and province cells are joined.
    write({contract(QStringLiteral("1"), {{"ComuneRes", "Roma"},
                                          {"ProvRes", ""},
                                          {"Conducente", "Neri Paolo"},
                                          {"KmPrevisti", "320"},
                                          {"ConducenteSup", "Neri Luca"}})});
    contracts::TfrmExpContrattiNCC w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Esporta archivio Contratti N.C.C. in Microsoft Excel"));
    const ui::TextGrid& grid = w.grid();
    ASSERT_EQ(grid.rowCount(), 1);
    // Town and an empty province are joined with a space, so the cell ends in one trailing space.
    EXPECT_EQ(grid.cell(0, 4), QStringLiteral("Roma "));
    EXPECT_EQ(grid.cell(0, 7), QStringLiteral("Neri Paolo"));
    EXPECT_EQ(grid.cell(0, 19), QStringLiteral("320"));
    EXPECT_EQ(grid.cell(0, 23), QStringLiteral("Neri Luca"));

    // Queued answers for the questions the export asks, in order: yes, then no.
    h.messages.answers = {true, false};
    click(find(&w, QStringLiteral("cmdEsporta")));
    const QByteArray xls = h.readFile(QStringLiteral("Contratti_NCC.xls"));
    EXPECT_TRUE(xls.contains("<x:Name>Riepilogo Contratti NCC</x:Name>"));
    for (const char* header : {"width=200>Telefono</td>", "width=180>Imp. totale</td>", "width=250>Sede partenza</td>",
                               "width=250>Sede rientro</td>", "width=150>Km percorrenza</td>",
                               "width=250>Conducente supplementare</td>", "width=150>Tot. giorni</td>"})
        EXPECT_TRUE(xls.contains(header)) << header;
    // In the exported file the same town appears without the trailing space.
    EXPECT_TRUE(xls.contains("<td style=\"text-align: left;\">Roma</td>"));
    // One header row plus one row for the single contract.
    EXPECT_EQ(xls.count("<tr>"), 2);

    const ShownHelp help = helpShownBy([&] { click(find(&w, QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(help.title, QStringLiteral("Esportazione archivio Contratti N.C.C. in Microsoft Excel."));
}

}  // namespace
