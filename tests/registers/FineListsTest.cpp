/*
 * Tests the fine-appeal windows over Multe.wqk: the search window, the pending list, the export
 * window and, through the fine editor, the pending button together with saving and reloading.
 * Records come from fine(), which takes a filled record and sets its "Sospeso" flag; they are
 * appended before a window opens. FineLists is a search fixture given the editor's form name, the
 * fine layout and the "multe" key, so a chosen line is checked against what the editor receives.
 * FineEditorLists drives a real TfrmMulte and answers each dialog it opens through handlers
 * registered on h.dialogs before the button is pressed.
 */
#include "registers/fines/ExpMulte.h"
#include "registers/fines/FineTables.h"
#include "registers/fines/Multe.h"
#include "registers/fines/Sospeso.h"
#include "registers/fines/TrovaMulte.h"
#include "storage/layouts/FineLayout.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/SearchFixture.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QTableView>

#include <map>

using namespace testing_support;
using registers::TfrmSospeso;
using registers::TfrmTrovaMulte;

namespace {

const QString kFile = QStringLiteral("Multe.wqk");

// The pending flag is set separately from the text changes, after them; by default a fine is not
// pending.
storage::Record fine(const QString& tag, bool pending = false, const std::map<QString, QString>& changes = {})
{
    storage::Record r = filledRecord(storage::TSchedaMulta, tag, changes);
    r.setFlag("Sospeso", pending);
    return r;
}

void appendFines(const std::vector<storage::Record>& records) { appendRecords(kFile, storage::TSchedaMulta, records); }

class FineLists : public SearchTest<TfrmTrovaMulte> {
protected:
    FineLists() : SearchTest(QStringLiteral("frmMulte"), storage::TSchedaMulta, QStringLiteral("multe")) {}
};

TEST_F(FineLists, TheOutcomeAloneFindsEveryFineWhoseOutcomeHoldsItInAnyCase)
{
    // The outcome criterion matches ignoring case and anywhere in the text: "Accolto" finds a and
    // c but not b, and the results keep file order.
    appendFines({fine("a", false, {{"Esito", "Ricorso ACCOLTO"}}), fine("b", false, {{"Esito", "respinto"}}),
                 fine("c", false, {{"Esito", "accolto in parte"}})});
    auto w = searchFor({{"txtEsito", "Accolto"}});
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova ricorsi contro multe in archivio"));
    const QStringList found = lines(*w);
    ASSERT_EQ(found.size(), 2);
    EXPECT_TRUE(found[0].endsWith(QStringLiteral("Esito: Ricorso ACCOLTO")));
    EXPECT_TRUE(found[1].endsWith(QStringLiteral("Esito: accolto in parte")));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 2 schede."));
    expectReturnChain(w.get(), {});
}

TEST_F(FineLists, ALongOffenceIsCutInTheLineAndTheReloadStillFindsTheFine)
{
    const QString offence = QStringLiteral("Circolazione con veicolo privo di revisione periodica");
    appendFines({fine("zero"), fine("uno", true,
                                    {{"Infrazione", offence},
                                     {"Articolo", "80"},
                                     {"Cliente", "Bianchi Luca"},
                                     {"NumVerb", "V-000123456789"},
                                     {"DataVerb", "03/02/2025"},
                                     {"Esito", "Accolto"}})});
    // Only the fine with article 80 matches, even though "zero" comes earlier in the file.
    auto w = searchFor({{"txtArticolo", "80"}});
    // Worked widths: the offence is cut to 35 characters, the article padded to 15 and the
    // customer padded to 25. The 14-character notice number, " del " and the 10-character date
    // make 29 characters, cut to 25, which leaves the date as 03/02/.
    ASSERT_EQ(lines(*w).size(), 1);
    // Each column padded or cut to its width; the notice number and date are cut together.
    EXPECT_EQ(lines(*w)[0], offence.left(35) + QStringLiteral("  Art. ") + QStringLiteral("80").leftJustified(15) +
                                QStringLiteral("  Cl. ") + QStringLiteral("Bianchi Luca").leftJustified(25) +
                                QStringLiteral("  Verb. n. V-000123456789 del 03/02/  Esito: Accolto"));
    // The shortened line still reloads the whole record, with the full offence text, into the
    // editor at position 2, its place in the file.
    choose(*w, 0);
    expectEditorGotWholeRecord(fine("uno", true,
                                    {{"Infrazione", offence},
                                     {"Articolo", "80"},
                                     {"Cliente", "Bianchi Luca"},
                                     {"NumVerb", "V-000123456789"},
                                     {"DataVerb", "03/02/2025"},
                                     {"Esito", "Accolto"}}),
                               2);
    // Choosing a line hides the search window.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FineLists, ThePendingListShowsTheFinesMarkedPendingSortedAndReloadsWithoutKey)
{
    // File order is b, x, a. Only the pending fines b and a are listed, sorted by line, so a's
    // offence comes first.
    appendFines({fine("b", true, {{"Infrazione", "Sosta vietata"}}), fine("x", false),
                 fine("a", true, {{"Infrazione", "Eccesso di velocità"}})});
    // Opened with an empty caller key.
    auto w = openWithKey<TfrmSospeso>(&owner, QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Riepilogo ricorsi in sospeso"));
    const QStringList listed = lines(*w);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].startsWith(QStringLiteral("Eccesso di velocità")));
    EXPECT_TRUE(listed[1].startsWith(QStringLiteral("Sosta vietata")));
    EXPECT_EQ(w->focusWidget(), find(w.get(), QStringLiteral("txtTrova")));
    // Row 1 is fine b, the first record in the file, hence position 1 in the editor.
    choose(*w, 1);
    EXPECT_EQ(editor.text(QStringLiteral("txtInfrazione")), QStringLiteral("Sosta vietata"));
    EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
}

TEST_F(FineLists, TheExportWritesTwentyFiveColumnsIntoMulte)
{
    // Fine uno has an empty start time, so the checks below show how an empty part looks in the
    // grid and in the file.
    appendFines(
        {fine("uno", false,
              {{"DataInizio", "02/01/2025"}, {"OraInizio", ""}, {"DataFine", "05/01/2025"}, {"OraFine", "18:30"}}),
         fine("due")});
    registers::TfrmExpMulte w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Esporta archivio Ricorsi Multe in Microsoft Excel"));
    EXPECT_EQ(textOf(&w, QStringLiteral("panInfo")), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const QAbstractItemModel* model = find<QTableView>(&w, QStringLiteral("grdRecords"))->model();
    ASSERT_EQ(model->columnCount(), 26);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Città"));
    // Columns 14 and 15 join date and time; an empty time leaves a trailing blank in the grid
    // cell.
    EXPECT_EQ(model->index(0, 14).data().toString(), QStringLiteral("Data: 02/01/2025 - Ora: "));
    EXPECT_EQ(model->index(0, 15).data().toString(), QStringLiteral("Data: 05/01/2025 - Ora: 18:30"));

    // Answers queued for the prompts the export raises, used in order: yes, then no.
    h.messages.answers = {true, false};
    click(find(&w, QStringLiteral("cmdEsporta")));
    const QByteArray file = h.readFile(QStringLiteral("Multe.xls"));
    EXPECT_TRUE(file.contains("<x:Name>Ricorsi Multe</x:Name>"));
    EXPECT_TRUE(file.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=200>Verbale n.</td>"));
    EXPECT_TRUE(file.contains("width=250>Citt\xE0</td>"));
    EXPECT_TRUE(file.contains("width=200>Data ricorso</td></tr>"));
    // 25 bold header cells, then 25 plain cells for each of the two records.
    EXPECT_EQ(file.count("font-weight: bold;"), 25);
    EXPECT_EQ(file.count("<td style=\"text-align: left;\">"), 2 * 25);
    // The file's cells are trimmed.
    EXPECT_TRUE(file.contains("<td style=\"text-align: left;\">Data: 02/01/2025 - Ora:</td>"));
    // Fields of the fine layout that are not exported columns must not show up anywhere in the
    // file.
    for (const char* absent : {"Ditta uno", "NomeCont uno", "ComuneRes uno", "DataNasc uno", "Luogo uno", "Firma uno",
                               "File01 uno", "Desc01 uno"})
        EXPECT_FALSE(file.contains(absent)) << absent;

    const ShownHelp help = helpShownBy([&] { click(find(&w, QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(help.title, QStringLiteral("Esportazione archivio Ricorsi Multe in Microsoft Excel."));
    // Three paragraphs, split on blank CRLF lines.
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 3);
}

// ---- With the fine editor ---------------------------------------------------------

class FineEditorLists : public EditorTest<registers::TfrmMulte> {
protected:
    FineEditorLists() : EditorTest(QStringLiteral("frmMulte"), kFile) {}

    // Returns the lines the pending list shows when the editor's pending button is pressed, then
    // closes that list. The handler is registered first because it runs while press() opens the
    // dialog; listed is filled by reference before press returns.
    QStringList pendingLines()
    {
        QStringList listed;
        h.dialogs.expect(QStringLiteral("registers::TfrmSospeso"), [&](QDialog& d) {
            d.show();
            listed = lines(static_cast<TfrmSospeso&>(d));
            static_cast<ui::FixedDialog&>(d).chiudi();
        });
        press("cmdSospeso");
        return listed;
    }
};

TEST_F(FineEditorLists, ThePendingListFollowsTheBoxAsSavedAndAReloadedFineIsRewritten)
{
    appendFines({fine("zero"), fine("uno")});
    // Fills the editor's fields for a new fine; set takes the control name as a C string.
    for (const auto& [control, value] : std::map<QString, QString>{{"txtDitta", "Rossi"},
                                                                   {"txtNumVerb", "V1"},
                                                                   {"txtDataVerb", "03/02/2025"},
                                                                   {"txtEnteVerb", "Polizia"},
                                                                   {"txtCittaVerb", "Bologna"},
                                                                   {"txtCliente", "Bianchi"},
                                                                   {"txtInfrazione", "Sosta vietata"}})
        set(control.toLatin1().constData(), value);
    find<QCheckBox>(editor.get(), QStringLiteral("chkSospeso"))->setChecked(true);
    EXPECT_TRUE(pendingLines().isEmpty());  // never saved
    press("cmdSalva");
    // The new fine is appended after zero and uno, so it becomes record 3.
    ASSERT_EQ(text("lblPosizione"), QStringLiteral("3"));
    // Once saved with the box checked, the fine appears in the pending list.
    const QStringList listed = pendingLines();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].startsWith(QStringLiteral("Sosta vietata")));

    // Reloaded from the search, the fine is rewritten in place with its box cleared.
    press("cmdNuovo");
    // The search handler finds the fine by its notice number V1 and chooses the only line.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaMulte"), [](QDialog& d) {
        d.show();
        search(static_cast<TfrmTrovaMulte&>(d), {{"txtNumVerb", "V1"}});
        choose(static_cast<TfrmTrovaMulte&>(d), 0);
    });
    press("cmdTrova");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    find<QCheckBox>(editor.get(), QStringLiteral("chkSospeso"))->setChecked(false);
    press("cmdSalva");
    // Still three records of 3428 bytes each: the save rewrote record 3 instead of appending a
    // fourth.
    EXPECT_EQ(bytes().size(), 3 * 3428);
    // With the box now cleared and saved, the pending list is empty again.
    EXPECT_TRUE(pendingLines().isEmpty());
}

}  // namespace
