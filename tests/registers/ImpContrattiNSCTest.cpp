/*
 * Exercises the yearly N.S.C. contract import opened from the fines editor, and the highlight
 * frames of the criteria in both the import window and the fine search window. import registers a
 * handler for the import dialog, presses cmdImporta, runs the test body on the shown dialog and
 * closes it if it is still visible. openYear types a year and clicks Apri, and the year names the
 * archive file, such as 2024.nsc in the test folder. Records are appended directly to the fines
 * archive and to a year's archive before the dialog opens.
 */
#include "registers/fines/ImpContrattiNSC.h"
#include "registers/fines/Multe.h"
#include "registers/fines/TrovaMulte.h"
#include "storage/layouts/ContractNscLayout.h"
#include "storage/layouts/FineLayout.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/Widgets.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>

#include <map>

using namespace testing_support;
using platform::MessageKind;
using registers::TfrmImpContrattiNSC;

namespace {

// Builds a filled contract record whose tag keeps its default contents apart from other records;
// changes overrides single fields by name.
storage::Record contract(const QString& tag, const std::map<QString, QString>& changes = {})
{
    return filledRecord(storage::TSchedaContrattoNSC, tag, changes);
}

// Fixture on the fines editor, from which the import is opened and into which a chosen contract is
// copied.
class ContractImport : public EditorTest<registers::TfrmMulte> {
protected:
    ContractImport() : EditorTest(QStringLiteral("frmMulte"), QStringLiteral("Multe.wqk")) {}

