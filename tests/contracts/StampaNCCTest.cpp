/*
 * Tests the print dialog for the short contract with driver: its text, the lack of a check-sheet
 * button, and which labelled objects the contract page carries. Only the contract page and the
 * conditions document are offered. One test removes the installed print dialog and printer so that
 * printing goes through the platform's own print dialog into a PDF file. A timer acts as the user
 * while that modal dialog is up.
 */
#include "ContractFixture.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/ncc/StampaNCC.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

using namespace testing_support;

namespace {

// The short contract with driver: what it shares with the one without driver
// (logo, printing failure, empty labels) is tested there.
using ShortContractNcc = ShortContractTest<WithDriver>;

TEST_F(ShortContractNcc, TheDialogOffersTheContractAndTheConditionsWithDriverOnly)
{
    withDialog([&](contracts::TfrmStampaNCC& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Stampa Contratto N.C.C."));
        EXPECT_EQ(d.size(), QSize(364, 375));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblTitolo")), QStringLiteral("Stampa Contratto N.C.C."));
        // No check sheet for this kind, so the button does not exist at all.
        EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("btnSchedaVerifica")), nullptr);
        h.writeFile(QStringLiteral("Condizioni_Contrattuali_NCC.pdf"), "%PDF-1.4");
        click(find(&d, QStringLiteral("btnCondizioni")));
        EXPECT_EQ(h.opener.opened,
                  QStringList{u'"' + h.file(QStringLiteral("Condizioni_Contrattuali_NCC.pdf")) + u'"'});
        EXPECT_TRUE(d.isVisible());
        click(find(&d, QStringLiteral("btnAnnulla")));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(h.printer->jobs.empty());
}

TEST_F(ShortContractNcc, ThePageShowsDriversDailyChargeAndKilometresAndNoLicence)
{
    fillEveryField();
    set("txtAddebito", QString());
    withDialog([&](contracts::TfrmStampaNCC& d) {
        const platform::report::Report r = d.filledReport(0);
        EXPECT_EQ(r.name(), QStringLiteral("Contratto NCC"));
        const std::pair<const char*, const char*> expected[] = {
            {"txtNumContratto", "Contratto Corvesta con conducente n. NumContratto v"},
            {"txtConducente", "Conducente:  Conducente v"},
            {"txtConducenteSup", "Conducente supplementare:  ConducenteSup v"},
            {"txtAddebito", "Addebito giorn.  € "},
            {"txtSedeRit", "Sede partenza:  SedeRit v"},
            {"txtSedeRic", "Sede rientro:  SedeRic v"},
            {"txtKmPrevisti", "Km percorrenza:  KmPrevisti v"},
            {"txtKmParte", "Km partenza:  KmParte v"},
            {"txtKmRientro", "Km rientro:  KmRientro v"},
            {"txtCalce", "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"},
        };
        for (const auto& [object, text] : expected)
            EXPECT_EQ(r.text(QLatin1String(object)), QString::fromUtf8(text)) << object;
        // Licence, fuel level and defects are not objects of this report.
        for (const char* absent : {"txtTipoPat", "txtNumPat", "txtLivello", "txtDifetti"})
            EXPECT_FALSE(r.has(QLatin1String(absent))) << absent;
        click(find(&d, QStringLiteral("btnStampa")));
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].name, QStringLiteral("Contratto NCC"));
    const QString pdf = pdfText(h.printer->jobs[0].pdfPath);
    for (const char* text : {"Contratto Corvesta con conducente n. NumContratto v", "DATI LOCATORE", "Conducente v",
                             "ConducenteSup v", "KmPrevisti v", "Addebito giorn.", "KmRientro v", "SedeRit v",
                             "COSTI NOLEGGIO", "FIRMA DEL CLIENTE", "Il presente contratto di Corvesta con conducente"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << text;
    // The lowercase word is searched, so no licence text at all may reach the printout.
    for (const char* absent : {"patente", "Livello", "Difetti"})
        EXPECT_FALSE(pdf.contains(QString::fromUtf8(absent))) << absent;
}

// The print dialog of the platform, as a machine without a printer shows it:
// only printing into a PDF file, proposing the printout's own file in the
// program folder. Accepted as proposed it prints there; a name typed in its
// file field is printed into as typed.
TEST_F(ShortContractNcc, TheRealPrintDialogPrintsIntoTheFileItProposesOrTheOneTyped)
{
    // Skipped where a printer is installed; otherwise accepting the dialog would print on paper.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: accepting the dialog would print on paper";
    // Clears the installed print dialog and printer, so the dialog shown and the output written
    // are the platform's.
    platform::install(static_cast<platform::PrintDialog*>(nullptr));
    platform::install(static_cast<platform::Printer*>(nullptr));
    fillEveryField();
    // The file the dialog is expected to offer: the printout's name with .pdf, in the program
    // folder.
    const QString proposal = h.file(QStringLiteral("Contratto NCC.pdf"));
    const struct {
        const char* what;
        QString typed;  // empty: the proposal is accepted
        QString printed;
    } cases[] = {{"accepted as proposed", {}, proposal},
                 {"a file name typed", h.file(QStringLiteral("Copia per il cliente.pdf")),
                  h.file(QStringLiteral("Copia per il cliente.pdf"))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString offered;
        bool seen = false;
        // The user, once the dialog is up: reads the file field, types a name
        // where the case says so, and clicks Print.
        QTimer user;
        user.setInterval(20);
        QObject::connect(&user, &QTimer::timeout, [&] {
            // Until the platform dialog is the active modal widget, each tick does nothing.
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before acting, so the dialog is handled only once per case.
            user.stop();
            seen = true;
            EXPECT_EQ(find<QComboBox>(dialog, QStringLiteral("printers"))->count(), 1);  // the PDF file only
            auto* field = find<QLineEdit>(dialog, QStringLiteral("filename"));
            offered = field->text();
            // An empty typed name means the offered file is accepted unchanged.
            if (!c.typed.isEmpty())
                typeOver(field, c.typed);
            click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        user.start();
        {
            const DialogGuard guard;
            withDialog([&](contracts::TfrmStampaNCC& d) { click(find(&d, QStringLiteral("btnStampa"))); });
        }
        // Stopped again in case the dialog never appeared and the timer is still running.
        user.stop();
        EXPECT_TRUE(seen);
        EXPECT_EQ(offered, proposal);
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_TRUE(pdfText(c.printed).contains(QStringLiteral("Contratto Corvesta con conducente n.")));
        // The proposed file exists only when it was accepted; a typed name must not also create
        // it.
        EXPECT_EQ(QFileInfo::exists(proposal), c.typed.isEmpty());
        // Removing the output matters: the second case checks that the proposal file does not
        // exist.
        QFile::remove(c.printed);
    }
}

}  // namespace
