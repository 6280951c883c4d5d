/*
 * Tests the fleet windows over Flotta_Automezzi.wqk: the vehicle search and the line builders
 * behind it, the available-vehicles list and its printout, the export window and the fleet
 * editor's buttons. Records come from fullVehicle and are appended before a window opens;
 * positions read back through lblPosizione count from 1 in file order. FleetLists is a search
 * fixture given the editor's form name, the vehicle layout and the "flotta" key, so chosen lines
 * are checked against what the editor receives. The key-fill test instead sets up bare target
 * windows and checks which controls each caller key writes, and in what order. FleetEditorWindows
 * drives a real TfrmFlotta and answers each dialog it opens through handlers on h.dialogs.
 */
#include "registers/fleet/Disponibili.h"
#include "registers/fleet/ExpFlotta.h"
#include "registers/fleet/FleetTables.h"
#include "registers/fleet/Flotta.h"
#include "registers/fleet/TrovaFlotta.h"
#include "storage/layouts/VehicleLayout.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/SearchFixture.h"
#include "support/ShownHelp.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"
#include "ui/DirectPrinting.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include <map>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmDisponibili;
using registers::TfrmTrovaFlotta;

namespace {

const QString kFile = QStringLiteral("Flotta_Automezzi.wqk");

// A vehicle with every text field holding "<field> <tag>" cut to its capacity,
// the availability flag as given, and `changes` on top.
storage::Record fullVehicle(const QString& tag, bool available = false, const std::map<QString, QString>& changes = {})
{
    storage::Record r = filledRecord(storage::TSchedaAutomezzo, tag, changes);
    // Disponibile is a flag, not text, so it is set after the filled text; it decides whether a
    // vehicle joins the available list.
    r.setFlag("Disponibile", available);
    return r;
}

void appendVehicles(const std::vector<storage::Record>& records)
{
    appendRecords(kFile, storage::TSchedaAutomezzo, records);
}

class FleetLists : public SearchTest<TfrmTrovaFlotta> {
protected:
    FleetLists() : SearchTest(QStringLiteral("frmFlotta"), storage::TSchedaAutomezzo, QStringLiteral("flotta")) {}
};

// ---- Search --------------------------------------------------------------------

TEST_F(FleetLists, SearchListsTheVehiclesThatMatchEveryFilledCriterionByMakeAndModel)
{
    // File order is Punto, Panda, Giulia. Plates and makes are chosen so that only Panda meets
    // both criteria below.
    appendVehicles({fullVehicle("a", false, {{"Marca", "FIAT"}, {"Modello", "Punto"}, {"Targa", "CD456EF"}}),
                    fullVehicle("b", false, {{"Marca", "FIAT"}, {"Modello", "Panda"}, {"Targa", "AB123CD"}}),
                    fullVehicle("c", false, {{"Marca", "ALFA ROMEO"}, {"Modello", "Giulia"}, {"Targa", "AB999ZZ"}})});
    auto w = openSearch();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova automezzi in archivio"));
    EXPECT_EQ(w->size(), QSize(862, 560));

    // Both filled criteria must match, ignoring case: Punto's plate fails one and Giulia's make
    // fails the other.
    search(*w, {{"txtMarca", "fia"}, {"txtTarga", "ab"}});
    ASSERT_EQ(lines(*w).size(), 1);
    EXPECT_TRUE(lines(*w)[0].startsWith(QStringLiteral("FIAT Panda ")));
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 1 schede."));

    // With no criteria every vehicle is listed, sorted by make and model rather than by file
    // order.
    auto all = searchFor();
    QStringList makes;
    for (const QString& l : lines(*all))
        makes << l.left(30).trimmed();
    EXPECT_EQ(makes, (QStringList{"ALFA ROMEO Giulia", "FIAT Panda", "FIAT Punto"}));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(FleetLists, TheLinesHaveFixedColumnsAndCutALongMakeAndModel)
{
    const storage::Record record =
        fullVehicle("a", true,
                    {{"Marca", "MERCEDES-BENZ"},
                     {"Modello", "Sprinter 316 CDI Furgone"},  // with the make: 38 characters
                     {"Targa", "  ab123cd "},
                     {"Conducente", "Autonoleggi Riuniti S.r.l."},
                     {"Recapito", "06 5551234"},
                     {"Posti", "3"},
                     {"Note", "gomme nuove  "}});
    // Make and model joined by a blank come to 38 characters, cut to 30. The plate is trimmed and
    // padded to 12, the owner cut from 26 to 25 and the phone padded to 15. The trimmed note ends
    // the line unpadded.
    EXPECT_EQ(registers::vehicleLine().build(record.view()),
              QStringLiteral("MERCEDES-BENZ Sprinter 316 CDI") + QStringLiteral("  Targa: ab123cd     ") +
                  QStringLiteral("  Autonoleggi Riuniti S.r.l") + QStringLiteral("  Tel. 06 5551234     ") +
                  QStringLiteral("  gomme nuove"));
    // The available line gives make and model only 28 characters, so CDI is cut to C. It shows
    // seats padded to 10 before the note.
    EXPECT_EQ(registers::availableLine().build(record.view()),
              QStringLiteral("MERCEDES-BENZ Sprinter 316 C") + QStringLiteral("  Targa: ab123cd     ") +
                  QStringLiteral("  Posti: 3         ") + QStringLiteral("  Note: gomme nuove"));

    // The cut line still brings the vehicle back.
    appendVehicles({fullVehicle("zero"), record});
    auto w = searchFor({{"txtModello", "sprinter"}});
    ASSERT_EQ(lines(*w).size(), 1);
    choose(*w, 0);
    // The vehicle is second in the file, hence position 2, and the editor gets the full model
    // rather than the cut text.
    EXPECT_EQ(editor.text(QStringLiteral("txtModello")), QStringLiteral("Sprinter 316 CDI Furgone"));
    EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
}

TEST_F(FleetLists, CriteriaFollowTheirReturnChainAndRingBack)
{
    auto w = openSearch();
    // Ten criteria in Return order; the modulo below makes the last one wrap to the first.
    const QStringList chain{"txtVeicolo", "txtAlimentazione", "txtMarca",   "txtModello",   "txtTarga",
                            "txtTelaio",  "txtConducente",    "txtCodFisc", "txtIncidenti", "txtNote"};
    // The Conducente criterion is labelled as the owner.
    EXPECT_EQ(textOf(w.get(), QStringLiteral("titConducente")), QStringLiteral("Proprietario:"));
    for (qsizetype i = 0; i < chain.size(); ++i)
        expectReturnMovesFocus(w.get(), chain[i], chain[(i + 1) % chain.size()]);
}

TEST_F(FleetLists, ADoubleClickReloadsExactlyTheClickedVehicle)
{
    // Two vehicles whose lines are equal; every other field differs.
    const std::map<QString, QString> same{{"Marca", "FIAT"},       {"Modello", "Panda"}, {"Targa", "AB123CD"},
                                          {"Conducente", "ROSSI"}, {"Recapito", "06 1"}, {"Note", "nota"}};
    const storage::Record first = fullVehicle("uno", true, same);
    const storage::Record second = fullVehicle("due", false, same);
    // Vehicle altro takes position 1, so the two vehicles with identical lines sit at positions 2
    // and 3.
    appendVehicles({fullVehicle("altro"), first, second});
    // Each pass chooses one row and expects that row's own record. Telaio differs between the two
    // records, and the position tells them apart even though both lines read the same.
    for (const auto& [row, record, position] : {std::tuple{0, &first, 2}, std::tuple{1, &second, 3}}) {
        SCOPED_TRACE(position);
        editor.preset(QStringLiteral("prima"));
        auto w = searchFor({{"txtTarga", "ab123"}});
        ASSERT_EQ(lines(*w).size(), 2);
        // With identical lines, only the row chosen can tell the two vehicles apart.
        ASSERT_EQ(lines(*w)[0], lines(*w)[1]);
        choose(*w, row);
        EXPECT_EQ(editor.text(QStringLiteral("txtTelaio")), record->text("Telaio"));
        EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QString::number(position));
        EXPECT_FALSE(w->isVisible());
    }
}

// ---- ImportaDatiVeicolo ------------------------------------------------------------

TEST_F(FleetLists, TheFleetKeyWritesTheWholeRecordThenThePosition)
{
    const storage::Record record = fullVehicle("uno", true);
    appendVehicles({fullVehicle("zero"), record});
    editor.preset(QStringLiteral("prima"));
    auto w = searchFor({{"txtMarca", "uno"}});
    choose(*w, 0);
    const QStringList expected = wholeRecordWrites(record);
    EXPECT_EQ(expected.size(), 31);  // 30 edits and combos, and the flag between Recapito and Note
    EXPECT_TRUE(expected.contains(QStringLiteral("chkDisponibile=1")));
    // The record is second in the file, so the editor also receives position 2 after the field
    // writes.
    expectEditorGotWholeRecord(record, 2);
}

TEST_F(FleetLists, EachCallerKeyWritesItsControlsInItsOrder)
{
    const storage::Record record = fullVehicle("uno", true, {{"Marca", "FIAT"}, {"Modello", "Panda"}});
    // The labels ("mem") of the documents are read back; the edits record their writes.
    const QStringList documents{"memVeicolo=Veicolo uno",
                                "memMarca=FIAT Panda",
                                "memColore=Colore uno",
                                "memAlimentazione=Alimentazione uno",
                                "memImmatricolazione=Immatricolazione uno",
                                "memTarga=Targa uno"};
    const QStringList contracts{
        "txtVeicolo=Veicolo uno",   "txtMarca=FIAT Panda", "txtColore=Colore uno", "txtAlimentazione=Alimentazione uno",
        "txtImpianti=Impianti uno", "txtTarga=Targa uno",  "txtPosti=Posti uno"};
    // Each entry names a caller key, the form it fills and the control=value writes expected, in
    // order. Entries with no form and no writes are keys that fill nothing: a case change, an
    // empty key and an unrelated key.
    const std::vector<KeyFill> fills{
        {"scadenzario",
         "frmScadenzario",
         {"txtVeicolo=Veicolo uno", "txtMarca=FIAT", "txtModello=Panda", "txtColore=Colore uno",
          "txtAlimentazione=Alimentazione uno", "txtTarga=Targa uno", "txtConducente=Conducente uno",
          "txtCodFisc=CodFisc uno", "txtRecapito=Recapito uno"}},
        // Make and model in two fields here, joined by a blank in the documents and contracts.
        {"prenotazioni",
         "frmPrenotazioni",
         {"txtVeicolo=Veicolo uno", "txtMarca=FIAT", "txtModello=Panda", "txtColore=Colore uno",
          "txtAlimentazione=Alimentazione uno", "txtTarga=Targa uno", "txtPosti=Posti uno"}},
        {"preventivi", "frmPreventivi", documents},
        {"ndc", "frmNDC", documents},
        {"fatture", "frmFatture", documents},
        {"contrattinsc", "frmContrattiNSC", contracts},
        {"contrattincc", "frmContrattiNCC", contracts},
        {"FLOTTA", "", {}},  // keys are exact
        {"Preventivi", "", {}},
        {"", "", {}},
        {"clienti", "", {}},
    };

    // Every target offers every control any key writes, the flag and the attachment labels.
    QStringList controls{"lblPosizione", "chkDisponibile", "lblFile01", "lblDesc01"};
    // Every target must offer every control any key writes, so the names before '=' are gathered
    // from all entries. The shared document and contract lists produce duplicates, which are
    // dropped next.
    for (const KeyFill& fill : fills)
        for (const QString& write : fill.writes)
            controls << write.left(write.indexOf(u'='));
    controls.removeDuplicates();
    // One bare window per form that a key fills, each offering all the gathered controls.
    const auto targets = bareWindows({"frmScadenzario", "frmPrenotazioni", "frmPreventivi", "frmNDC", "frmFatture",
                                      "frmContrattiNSC", "frmContrattiNCC"},
                                     controls);

    appendVehicles({record});
    expectKeyFills(fills, targets);
}

TEST_F(FleetLists, TheSearchPrintoutHasItsTitle)
{
    appendVehicles({fullVehicle("uno")});
    // Empty criteria list the one vehicle, giving the printout a line to print.
    auto w = searchFor();
    click(find(w.get(), QStringLiteral("btnStampa")));
    // Exactly one job, whose PDF text carries the report title.
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("Riepilogo parco automezzi")));
    EXPECT_EQ(h.printDialog.calls, 1);  // the report printout goes through the print dialog
}