    // Opens the import from the editor, runs `use` on it and closes it if it is still open.
    template <class Use>
    void import(Use use)
    {
        // The handler is registered before the press so it is in place when cmdImporta opens the
        // dialog.
        h.dialogs.expect(QStringLiteral("registers::TfrmImpContrattiNSC"), [&](QDialog& d) {
            d.show();
            use(static_cast<TfrmImpContrattiNSC&>(d));
            // Choosing a contract closes the window itself, so it is closed here only in the other
            // cases, which lets tests check isVisible after choosing.
            if (d.isVisible())
                static_cast<ui::FixedDialog&>(d).chiudi();
        });
        press("cmdImporta");
    }
    static void openYear(TfrmImpContrattiNSC& w, const QString& year)
    {
        find<QLineEdit>(&w, QStringLiteral("txtAnno"))->setText(year);
        click(find(&w, QStringLiteral("btnApri")));
    }
};

TEST_F(ContractImport, AYearOfOtherThanFourCharactersIsRefusedAndFourZerosNameTheArchive)
{
    import([&](TfrmImpContrattiNSC& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(" Importa dati da archivio annuale contratti N.S.C."));
    EXPECT_EQ(textOf(&w, QStringLiteral("txtAnno")), QStringLiteral("2025"));
    // A two-character year is refused with a warning and the year panel stays shown.
    openYear(w, QStringLiteral("25"));
    EXPECT_EQ(h.messages.texts(),
              QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(find(&w, QStringLiteral("panAnno"))->isVisible());

    // 0000 has four characters, so it is accepted: it names 0000.nsc, shows the search panel and
    // moves the focus to the contract number.
    openYear(w, QStringLiteral("0000"));
    EXPECT_EQ(textOf(&w, QStringLiteral("lblFile")), h.file(QStringLiteral("0000.nsc")));
    EXPECT_TRUE(find(&w, QStringLiteral("panAvvio"))->isVisible());
    EXPECT_EQ(w.focusWidget(), find(&w, QStringLiteral("txtNumContratto")));

    // A year without archive: Cerca creates it empty and lists nothing.
    search(w);
    EXPECT_TRUE(lines(w).isEmpty());
    EXPECT_EQ(textOf(&w, QStringLiteral("lblTrovate")), QStringLiteral("Il presente riepilogo contiene 0 schede."));
});
// After the dialog closes, the searched year's archive exists and holds zero bytes.
EXPECT_TRUE(QFile::exists(h.file(QStringLiteral("0000.nsc"))));
EXPECT_EQ(QFile(h.file(QStringLiteral("0000.nsc"))).size(), 0);
}  // namespace

TEST_F(ContractImport, ReturnInTheYearMovesToApriAndReturnOnApriOpensTheYear)
{
    import([&](TfrmImpContrattiNSC& w) {
        find<QLineEdit>(&w, QStringLiteral("txtAnno"))->setText(QStringLiteral("2024"));
    expectReturnMovesFocus(&w, QStringLiteral("txtAnno"), QStringLiteral("btnApri"));
    EXPECT_TRUE(find(&w, QStringLiteral("panAnno"))->isVisible());
    // Return on the Apri button opens the year just as a click does.
    pressKey(find(&w, QStringLiteral("btnApri")), Qt::Key_Return);
    EXPECT_EQ(textOf(&w, QStringLiteral("lblFile")), h.file(QStringLiteral("2024.nsc")));
    EXPECT_TRUE(find(&w, QStringLiteral("panAvvio"))->isVisible());
    EXPECT_EQ(w.focusWidget(), find(&w, QStringLiteral("txtNumContratto")));
});
}

TEST_F(ContractImport, TheChosenContractFillsNineteenFieldsAndTheFineKeepsItsPosition)
{
    appendRecords(QStringLiteral("Multe.wqk"), storage::TSchedaMulta,
                  {filledRecord(storage::TSchedaMulta, QStringLiteral("m1")),
                   filledRecord(storage::TSchedaMulta, QStringLiteral("m2")),
                   filledRecord(storage::TSchedaMulta, QStringLiteral("m3")),
                   filledRecord(storage::TSchedaMulta, QStringLiteral("m4"))});
    // The fourth fine is loaded first, to show that the import fills the shown fine without moving
    // to another record.
    press("cmdUltimo");
    ASSERT_EQ(text("lblPosizione"), QStringLiteral("4"));
    // Only the second contract matches the lower-case customer search, so the stored name is
    // matched regardless of case.
    appendRecords(QStringLiteral("2024.nsc"), storage::TSchedaContrattoNSC,
                  {contract("altro"), contract("secondo", {{"NumContratto", "C7"},
                                                           {"Cliente", "Bianchi Luca"},
                                                           {"Targa", "AB123CD"},
                                                           {"Recapito", "333 999"},
                                                           {"Marca", "FIAT Panda"}})});
    import([&](TfrmImpContrattiNSC& w) {
        openYear(w, QStringLiteral("2024"));
    search(w, {{"txtCliente", "bianchi"}});
    ASSERT_EQ(lines(w).size(), 1);
    // Each list line starts with the number, the date and the customer in fixed-width columns.
    EXPECT_TRUE(lines(w)[0].startsWith(QStringLiteral("N. C7 del Data secon       Bianchi Luca")));
    choose(w, 0);
    EXPECT_FALSE(w.isVisible());
});
// The nineteen controls the import fills, each with the value it must show afterwards.
const std::pair<const char*, const char*> filled[] = {
    {"txtNumContratto", "C7"},
    {"txtDataContratto", "Data secon"},
    {"txtDataInizio", "DataInizio"},
    {"txtOraInizio", "OraIn"},
    {"txtDataFine", "DataFine s"},
    {"txtOraFine", "OraFi"},
    {"txtVeicolo", "Veicolo secondo"},
    {"txtMarca", "FIAT Panda"},
    {"txtTarga", "AB123CD"},
    {"txtCliente", "Bianchi Luca"},
    {"txtCodFisc", "CodFisc secondo"},
    {"txtRecapito", "333 999"},
    {"txtIndirizzoRes", "IndirizzoRes secondo"},
    {"txtComuneRes", "ComuneRes secondo"},
    {"txtProvRes", "Pr"},
    {"txtCapRes", "CapRe"},
    {"txtDataNasc", "DataNasc secondo"},
    {"txtComuneNasc", "ComuneNasc secondo"},
    {"txtProvNasc", "Pr"},
};
for (const auto& [control, value] : filled)
    EXPECT_EQ(text(control), QString::fromUtf8(value)) << control;
// The fine's own fields, its model and its position stay.
EXPECT_EQ(text("txtModello"), QStringLiteral("Modello m4"));
EXPECT_EQ(text("txtNumVerb"), QStringLiteral("NumVerb m4"));
EXPECT_EQ(text("lblPosizione"), QStringLiteral("4"));

// Saving writes the fine back in place: the file keeps four records of 3428 bytes, and the fourth
// record's contract number sits at 3 * 3428 + 1156 = 11440.
press("cmdSalva");
const QByteArray file = bytes();
ASSERT_EQ(file.size(), 4 * 3428);
EXPECT_EQ(file.mid(3 * 3428 + 1156, 3), QByteArray("\x02"
                                                   "C7"));
}

TEST_F(ContractImport, AnotherKeyImportsNothingButTheWindowStillCloses)
{
    appendRecords(QStringLiteral("2024.nsc"), storage::TSchedaContrattoNSC, {contract("uno")});
    import([&](TfrmImpContrattiNSC& w) {
        // With a caller key other than the fines editor's, choosing copies nothing into the
        // editor, yet the window still closes.
        ui::setChiaveChiamante(&w, QStringLiteral("fatture"));
    openYear(w, QStringLiteral("2024"));
    search(w);
    choose(w, 0);
    EXPECT_FALSE(w.isVisible());
});
EXPECT_EQ(text("txtCliente"), QString());
}

// The criteria of the fine search and of the contract import show their
// highlight frames effCampo01 to effCampo10, numbered as the windows lay them
// out, while they have the focus.
TEST_F(ContractImport, TheCriteriaOfTheFineWindowsHighlightTheirNumberedFrames)
{
    // Each window lists its criteria with the frame each one must light; the frame numbers follow
    // the window layout, not the order of this list.
    const struct {
        const char* command;
        const char* window;
        std::vector<std::pair<const char*, const char*>> frames;  // criterion, frame
    } windows[] = {
        {"cmdTrova",
         "registers::TfrmTrovaMulte",
         {{"txtNumVerb", "effCampo01"},
          {"txtDataVerb", "effCampo02"},
          {"txtEnteVerb", "effCampo09"},
          {"txtAgente", "effCampo10"},
          {"txtCliente", "effCampo05"},
          {"txtCodFisc", "effCampo06"},
          {"txtTarga", "effCampo07"},
          {"txtInfrazione", "effCampo08"},
          {"txtArticolo", "effCampo03"},
          {"txtEsito", "effCampo04"}}},
        {"cmdImporta",
         "registers::TfrmImpContrattiNSC",
         {{"txtNumContratto", "effCampo01"},
          {"txtData", "effCampo02"},
          {"txtCliente", "effCampo09"},
          {"txtCodFisc", "effCampo10"},
          {"txtConducente", "effCampo05"},
          {"txtTariffa", "effCampo06"},
          {"txtMarca", "effCampo07"},
          {"txtTarga", "effCampo08"},
          {"txtDifetti", "effCampo03"},
          {"txtNote", "effCampo04"}}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        h.dialogs.expect(QLatin1String(w.window), [&](QDialog& d) {
            d.show();
            // The import window's criteria belong to the search panel, which shows only after a
            // year is opened; the search window needs no such step.
            if (auto* import = qobject_cast<TfrmImpContrattiNSC*>(&d))
                openYear(*import, QStringLiteral("2025"));
            for (const auto& [criterion, frame] : w.frames) {
                SCOPED_TRACE(criterion);
                auto* highlight = find<QFrame>(&d, QLatin1String(frame));
                // criterion + 3 skips the txt prefix, checking that no frame is named after the
                // criterion itself, so the numbered frame is the only highlight.
                EXPECT_FALSE(d.findChild<QFrame*>(QStringLiteral("eff") + QLatin1String(criterion + 3)));
                enter(find(&d, QLatin1String(criterion)));
                EXPECT_TRUE(highlight->isVisible());
                leave(find(&d, QLatin1String(criterion)));
                EXPECT_FALSE(highlight->isVisible());
            }
            static_cast<ui::FixedDialog&>(d).chiudi();
        });
        press(w.command);
        // Confirms the handler ran; had the dialog not opened, none of the frame checks inside it
        // would have been made.
        EXPECT_TRUE(h.dialogs.opened.contains(QLatin1String(w.window)));
    }
}

}  // namespace
