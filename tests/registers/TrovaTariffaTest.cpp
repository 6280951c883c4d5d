/*
 * Tests the rate search window (TfrmTrovaTariffa) through the SearchTest fixture: rate records are
 * appended to the rate archive, the window is opened and searched, and the tests check the listed
 * lines, the text that registers::rateLine builds for one record, and what choosing a line writes
 * into the window that opened the search. The caller key decides what is written: the editor gets
 * the whole record, a contract key writes six contract controls, and a document row key writes one
 * item row and clears the totals. The last tests check the full set of caller keys from
 * ImportaDatiTariffa and the printout of the list.
 */
#include "registers/rates/RateTables.h"
#include "registers/rates/TrovaTariffa.h"
#include "storage/layouts/RateLayout.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/SearchFixture.h"
#include "support/TargetWindows.h"
#include "support/Widgets.h"

#include <QSet>

#include <map>

using namespace testing_support;
using registers::TfrmTrovaTariffa;

namespace {

// Name of the archive file that appendRates writes to; every test here appends to this one file.
const QString kFile = QStringLiteral("Tariffario.wqk");

// Builds a record of the rate layout through filledRecord, seeded by tag (the printout test finds
// "Codice uno" for tag "uno"); each entry of changes replaces the named field.
storage::Record rate(const QString& tag, const std::map<QString, QString>& changes = {})
{
    return filledRecord(storage::TSchedaTariffa, tag, changes);
}

// Appends the records in the given order, which the position check of the editor test relies on.
void appendRates(const std::vector<storage::Record>& records)
{
    appendRecords(kFile, storage::TSchedaTariffa, records);
}

// The controls of the thirty item rows and the totals of a document editor.
QStringList documentControls()
{
    QStringList names;
    // Rows are numbered 01 to 30 with two digits, the same padding the row keys use, so a key such
    // as fat_art_17 maps to controls ending in 17.
    for (int n = 1; n <= 30; ++n) {
        const QString nn = QString::asprintf("%02d", n);
        for (const char* base : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
            names << QLatin1String(base) + nn;
    }
    // The five totals follow the 180 row controls, giving 185 names in all.
    for (const char* total : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        names << QLatin1String(total);
    return names;
}

// The controls a contract key writes, each named txt plus the rate field it takes.
const QStringList kContractControls{"txtTariffa", "txtConteggio", "txtEccedenza",
                                    "txtImporto", "txtCauzione",  "txtAssicurazioni"};

class RateSearch : public SearchTest<TfrmTrovaTariffa> {
protected:
    // Passes the fixture the editor form name, the rate layout and the search name that openSearch
    // uses.
    RateSearch() : SearchTest(QStringLiteral("frmTariffario"), storage::TSchedaTariffa, QStringLiteral("tariffario")) {}
};

TEST_F(RateSearch, SearchListsTheRatesThatMatchEveryFilledCriterionSortedByCode)
{
    // Four rates: a and b match both filters below, c fails only the vehicle filter and d
    // (Autocarro contains AUTO) fails only the list filter, so a hit needs every filled criterion.
    appendRates({rate("a", {{"Codice", "ZZ-1"}, {"Veicolo", "Autovettura"}, {"Listino", "Estate 2025"}}),
                 rate("b", {{"Codice", "aa-2"}, {"Veicolo", "Autovettura"}, {"Listino", "ESTATE"}}),
                 rate("c", {{"Codice", "MM-3"}, {"Veicolo", "Furgone"}, {"Listino", "Estate 2025"}}),
                 rate("d", {{"Codice", "BB-4"}, {"Veicolo", "Autocarro"}, {"Listino", "Inverno"}})});
    auto w = openSearch(QStringLiteral("tariffario"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova tariffe in archivio"));
    EXPECT_EQ(w->size(), QSize(862, 560));
    QStringList criteria;
    for (const ui::Criterion& c : w->criteria())
        criteria << c.control;
    // The criteria come in this fixed order, each named by the control the search reads.
    EXPECT_EQ(criteria, QStringList({"txtTariffa", "txtDescrizione", "txtCodice", "txtConteggio", "txtVeicolo",
                                     "txtClasse", "txtAlimentazione", "txtPatente", "txtListino", "txtNote"}));

    // Matching ignores case and accepts part of a field: AUTO matches Autovettura, and estate
    // matches both Estate 2025 and ESTATE.
    search(*w, {{"txtVeicolo", "AUTO"}, {"txtListino", "estate"}});
    ASSERT_EQ(lines(*w).size(), 2);
    // Sorting by code ignores case: aa-2 comes before ZZ-1, which plain character order would
    // reverse since Z sorts before a.
    EXPECT_TRUE(lines(*w)[0].startsWith(QStringLiteral("aa-2 ")));
    EXPECT_TRUE(lines(*w)[1].startsWith(QStringLiteral("ZZ-1 ")));
    // The count label reports the number of listed lines.
    EXPECT_EQ(textOf(w.get(), QStringLiteral("lblTrovate")),
              QStringLiteral("Il presente riepilogo contiene 2 schede."));
    // An ordinary search shows no message box.
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(RateSearch, TheLineShowsCodeKindDescriptionVehicleClassSeatsAndAmount)
{
    // Longer than 35 characters, so the line has to cut it.
    const QString description = QStringLiteral("Noleggio giornaliero utilitaria con chilometraggio illimitato");
    const storage::Record r = rate("a", {{"Codice", "GIO-UT"},
                                         {"Tariffa", "Giornaliera"},
                                         {"Descrizione", description},
                                         {"Veicolo", "Autovettura"},
                                         {"Classe", "Economica"},
                                         {"Posti", "5"},
                                         {"Importo", "45,00"}});
    // Each piece after the code starts with two blanks: the code is padded to 20 (GIO-UT plus 14
    // blanks), the kind to 14 after "Tariffa ", the description cut to 35, the vehicle padded to
    // 25, the class to 12 after "Cl. ", the seats to 5 after "Posti: ", and the amount, after the
    // euro sign, comes last without padding.
    EXPECT_EQ(registers::rateLine().build(r.view()),
              QStringLiteral("GIO-UT              ") + QStringLiteral("  Tariffa Giornaliera   ") +
                  QStringLiteral("  ") + description.left(35) + QStringLiteral("  Autovettura              ") +
                  QStringLiteral("  Cl. Economica   ") + QStringLiteral("  Posti: 5    ") +
                  QStringLiteral("  € 45,00"));
}

TEST_F(RateSearch, TheEditorKeyWritesTheWholeRateAndItsPosition)
{
    // The chosen rate is second in the archive, so the editor should be given position 2.
    const storage::Record chosen = rate("due");
    appendRates({rate("uno"), chosen});
    // The editor starts with values of its own before the choice.
    editor.preset(QStringLiteral("prima"));
    auto w = searchFor({{"txtCodice", "due"}});
    ASSERT_EQ(lines(*w).size(), 1);
    // Choosing the only line hands the record to the caller and closes the window, as the last
    // check shows.
    choose(*w, 0);
    // The whole record takes 25 writes to the editor.
    EXPECT_EQ(wholeRecordWrites(chosen).size(), 25);
    // The second argument is the record's position in the archive, 2 for the second one appended.
    expectEditorGotWholeRecord(chosen, 2);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(RateSearch, ContractAndRowKeysWriteTheirControlsAndOtherKeysNothing)
{
    // Bare windows stand for the callers: four document editors with every row and total control,
    // then two contract editors with the contract controls.
    std::vector<std::unique_ptr<BareWindow>> targets;
    for (const char* document : {"frmPreventivi", "frmFatture", "frmDDT", "frmNDC"})
        targets.push_back(std::make_unique<BareWindow>(QLatin1String(document), documentControls()));
    for (const char* contract : {"frmContrattiNSC", "frmContrattiNCC"})
        targets.push_back(std::make_unique<BareWindow>(QLatin1String(contract), kContractControls));
    // targets[1] is the invoice editor, kept to check afterwards that a row fill left the rest of
    // row 17 alone.
    const BareWindow& invoices = *targets[1];

    const storage::Record chosen =
        rate("uno", {{"Descrizione", "Tariffa giornaliera con più di trentacinque caratteri"}});
    const QString description = chosen.text("Descrizione");
    // Guards the premise that the description is longer than the list line keeps.
    ASSERT_GT(description.size(), 35);
    appendRates({chosen});
    // Expected writes for row n: code, description and price from the rate, the row amount and all
    // five totals set empty, while quantity and discount are not written.
    const auto rowWrites = [&](int n) {
        const QString nn = QString::asprintf("%02d", n);
        return QStringList{QStringLiteral("txtCodice") + nn + u'=' + chosen.text("Codice"),
                           QStringLiteral("txtDesc") + nn + u'=' + description,  // whole, not cut as in the line
                           QStringLiteral("txtPrezzo") + nn + u'=' + chosen.text("Importo"),
                           QStringLiteral("txtImporto") + nn + u'=',
                           QStringLiteral("txtTotImponibile="),
                           QStringLiteral("txtTotImposta="),
                           QStringLiteral("txtTotIva="),
                           QStringLiteral("txtTotEsente="),
                           QStringLiteral("txtTotFattura=")};
    };
    QStringList contract;
    // Each contract control receives the rate field of the same name after txt.
    for (const char* field : {"Tariffa", "Conteggio", "Eccedenza", "Importo", "Cauzione", "Assicurazioni"})
        contract << QStringLiteral("txt") + QLatin1String(field) + u'=' + chosen.text(QLatin1String(field));

    // Each entry gives a caller key, the window expected to change and its writes; an empty window
    // and list mean the key writes nothing. The rejected keys show the rules: a two-digit row from
    // 01 to 30, lower case only, digits only (3O ends in a letter), and neither a file name nor an
    // empty key.
    expectKeyFills(
        {
            {"contrattinsc", "frmContrattiNSC", contract},
            {"contrattincc", "frmContrattiNCC", contract},
            {"pre_art_01", "frmPreventivi", rowWrites(1)},
            {" fat_art_30 ", "frmFatture", rowWrites(30)},  // the key is trimmed, then compared exactly
            {"ddt_art_15", "frmDDT", rowWrites(15)},
            {"ndc_art_09", "frmNDC", rowWrites(9)},
            {"fat_art_17", "frmFatture", rowWrites(17)},
            {"pre_art_7", "", {}},
            {"pre_art_31", "", {}},
            {"pre_art_00", "", {}},
            {"PRE_ART_07", "", {}},
            {"fat_art_3O", "", {}},
            {"Tariffario", "", {}},
            {"", "", {}},
        },
        targets);
    // A row fill leaves the rest of the row as it was.
    EXPECT_EQ(invoices.text(QStringLiteral("txtQuant17")), QStringLiteral("prima"));
    // No key, accepted or rejected, raises a message.
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(RateSearch, ThereAreExactlyTheCallerKeysOfTheEditorsThatOpenTheSearch)
{
    const QStringList keys = registers::ImportaDatiTariffa().keys();
    // 120 row keys from the loop below plus three others; the set of equal size shows that none
    // repeats.
    EXPECT_EQ(keys.size(), 123);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 123);
    for (const char* prefix : {"pre", "fat", "ddt", "ndc"})
        for (int n = 1; n <= 30; ++n)
            EXPECT_TRUE(keys.contains(QString::asprintf("%s_art_%02d", prefix, n))) << prefix << n;
}

TEST_F(RateSearch, TheListPrintoutHasItsTitle)
{
    appendRates({rate("uno"), rate("due")});
    auto w = searchFor();
    // btnStampa prints the listed lines as one job, whose PDF is read back.
    click(find(w.get(), QStringLiteral("btnStampa")));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString text = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo Tariffario"))) << text.toStdString();
    // Both rates appear, each with the code text its tag gave it.
    EXPECT_TRUE(text.contains(QStringLiteral("Codice uno")));
    EXPECT_TRUE(text.contains(QStringLiteral("Codice due")));
}

}  // namespace