// ---- Available vehicles ----------------------------------------------------------------

TEST_F(FleetLists, TheAvailableListShowsTheVehiclesFlaggedAvailableSorted)
{
    storage::Record damaged = fullVehicle("rotto", false, {{"Marca", "ROTTO"}});
    // Zeroes three bytes at the Disponibile flag's offset in a record already marked unavailable.
    // That record must stay out of the list like any other unavailable vehicle.
    std::memset(damaged.data() + storage::TSchedaAutomezzo["Disponibile"].offset, 0, 3);
    appendVehicles({fullVehicle("b", true, {{"Marca", "ZASTAVA"}, {"Modello", "Yugo"}}),
                    fullVehicle("n", false, {{"Marca", "NON DISPONIBILE"}}), damaged,
                    fullVehicle("a", true, {{"Marca", "ALFA"}, {"Modello", "Mito"}, {"Posti", "5"}})});
    TfrmDisponibili w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Riepilogo veicoli disponibili"));
    EXPECT_EQ(w.size(), QSize(862, 560));
    // This list has no found-count label.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);
    const QStringList shown = lines(w);
    // Only the two flagged vehicles are listed, sorted: ALFA before ZASTAVA, although ZASTAVA
    // comes first in the file.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("ALFA Mito ")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("  Posti: 5         ")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("ZASTAVA Yugo ")));
    // Focus on the search box is accepted either as actual focus or as the window's focus widget.
    EXPECT_TRUE(w.elenco()->txtTrova()->hasFocus() || w.focusWidget() == w.elenco()->txtTrova());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(FleetLists, TheAvailableListReloadsIntoTheFleetEditorAlsoWhenTheFlagWasClearedSince)
{
    appendVehicles({fullVehicle("zero", false), fullVehicle("uno", true)});
    TfrmDisponibili w(&owner);
    w.show();
    // The list is built when the window opens, from the flag as it stood then.
    ASSERT_EQ(lines(w).size(), 1);
    storage::RecordFile file;
    // Rewrites record 2 directly on disk with its flag cleared, after the list was built.
    ASSERT_TRUE(file.ApriArchivio(h.file(kFile), storage::TSchedaAutomezzo));
    ASSERT_TRUE(file.rewrite(2, fullVehicle("uno", false)));
    file.close();
    // Choosing the stale line still reloads record 2 as it is now on disk: same plate, flag
    // unchecked.
    choose(w, 0);
    EXPECT_EQ(editor.text(QStringLiteral("txtTarga")), QStringLiteral("Targa uno"));
    EXPECT_FALSE(find<QCheckBox>(editor.window(), QStringLiteral("chkDisponibile"))->isChecked());
    EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_FALSE(w.isVisible());
    // After the choice the list's model is emptied and the window hidden.
    EXPECT_EQ(w.elenco()->model().count(), 0);
}

TEST_F(FleetLists, TheAvailableListIsPrintedOnTheCanvasInTheCopiesAskedFor)
{
    appendVehicles({fullVehicle("b", true, {{"Marca", "ZASTAVA"}}), fullVehicle("a", true, {{"Marca", "ALFA"}})});
    TfrmDisponibili w(&owner);
    w.show();
    // The copies prompt returns "02", which becomes two copies.
    h.prompt.answers = {QStringLiteral("02")};
    click(find(&w, QStringLiteral("btnStampa")));
    // Only the confirmation is shown; the copy count goes to the print dialog as its proposal.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Si vuole stampare il presente elenco?"));
    EXPECT_EQ(h.printDialog.proposed, std::vector<int>{2});
    // One job per copy.
    ASSERT_EQ(h.printer->jobs.size(), 2u);
    for (const auto& job : h.printer->jobs) {
        EXPECT_EQ(job.orientation, QPageLayout::Portrait);
        const QString text = pdfText(job.pdfPath).simplified();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Riepilogo veicoli disponibili"))) << text.toStdString();
        // Lines are printed in list order.
        EXPECT_LT(text.indexOf(lines(w)[0].simplified()), text.indexOf(lines(w)[1].simplified()));
        EXPECT_TRUE(text.endsWith(QStringLiteral("Stampa eseguita in data 07/03/2025 alle ore 10:30:00")));
    }
    // Printing leaves the list open.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(FleetLists, AnEmptyAvailableListIsNotPrinted)
{
    // A vehicle that isn't available leaves the list empty.
    appendVehicles({fullVehicle("n", false)});
    TfrmDisponibili w(&owner);
    w.show();
    click(find(&w, QStringLiteral("btnStampa")));
    // A plain notice is shown instead of the confirmation, and nothing is printed.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, ui::kStampaNonApplicabile);
    EXPECT_TRUE(h.printer->jobs.empty());
}

// ---- Export ----------------------------------------------------------------------------

TEST_F(FleetLists, TheExportWritesTwentyFiveColumnsIntoFlottaAutomezzi)
{
    // Vehicle uno carries the make, model and purchase fields whose joined cells are checked
    // below.
    appendVehicles(
        {fullVehicle("uno", true,
                     {{"Marca", "FIAT"}, {"Modello", "Panda"}, {"DataAcq", "01/02/2020"}, {"PrezzoAcq", "9000,00"}}),
         fullVehicle("due")});
    registers::TfrmExpFlotta w(&owner);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Esporta archivio Flotta Automezzi in Microsoft Excel"));
    EXPECT_EQ(textOf(&w, QStringLiteral("panInfo")), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    auto* grid = find<QTableView>(&w, QStringLiteral("grdRecords"));
    const QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->columnCount(), 26);
    ASSERT_EQ(model->rowCount(), 2);
    // Column 18's header is shown at width 250 in the grid, while the file uses width 300.
    EXPECT_EQ(model->headerData(18, Qt::Horizontal).toString(),
              QStringLiteral("Libretto circolazione e Certificato proprietà"));
    EXPECT_EQ(grid->columnWidth(18), 250);
    // Column 2 joins make and model with a blank; column 11 joins purchase date and price.
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("FIAT Panda"));
    EXPECT_EQ(model->index(0, 11).data().toString(), QStringLiteral("Data: 01/02/2020  Prezzo: 9000,00"));

    // Prompt answers for the export, used in order: yes, then no.
    h.messages.answers = {true, false};
    click(find(&w, QStringLiteral("cmdEsporta")));
    const QByteArray file = h.readFile(QStringLiteral("Flotta_Automezzi.xls"));
    EXPECT_TRUE(file.contains("<x:Name>Flotta Automezzi</x:Name>"));
    EXPECT_TRUE(
        file.contains("<td style=\"text-align: left; font-weight: bold;\" width=300>Libretto circolazione e "
                      "Certificato propriet\xE0</td>"));
    // 25 bold header cells, then 25 plain cells for each of the two records.
    EXPECT_EQ(file.count("font-weight: bold;"), 25);
    EXPECT_EQ(file.count("<td style=\"text-align: left;\">"), 2 * 25);
    EXPECT_TRUE(file.contains("<td style=\"text-align: left;\">Data: 01/02/2020  Prezzo: 9000,00</td>"));
    // Layout fields outside the exported columns must be absent.
    for (const char* absent : {"Peso uno", "Litro uno", "Assi uno", "File01 uno"})
        EXPECT_FALSE(file.contains(absent)) << absent;
    // With these answers the written file is not handed to the opener.
    EXPECT_TRUE(h.opener.opened.isEmpty());

    const ShownHelp help = helpShownBy([&] { click(find(&w, QStringLiteral("cmdGuida"))); });
    EXPECT_EQ(help.title, QStringLiteral("Esportazione archivio Flotta Automezzi in Microsoft Excel."));
    EXPECT_EQ(help.text.split(QStringLiteral("\r\n\r\n")).size(), 3);
}

// ---- The fleet editor's windows ------------------------------------------------------------

class FleetEditorWindows : public EditorTest<registers::TfrmFlotta> {
protected:
    FleetEditorWindows() : EditorTest(QStringLiteral("frmFlotta"), kFile) {}
};

TEST_F(FleetEditorWindows, FindOpensTheVehicleSearchWithTheFleetKeyAndShowsTheChosenVehicle)
{
    appendVehicles({fullVehicle("zero"), fullVehicle("uno", true)});
    // The search opened by cmdTrova carries the fleet key; the handler searches by make and picks
    // the only match.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaFlotta"), [](QDialog& d) {
        auto& w = static_cast<TfrmTrovaFlotta&>(d);
        EXPECT_EQ(ui::ChiaveChiamante(&w), QStringLiteral("flotta"));
        d.show();
        search(w, {{"txtMarca", "uno"}});
        choose(w, 0);
    });
    press("cmdTrova");
    // The editor now shows vehicle uno at position 2, with its flag and attachment labels.
    EXPECT_EQ(textOf(editor.get(), QStringLiteral("txtMarca")), QStringLiteral("Marca uno"));
    EXPECT_TRUE(find<QCheckBox>(editor.get(), QStringLiteral("chkDisponibile"))->isChecked());
    EXPECT_EQ(textOf(editor.get(), QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(textOf(editor.get(), QStringLiteral("lblFile03")), QStringLiteral("File03 uno"));
}

TEST_F(FleetEditorWindows, AvailableAndExportOpenTheirWindowsWithoutKey)
{
    QStringList keys;
    // Records each dialog's caller key, then closes the dialog so press() returns.
    const auto record = [&](QDialog& d) {
        keys << ui::ChiaveChiamante(&d);
        d.show();
        static_cast<ui::FixedDialog&>(d).chiudi();
    };
    h.dialogs.expect(QStringLiteral("registers::TfrmDisponibili"), record);
    h.dialogs.expect(QStringLiteral("registers::TfrmExpFlotta"), record);
    press("cmdDisponibili");
    press("cmdEsporta");
    // Both windows open, in button order, each with an empty key.
    EXPECT_EQ(h.dialogs.opened, (QStringList{"registers::TfrmDisponibili", "registers::TfrmExpFlotta"}));
    EXPECT_EQ(keys, (QStringList{QString(), QString()}));
}

TEST_F(FleetEditorWindows, AttachmentsTravelThroughTheDialogWithTheFleetKeyAndAreSaved)
{
    // Leading and trailing blanks in the attachment path are trimmed before the dialog receives
    // it.
    ui::setControlText(editor.get(), QStringLiteral("lblFile01"), QStringLiteral("  /allegati/libretto.pdf "));
    ui::setControlText(editor.get(), QStringLiteral("lblDesc01"), QStringLiteral("Libretto"));
    h.dialogs.expect(QStringLiteral("app::TfrmAllegaCartella"), [](QDialog& d) {
        EXPECT_EQ(ui::ChiaveChiamante(&d), QStringLiteral("flotta"));
        EXPECT_EQ(ui::controlText(&d, QStringLiteral("txtFile01")), QStringLiteral("/allegati/libretto.pdf"));
        EXPECT_EQ(ui::controlText(&d, QStringLiteral("txtDesc01")), QStringLiteral("Libretto"));
        d.show();
        ui::setControlText(&d, QStringLiteral("txtFile02"), QStringLiteral("/allegati/polizza.pdf"));
        ui::setControlText(&d, QStringLiteral("txtDesc02"), QStringLiteral("Polizza"));
        // Applying copies the second attachment back into the editor's labels.
        click(find(&d, QStringLiteral("btnApplica")));
    });
    press("cmdAllega");
    EXPECT_EQ(textOf(editor.get(), QStringLiteral("lblFile02")), QStringLiteral("/allegati/polizza.pdf"));

    // Fills a few vehicle fields, then saves the new record into the empty file.
    for (const auto& [control, value] : std::map<QString, QString>{
             {"txtVeicolo", "Autovettura"}, {"txtMarca", "FIAT"}, {"txtModello", "Panda"}, {"txtTarga", "AB123CD"}})
        ui::setControlText(editor.get(), control, value);
    press("cmdSalva");
    const QByteArray file = h.readFile(kFile);
    // The file holds one record of exactly the layout's size.
    ASSERT_EQ(file.size(), storage::TSchedaAutomezzo.size);
    // Stored texts start with a byte giving their length. The 22-character path follows a byte of
    // 22, and the 21-character path and 7-character description follow their own length bytes.
    // Each read includes that length byte.
    EXPECT_EQ(file.mid(2129, 23), QByteArray("\x16/allegati/libretto.pdf"));
    EXPECT_EQ(file.mid(2380, 22), QByteArray("\x15/allegati/polizza.pdf"));
    EXPECT_EQ(file.mid(3133, 8), QByteArray("\x07Polizza"));
}

TEST_F(FleetEditorWindows, TheOwnerTaxCodeButtonChecksAPersonOrAFirm)
{
    const struct {
        const char* typed;
        const char* dialog;
        const char* field;
        const char* value;
    } cases[] = {
        {"RSSMRA80A01H501U", "app::TfrmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
        {"", "app::TfrmCodFisc", "txtCodFisc", ""},
        {"01234567890", "app::TfrmPartitaIva", "txtPartitaIva", "01234567890"},
    };
    // A 16-character code and an empty box open the personal tax-code dialog, while an 11-digit
    // number opens the VAT-number dialog. Each dialog receives the typed text in its field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::setControlText(editor.get(), QStringLiteral("txtCodFisc"), QString::fromLatin1(c.typed));
        h.dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            EXPECT_EQ(ui::controlText(&d, QString::fromLatin1(c.field)), QString::fromLatin1(c.value));
        });
        press("btnCodFisc");
        // Some dialog must have opened, and the last one must be the expected kind.
        ASSERT_FALSE(h.dialogs.opened.isEmpty());
        EXPECT_EQ(h.dialogs.opened.back(), QString::fromLatin1(c.dialog));
    }
}

TEST_F(FleetEditorWindows, HelpShowsTheFleetTopic)
{
    const ShownHelp help = helpShownBy([&] { press("cmdGuida"); });
    // The help is owned by the editor, has six paragraphs, and its third paragraph names the Targa
    // field.
    EXPECT_EQ(help.owner, editor.get());
    EXPECT_EQ(help.title, QStringLiteral("Parco Automezzi."));
    const QStringList paragraphs = help.text.split(QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(paragraphs.size(), 6);
    EXPECT_TRUE(help.text.contains(QStringLiteral("Corvesta 2.0")));
    EXPECT_TRUE(paragraphs[2].contains(QStringLiteral("\"Targa\"")));
}

}  // namespace
