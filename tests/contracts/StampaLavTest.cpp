/*
 * Tests the print dialog for the short contract without driver, opened from an editor set up by
 * ShortContractTest<WithoutDriver>. withDialog hands the dialog to a lambda. filledReport(i) fills
 * report i from the editor without printing: 0 is the contract and 1 the vehicle check sheet. The
 * dialog's buttons print through the harness printer and then hide the dialog. Tests cover the
 * dialog's text, which objects each report carries, empty fields, where the logo comes from,
 * cancelled and failing prints, and the printer picked.
 */
#include "ContractFixture.h"
#include "app/Logo.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "contracts/nsc/StampaLav.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/OddFiles.h"
#include "support/Widgets.h"
#include "ui/ReportOutput.h"

#include <QImage>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;

namespace {

using ShortContract = ShortContractTest<WithoutDriver>;

TEST_F(ShortContract, TheDialogOffersTheContractTheCheckSheetAndTheConditions)
{
    withDialog([&](contracts::TfrmStampaLav& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Stampa Contratto N.S.C."));
        EXPECT_EQ(d.size(), QSize(364, 428));
        // Fixed size, centred on its owner.
        EXPECT_EQ(ui::frameOf(&d), ui::Frame::FixedCentredOwner);
        EXPECT_EQ(textOf(&d, QStringLiteral("lblTitolo")), QStringLiteral("Stampa Contratto N.S.C."));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo01")), QStringLiteral("Questa operazione provvederà a"));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo07")), QStringLiteral("annullare l'operazione."));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnStampa")), QStringLiteral("Stampa"));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnSchedaVerifica")),
                  QStringLiteral("Stampa Scheda verifica stato veicolo"));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnCondizioni")),
                  QStringLiteral("Stampa Condizioni contrattuali (retro)"));

        // The conditions open beside the dialog, which stays open.
        h.writeFile(QStringLiteral("Condizioni_Contrattuali_NSC.pdf"), "%PDF-1.4");
        click(find(&d, QStringLiteral("btnCondizioni")));
        // The opener receives the path wrapped in double quotes.
        EXPECT_EQ(h.opener.opened,
                  QStringList{u'"' + h.file(QStringLiteral("Condizioni_Contrattuali_NSC.pdf")) + u'"'});
        EXPECT_TRUE(d.isVisible());
        click(find(&d, QStringLiteral("btnAnnulla")));
        EXPECT_FALSE(d.isVisible());
    });
    // Opening the conditions and cancelling print nothing.
    EXPECT_TRUE(h.printer->jobs.empty());
}

