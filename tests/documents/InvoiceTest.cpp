// What only the invoice editor does: Print computes the totals before its
// window opens, and four commands of its own open the quote import and the
// summaries.
#include "InvoiceFixture.h"
#include "app/Logo.h"
#include "documents/output/StampaDocumento.h"

using namespace testing_support;

namespace {

class Invoice : public InvoiceEditorTest {
protected:
    // Reads the six total fields in a fixed order, so joining them with '|' gives one string that
    // can be compared in a single check.
    QStringList totals() const
    {
        QStringList out;
        for (const char* total :
             {"txtImporto01", "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            out << text(total);
        return out;
    }
};

// Expected totals, traced: row 1 is 2 × 10,50 = 21,00 less 10% = 18,90; row 2 has its quantity
// left empty, which reads back as 1, so it is 1 × 5 = 5,00, and it is exempt because chkEs02 is
// checked. VAT of 22% on 18,90 is 4,158, which rounds to 4,16. Adding it gives 23,06, and adding
// the exempt 5,00 gives the total of 28,06.
TEST_F(Invoice, PrintPreviewAndPdfComputeTheTotalsFirst)
{
    set("txtQuant01", QStringLiteral("2"));
    set("txtPrezzo01", QStringLiteral("10,50"));
    set("txtPercSconto01", QStringLiteral("10"));
    set("txtQuant02", QString());
    set("txtPrezzo02", QStringLiteral("5"));
    find<QCheckBox>(editor.get(), QStringLiteral("chkEs02"))->setChecked(true);
    set("txtPercIva", QStringLiteral("22"));

    // Each window finds the totals as they are when it opens.
    QStringList seen;
    // Expectations are registered before any press, and each callback samples the totals at the
    // moment its window opens; a window opened before the totals were computed would record the
    // empty fields instead.
    for (const char* window : {"TfrmAnteprimaFat", "TfrmCrea_PDF_Fat", "TfrmStampaFat"})
        h.dialogs.expect(QLatin1String(window), [&](QDialog&) { seen << totals().join(u'|'); });
    press("cmdAnteprima");
    press("cmdPDF");
    press("cmdStampa");
    const QString computed = QStringLiteral("18,90|18,90|4,16|23,06|5,00|28,06");
    EXPECT_EQ(seen, QStringList({computed, computed, computed}));
    // The empty quantity of row 2 has been filled in with 1 by the time the windows have opened.
    EXPECT_EQ(text("txtQuant02"), QStringLiteral("1"));
    // Computing the totals raises no message box.
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(Invoice, TheQuoteImportAndTheSummariesOpenWithWhatTheyNeed)
{
    set("lblAnno", QStringLiteral(" 2025 "));
    // Each row names a command, the dialog class it must open, a label inside that dialog and the
    // text that label must hold when the dialog is shown.
    const struct {
        const char* command;
        const char* window;
        const char* label;  // of the window, and what it holds when shown
        const char* value;
    } commands[] = {
        {"cmdImporta", "TfrmImportaPreventivi", "lblMemory", "fatture"},
        {"cmdRiepMensile", "documents::TfrmRiepMensile", "lblAnno", "2025"},
        {"cmdRiepTrimestrale", "documents::TfrmRiepTrimestrale", "lblAnno", "2025"},
        {"cmdRiepAnnuale", "documents::TfrmRiepAnnuale", "titTipologia", "Fatture emesse nell'anno solare."},
    };
    for (const auto& c : commands) {
        // Names the failing command in any failure message from this iteration.
        SCOPED_TRACE(c.command);
        // The callback runs only if the dialog opens, so this flag is what makes a dialog that
        // never opens fail the test.
        bool opened = false;
        h.dialogs.expect(QLatin1String(c.window), [&](QDialog& d) {
            opened = true;
            // Each dialog must be parented to the editor itself.
            EXPECT_EQ(d.parentWidget(), editor.get());
            EXPECT_EQ(textOf(&d, QLatin1String(c.label)), QString::fromUtf8(c.value));
        });
        press(c.command);
        EXPECT_TRUE(opened);
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(Invoice, AnInvoiceWithoutNumberOrVehiclePrintsItsCaptionsAndItsPrintWindowSaysStampaFattura)
{
    // Builds the printed report straight from the editor, which has no number or vehicle set, so
    // each caption appears with an empty value after it; the vehicle and plate lines keep their
    // trailing spaces.
    const platform::report::Report r =
        documents::fillDocumentReport(editor.get(), documents::invoiceKind(), app::defaultLogo());
    EXPECT_EQ(r.name(), QStringLiteral("Fattura"));
    EXPECT_EQ(r.text(QStringLiteral("txtNumFatt")), QStringLiteral("<b>Fattura n. </b>"));
    EXPECT_EQ(r.text(QStringLiteral("titTotFattura")), QStringLiteral("<b>TOT. FATTURA</b>"));
    EXPECT_EQ(r.text(QStringLiteral("txtVeicolo")), QStringLiteral("Tipo veicolo:  "));
    EXPECT_EQ(r.text(QStringLiteral("txtTarga")), QStringLiteral("Targa:  "));

    bool opened = false;
    // The print window's title, its two instruction rows and its button all use the invoice's own
    // wording.
    h.dialogs.expect(QStringLiteral("TfrmStampaFat"), [&](QDialog& d) {
        opened = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Stampa fattura"));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo04")), QStringLiteral("Premere il pulsante Stampa fattura"));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo05")), QStringLiteral("per dare avvio alla stampa su carta"));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnStampa")), QStringLiteral("Stampa fattura"));
    });
    press("cmdStampa");
    EXPECT_TRUE(opened);
}

}  // namespace