TEST_F(ShortContract, TheContractShowsEachLabelWithTheEditorsTextAndNoReturnData)
{
    // Gives each field its name followed by " v", the values the expectations below read back.
    fillEveryField();
    set("txtNumContratto", QStringLiteral(" 12/2025 "));
    withDialog([&](contracts::TfrmStampaLav& d) {
        const platform::report::Report r = d.filledReport(0);
        EXPECT_EQ(r.name(), QStringLiteral("Contratto NSC"));
        EXPECT_EQ(r.orientation(), QPageLayout::Portrait);
        // Most objects print their label, two spaces and the field value. Some print the value
        // alone, such as txtDitta and txtPagamento. Amounts carry a euro sign after the label.
        const std::pair<const char*, const char*> expected[] = {
            {"txtNumContratto", "Contratto Corvesta senza conducente n. 12/2025"},
            {"txtData", "Data stipula:  Data v"},
            {"txtPagamento", "Pagamento v"},
            {"txtDitta", "Ditta v"},
            {"txtComuneRes", "Città:  ComuneRes v"},
            {"txtProvRes", "Prov.  ProvRes v"},
            {"txtCodFisc", "Codice Fiscale:  CodFisc v"},
            {"txtNumPat", "N.  NumPat v"},
            {"txtConducente", "Conducente supplementare:  Conducente v"},
            {"txtImpianti", "Accessori:  Impianti v"},
            {"txtImporto", "Imp. unitario:  € Importo v"},
            {"txtTotale", "Imp. totale:  € Totale v"},
            {"txtSedeRic", "Sede riconsegna:  SedeRic v"},
            {"txtKmParte", "Km partenza:  KmParte v"},
            {"txtCauzione", "Cauzione:  € Cauzione v"},
            {"txtForo", "Foro v"},
            {"txtPrivacy", "Privacy v"},
            {"txtAssicurazioni", "Assicurazioni v"},
            {"txtNote", "Note v"},
            {"txtCalce", "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"},
        };
        for (const auto& [object, text] : expected)
            EXPECT_EQ(r.text(QLatin1String(object)), QString::fromUtf8(text)) << object;
        // Return kilometres and defects belong to the check sheet, so the contract report lacks
        // them.
        for (const char* absent : {"txtKmRientro", "txtDifetti"})
            EXPECT_FALSE(r.has(QLatin1String(absent))) << absent;
        click(find(&d, QStringLiteral("btnStampa")));
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].name, QStringLiteral("Contratto NSC"));
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    const QString pdf = pdfText(h.printer->jobs[0].pdfPath);
    // Fixed sections and fields not listed above, such as Targa and Eccedenza, must reach the
    // printed PDF too.
    for (const char* text :
         {"Contratto Corvesta senza conducente n. 12/2025", "DATI LOCATORE", "COSTI NOLEGGIO", "TITOLARE PRIVACY",
          "FIRMA DEL CLIENTE", "Targa v", "Eccedenza v", "è indicato in calce alla presente dichiarazione"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(pdf.contains(QStringLiteral("KmRientro v")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("Difetti v")));
}

// Report 1, the check sheet, keeps the contract number and vehicle state but leaves out every
// rate, amount and legal field.
TEST_F(ShortContract, TheCheckSheetLeavesOutRatesAmountsInsurancesCourtPrivacyAndNotes)
{
    fillEveryField();
    withDialog([&](contracts::TfrmStampaLav& d) {
        const platform::report::Report r = d.filledReport(1);
        EXPECT_EQ(r.name(), QStringLiteral("Verifica Stato Veicolo"));
        // The contract number is prefixed as a reference rather than printed as the contract
        // title.
        EXPECT_EQ(r.text(QStringLiteral("txtNumContratto")), QStringLiteral("Rif. Contratto n. NumContratto v"));
        EXPECT_EQ(r.text(QStringLiteral("txtKmParte")), QStringLiteral("KmParte v"));
        EXPECT_EQ(r.text(QStringLiteral("txtKmRientro")), QStringLiteral("KmRientro v"));
        EXPECT_EQ(r.text(QStringLiteral("txtDifetti")), QStringLiteral("Difetti v"));
        EXPECT_EQ(r.text(QStringLiteral("txtLivello")), QStringLiteral("Livello carburante:  Livello v"));
        // Each of these must be missing from the report object list, not merely empty.
        for (const char* absent :
             {"txtPagamento", "txtImpianti", "txtTariffa", "txtConteggio", "txtEccedenza", "txtImporto", "txtTotale",
              "txtCauzione", "txtAssicurazioni", "txtForo", "txtPrivacy", "txtNote"})
            EXPECT_FALSE(r.has(QLatin1String(absent))) << absent;
        click(find(&d, QStringLiteral("btnSchedaVerifica")));
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].name, QStringLiteral("Verifica Stato Veicolo"));
    const QString pdf = pdfText(h.printer->jobs[0].pdfPath);
    for (const char* text : {"SCHEDA DI VERIFICA STATO VEICOLO", "KM RIENTRO:", "A = Ammaccato", "U = Usurato",
                             "RESPONSABILITA' DEL CLIENTE", "quindici giorni lavorativi", "KmRientro v"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << text;
    for (const char* absent : {"Tariffa v", "Totale v", "Cauzione v", "Assicurazioni v", "Foro v", "Note v"})
        EXPECT_FALSE(pdf.contains(QString::fromUtf8(absent))) << absent;
}

// Cleared fields keep their labels; amounts keep the euro sign with nothing after it.
TEST_F(ShortContract, AnEmptyEditorPrintsTheLabelsAlone)
{
    for (const char* name : {"txtImporto", "txtTotale", "txtCauzione"})
        set(name, QString());
    withDialog([&](contracts::TfrmStampaLav& d) {
        const platform::report::Report r = d.filledReport(0);
        EXPECT_EQ(r.text(QStringLiteral("txtCliente")), QStringLiteral("Cognome e nome:  "));
        EXPECT_EQ(r.text(QStringLiteral("txtTotale")), QStringLiteral("Imp. totale:  € "));
        // A field printed without a label comes out as an empty string when it has no value.
        EXPECT_EQ(r.text(QStringLiteral("txtDitta")), QString());
        d.chiudi();
    });
}

TEST_F(ShortContract, TheLogoIsTheFirmsOrTheProgramsOwn)
{
    // A 40 by 20 picture saved as Logo.bmp in the program folder becomes the logo, and the check
    // sheet's imgLogo takes its size.
    QImage firm(40, 20, QImage::Format_RGB32);
    firm.fill(Qt::red);
    ASSERT_TRUE(firm.save(h.file(QStringLiteral("Logo.bmp")), "BMP"));
    withDialog([&](contracts::TfrmStampaLav& d) {
        EXPECT_EQ(d.logo().size(), QSize(40, 20));
        EXPECT_EQ(d.filledReport(1).object(QStringLiteral("imgLogo"))->picture.size(), QSize(40, 20));
        d.chiudi();
    });
    // A file that does not decode as a picture falls back to the program's default logo.
    h.writeFile(QStringLiteral("Logo.bmp"), "not a picture");
    withDialog([&](contracts::TfrmStampaLav& d) {
        EXPECT_EQ(d.logo().size(), app::defaultLogo().size());
        d.chiudi();
    });
    // A link planted in the folder, aimed at a picture outside it, is no logo.
    const OutsideFolder outside;
    ASSERT_TRUE(firm.save(outside.file(QStringLiteral("privata.bmp")), "BMP"));
    QFile::remove(h.file(QStringLiteral("Logo.bmp")));
    ASSERT_TRUE(QFile::link(outside.file(QStringLiteral("privata.bmp")), h.file(QStringLiteral("Logo.bmp"))));
    withDialog([&](contracts::TfrmStampaLav& d) {
        EXPECT_EQ(d.logo().size(), app::defaultLogo().size());
        EXPECT_EQ(d.filledReport(1).object(QStringLiteral("imgLogo"))->picture.size(), app::defaultLogo().size());
        d.chiudi();
    });
}

TEST_F(ShortContract, ACancelledPrintDialogOrAFailingPrinterLeaveTheDialogOpen)
{
    withDialog([&](contracts::TfrmStampaLav& d) {
        // The print dialog is asked once per print; Cancel prints nothing.
        h.printDialog.cancelNext();
        click(find(&d, QStringLiteral("btnStampa")));
        EXPECT_EQ(h.printDialog.calls, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(h.messages.shown.empty());

        // The next print passes the print dialog but fails in the printer; this is the second
        // dialog call.
        h.printer->failNext = true;
        click(find(&d, QStringLiteral("btnSchedaVerifica")));
        EXPECT_EQ(h.printDialog.calls, 2);
        EXPECT_TRUE(d.isVisible());
        d.chiudi();
    });
    // The failed job is not recorded, and the only message is the print-failed warning.
    EXPECT_TRUE(h.printer->jobs.empty());
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kPrintFailedText});
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
}

TEST_F(ShortContract, TheContractIsPrintedOnThePrinterPicked)
{
    // The answer carries 2 and a printer name; one click then yields two jobs, each on that
    // printer.
    h.printDialog.answers = {FakePrintDialog::choice(2, QStringLiteral("Banco accettazione"))};
    withDialog([&](contracts::TfrmStampaLav& d) {
        click(find(&d, QStringLiteral("btnStampa")));
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(h.printer->jobs.size(), 2u);
    for (const auto& job : h.printer->jobs)
        EXPECT_EQ(job.printerName, QStringLiteral("Banco accettazione"));
}

}  // namespace
