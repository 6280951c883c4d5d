// The document printout of a quote: the report filled from the editor as it is
// on screen, and the print, preview and PDF windows.
#include "documents/output/StampaDocumento.h"

#include "QuoteFixture.h"
#include "app/Logo.h"
#include "ui/ReportOutput.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

using namespace testing_support;
using platform::report::TextRun;

namespace {

// Fixture for the printout of a quote, built on the quote editor fixture.
class StampaDocumento : public QuoteEditorTest {
protected:
    // A quote on screen, never saved.
    void fillQuote()
    {
        // Gives a value to every header, row, total and vehicle field. Rows 1 and 3 are filled and
        // row 2 is left empty so that gaps can be checked. The totals are set as written, not
        // computed.
        const std::pair<const char*, const char*> values[] = {
            {"txtNumFatt", "12/2025"},
            {"txtData", "07/03/2025"},
            {"txtDitta", "Autonoleggi Riva S.r.l."},
            {"txtViaDitta", "Via Roma 1"},
            {"txtCapDitta", "20100"},
            {"txtCittaDitta", "Milano"},
            {"txtProvDitta", "MI"},
            {"txtIvaDitta", "01234567890"},
            {"txtCodFiscDitta", "RVIMRA70A01F205X"},
            {"txtLibero01", "Tel. 02 123456"},
            {"txtLibero02", "www.riva.it"},
            {"txtCliente", "Bianchi Luca"},
            {"txtViaCliente", "Corso Italia 5"},
            {"txtCapCliente", "10121"},
            {"txtCittaCliente", "Torino"},
            {"txtProvCliente", "TO"},
            {"txtIvaCliente", "09876543210"},
            {"txtCodFiscCliente", "BNCLCU80A01L219K"},
            {"txtRiferimenti", "Vs. richiesta del 5 marzo"},
            {"txtPagamento", "Bonifico 30 gg"},
            {"txtBanca", "Banca Popolare"},
            {"txtIban", "IT60X0542811101000000123456"},
            {"txtNote", "Prezzi IVA esclusa"},
            {"txtPercIva", "22"},
            {"txtQuant01", "2"},
            {"txtCodice01", "N01"},
            {"txtDesc01", "Noleggio utilitaria"},
            {"txtPrezzo01", "50,00"},
            {"txtPercSconto01", "10"},
            {"txtImporto01", "90,00"},
            {"txtQuant03", "1"},
            {"txtCodice03", "A07"},
            {"txtDesc03", "Seggiolino"},
            {"txtPrezzo03", "10,00"},
            {"txtImporto03", "10,00"},
            {"txtTotImponibile", "100,00"},
            {"txtTotImposta", "22,00"},
            {"txtTotIva", "122,00"},
            {"txtTotEsente", "0,00"},
            {"txtTotFattura", "122,00"},
            {"memVeicolo", "Autovettura"},
            {"memMarca", "FIAT Panda"},
            {"memColore", "Rosso"},
            {"memImmatricolazione", "12/05/2021"},
            {"memAlimentazione", "Benzina"},
            {"memTarga", "AB123CD"},
        };
        for (const auto& [control, value] : values)
            set(control, QString::fromUtf8(value));
    }
    // Builds the report from the editor as it is now, as a quote with the default logo; nothing is
    // computed first.
    platform::report::Report report() const
    {
        return documents::fillDocumentReport(editor.get(), documents::quoteKind(), app::defaultLogo());
    }

    // Clicks the named button inside a print, preview or PDF window.
    static void pressIn(QDialog& d, const char* button) { click(find(&d, QLatin1String(button))); }
};

// The report is named Preventivo and is portrait. Values print with their captions. Firm lines are
// bold, postcode, city and province are joined with spaces, and the firm's VAT and tax code share
// one line. Rows print as they are on screen, and an empty row gives empty texts.
TEST_F(StampaDocumento, TheReportPrintsTheEditorsValuesWithTheirCaptions)
{
    fillQuote();
    const platform::report::Report r = report();
    EXPECT_EQ(r.name(), QStringLiteral("Preventivo"));
    EXPECT_EQ(r.orientation(), QPageLayout::Portrait);
    const std::pair<const char*, const char*> expected[] = {
        {"txtNumFatt", "<b>Preventivo n. 12/2025</b>"},
        {"txtData", "<b>Data emissione:  07/03/2025</b>"},
        {"txtDitta", "<b>Autonoleggi Riva S.r.l.</b>"},
        {"txtViaDitta", "<b>Via Roma 1</b>"},
        {"txtCittaDitta", "<b>20100 Milano MI</b>"},
        {"txtIvaDitta", "<b>P.IVA: 01234567890  C.F. RVIMRA70A01F205X</b>"},
        {"txtLibero01", "Tel. 02 123456"},
        {"txtLibero02", "www.riva.it"},
        {"txtCliente", "<b>Bianchi Luca</b>"},
        {"txtViaCliente", "<b>Corso Italia 5</b>"},
        {"txtCittaCliente", "<b>10121 Torino TO</b>"},
        {"txtCodFiscCliente", "C.F. BNCLCU80A01L219K"},
        {"txtIvaCliente", "P.IVA: 09876543210"},
        {"txtRiferimenti", "Vs. richiesta del 5 marzo"},
        {"txtPagamento", "Pagamento: Bonifico 30 gg"},
        {"txtBanca", "Banca d'appoggio: Banca Popolare"},
        {"txtIban", "IBAN: IT60X0542811101000000123456"},
        {"txtNote", "Note: Prezzi IVA esclusa"},
        {"titQuant", "<b>Quant.</b>"},
        {"titCodice", "<b>Codice art.</b>"},
        {"titDesc", "<b>Descrizione</b>"},
        {"titPrezzo", "<b>Prezzo</b>"},
        {"titPercSconto", "<b>% Sc.</b>"},
        {"titImporto", "<b>Imp. tot.</b>"},
        {"txtQuant01", "2"},
        {"txtCodice01", "N01"},
        {"txtDesc01", "Noleggio utilitaria"},
        {"txtPrezzo01", "50,00"},
        {"txtPercSconto01", "10"},
        {"txtImporto01", "90,00"},
        {"txtQuant02", ""},
        {"txtDesc02", ""},
        {"txtImporto02", ""},  // an empty row between filled ones stays a gap
        {"txtQuant03", "1"},
        {"txtPercSconto03", ""},
        {"txtImporto03", "10,00"},
        {"txtDesc30", ""},
        {"titTotImponibile", "<b>TOT. IMPONIBILE</b>"},
        {"titPercIva", "<b>% IVA</b>"},
        {"titTotImposta", "<b>TOT. IMPOSTA</b>"},
        {"titTotIva", "<b>TOT. IVA INCLUSA</b>"},
        {"titTotEsente", "<b>TOT. ESENTE</b>"},
        {"titTotFattura", "<b>TOT. PREVENTIVO</b>"},
        {"txtTotImponibile", "100,00"},
        {"txtPercIva", "22"},
        {"txtTotImposta", "22,00"},
        {"txtTotIva", "122,00"},
        {"txtTotEsente", "0,00"},
        {"txtTotFattura", "<b>122,00 </b>"},
        {"txtVeicolo", "Tipo veicolo:  Autovettura"},
        {"txtMarca", "Marca e modello:  FIAT Panda"},
        {"txtColore", "Colore:  Rosso"},
        {"txtImmatricolazione", "Data immatricolazione:  12/05/2021"},
        {"txtAlimentazione", "Alimentazione:  Benzina"},
        {"txtTarga", "Targa:  AB123CD"},
        {"titSpettabile", "Spettabile"},
        {"titRiferimenti", "Riferimenti:"},
        {"titConai", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
    };
    for (const auto& [object, text] : expected)
        EXPECT_EQ(r.text(QLatin1String(object)), QString::fromUtf8(text)) << object;
    // Only the start of the privacy text is checked.
    EXPECT_TRUE(
        r.text(QStringLiteral("titPrivacy"))
            .startsWith(QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003")));

    // Amounts align right, quantities and discounts centre; only the document total is bold.
    EXPECT_EQ(r.object(QStringLiteral("txtPrezzo01"))->horizontal, Qt::AlignRight);
    EXPECT_EQ(r.object(QStringLiteral("txtImporto30"))->horizontal, Qt::AlignRight);
    EXPECT_EQ(r.object(QStringLiteral("txtQuant17"))->horizontal, Qt::AlignHCenter);
    EXPECT_EQ(r.object(QStringLiteral("txtPercSconto01"))->horizontal, Qt::AlignHCenter);
    // The document total is a single bold run with a trailing space; the VAT total is a plain run.
    EXPECT_EQ(r.runs(QStringLiteral("txtTotFattura")), std::vector<TextRun>({{QStringLiteral("122,00 "), true}}));
    EXPECT_EQ(r.runs(QStringLiteral("txtTotIva")), std::vector<TextRun>({{QStringLiteral("122,00"), false}}));
    // Row 30 is the last line inside the item table.
    const QRectF row30 = r.object(QStringLiteral("txtQuant30"))->box;
    // Rows start at 88 and step by 5, so row 30 is at 88 + 5 × 29 = 233. It must end inside the
    // item table shpArticoli.
    EXPECT_NEAR(row30.top(), 88.0 + 5 * 29, 1e-9);
    EXPECT_LE(row30.bottom(), r.object(QStringLiteral("shpArticoli"))->box.bottom());
}

// The customer's VAT and tax code lines print only when not blank. Blanks count as empty, and " x
// " prints trimmed, as C.F. x. The firm's numbers, the terms and the vehicle captions print even
// when empty.
TEST_F(StampaDocumento, CustomerNumbersPrintOnlyWhenGivenAndTheFirmsAlways)
{
    const struct {
        const char* vat;
        const char* taxCode;
        const char* vatLine;
        const char* taxLine;
    } cases[] = {
        {"", "", "", ""},
        {"09876543210", "", "P.IVA: 09876543210", ""},
        {"", "BNCLCU80A01L219K", "", "C.F. BNCLCU80A01L219K"},
        {"  ", " x ", "", "C.F. x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vat);
        set("txtIvaCliente", QLatin1String(c.vat));
        set("txtCodFiscCliente", QLatin1String(c.taxCode));
        const platform::report::Report r = report();
        EXPECT_EQ(r.text(QStringLiteral("txtIvaCliente")), QLatin1String(c.vatLine));
        EXPECT_EQ(r.text(QStringLiteral("txtCodFiscCliente")), QLatin1String(c.taxLine));
    }
    // An empty firm and empty terms still print their captions.
    press("btnCancDitta");
    // btnCancDitta empties the firm fields. Their captions still print: "P.IVA:   C.F. " keeps its
    // spacing, and the city line becomes two spaces.
    for (const char* name : {"txtPagamento", "txtBanca", "txtIban", "txtNote", "memTarga"})
        set(name, QString());
    const platform::report::Report r = report();
    EXPECT_EQ(r.text(QStringLiteral("txtIvaDitta")), QStringLiteral("<b>P.IVA:   C.F. </b>"));
    EXPECT_EQ(r.text(QStringLiteral("txtCittaDitta")), QStringLiteral("<b>  </b>"));
    EXPECT_EQ(r.text(QStringLiteral("txtPagamento")), QStringLiteral("Pagamento: "));
    EXPECT_EQ(r.text(QStringLiteral("txtBanca")), QStringLiteral("Banca d'appoggio: "));
    EXPECT_EQ(r.text(QStringLiteral("txtIban")), QStringLiteral("IBAN: "));
    EXPECT_EQ(r.text(QStringLiteral("txtNote")), QStringLiteral("Note: "));
    EXPECT_EQ(r.text(QStringLiteral("txtTarga")), QStringLiteral("Targa:  "));
    EXPECT_EQ(r.text(QStringLiteral("txtNumFatt")), QStringLiteral("<b>Preventivo n. </b>"));
}

// In the notes, a <b> starts a bold run that lasts to the end even without a closing tag. In the
// references, tags print as typed.
TEST_F(StampaDocumento, TagsAreBoldOnlyWhereTheObjectAllowsThem)
{
    set("txtNote", QStringLiteral("Consegna <b>urgente"));
    set("txtRiferimenti", QStringLiteral("Rif. <b>123</b>"));
    const platform::report::Report r = report();
    EXPECT_EQ(r.runs(QStringLiteral("txtNote")),
              std::vector<TextRun>({{QStringLiteral("Note: Consegna "), false}, {QStringLiteral("urgente"), true}}));
    EXPECT_EQ(r.runs(QStringLiteral("txtRiferimenti")),
              std::vector<TextRun>({{QStringLiteral("Rif. <b>123</b>"), false}}));
}

// The report takes the screen values unchecked: the empty amount stays empty and "abc" prints as
// the total. The print command runs Calcola first, 3 × 10,00 = 30,00, and that replaces "abc" in
// the printed document. The window's Stampa button is pressed as soon as it opens.
TEST_F(StampaDocumento, ThePrintoutShowsTheEditorAsItIsAndThePrintCommandComputesItFirst)
{
    set("txtQuant01", QStringLiteral("3"));
    set("txtPrezzo01", QStringLiteral("10,00"));
    set("txtTotFattura", QStringLiteral("abc"));
    set("txtCliente", QString());
    const platform::report::Report r = report();
    EXPECT_EQ(r.text(QStringLiteral("txtImporto01")), QString());
    EXPECT_EQ(r.text(QStringLiteral("txtTotFattura")), QStringLiteral("<b>abc </b>"));
    // The print command computes the quote before its window opens.
    openFrom("cmdStampa", "TfrmStampaPrev", [&](QDialog& d) { pressIn(d, "btnStampa"); });
    EXPECT_EQ(text("txtImporto01"), QStringLiteral("30,00"));
    EXPECT_EQ(text("txtTotFattura"), QStringLiteral("30,00"));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(printed.contains(QStringLiteral("30,00")));
    EXPECT_FALSE(printed.contains(QStringLiteral("abc")));
}

// Checks the print window's title and texts, then pressing Stampa. That gives one job named
// Preventivo in portrait after one print dialog. The job's PDF holds the values, has no literal
// <b>, fits on one page, and no message is shown.
TEST_F(StampaDocumento, PrintSendsTheDocumentToThePrinterAndCloses)
{
    fillQuote();
    openFrom("cmdStampa", "TfrmStampaPrev", [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Stampa preventivo"));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnStampa")), QStringLiteral("Stampa"));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo04")), QStringLiteral("Premere il pulsante Stampa per"));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo07")), QStringLiteral("annullare l'operazione."));
        pressIn(d, "btnStampa");
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].name, QStringLiteral("Preventivo"));
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_EQ(h.printDialog.calls, 1);
    const QString printed = pdfText(h.printer->jobs[0].pdfPath);
    for (const char* seen : {"Preventivo n. 12/2025", "Data emissione:", "07/03/2025", "Bianchi Luca",
                             "Noleggio utilitaria", "TOT. PREVENTIVO", "AB123CD", "P.IVA: 09876543210"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(seen))) << seen;
    EXPECT_FALSE(printed.contains(QStringLiteral("<b>")));
    EXPECT_EQ(pdfPages(h.printer->jobs[0].pdfPath), 1);
    EXPECT_TRUE(h.messages.shown.empty());
}

// The print dialog's answers are used in order. The first asks for two copies, giving two jobs.
// The second is no choice, a cancel, and the window stays open with no job. A failing job also
// keeps the window open and shows the print failure text once; only Annulla closes it.
TEST_F(StampaDocumento, PrintMakesAJobPerCopyAndStopsWhenCancelledOrFailing)
{
    h.printDialog.answers = {testing_support::FakePrintDialog::choice(2), std::nullopt};
    openFrom("cmdStampa", "TfrmStampaPrev", [&](QDialog& d) {
        pressIn(d, "btnStampa");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(h.printer->jobs.size(), 2u);

    openFrom("cmdStampa", "TfrmStampaPrev", [&](QDialog& d) {
        pressIn(d, "btnStampa");  // the print dialog is cancelled
        EXPECT_TRUE(d.isVisible());
        h.printer->failNext = true;
        pressIn(d, "btnStampa");
        EXPECT_TRUE(d.isVisible());
        pressIn(d, "btnAnnulla");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(h.printer->jobs.size(), 2u);
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kPrintFailedText});
}

// Preview opens a ReportPreview titled Preventivo, closes its own window and sends nothing to the
// printer.
TEST_F(StampaDocumento, PreviewShowsTheDocumentAndCloses)
{
    fillQuote();
    openFrom("cmdAnteprima", "TfrmAnteprimaPrev", [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Anteprima di stampa"));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnStampa")), QStringLiteral("Mostra anteprima"));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo01")), QStringLiteral("Questa operazione consente di"));
        QString title;
        h.dialogs.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) { title = preview.windowTitle(); });
        pressIn(d, "btnStampa");
        EXPECT_EQ(title, QStringLiteral("Preventivo"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(h.printer->jobs.empty());
}

// The message answers are used in order: No to opening the file, then Yes. After No the window
// stays open. A second press rewrites the file with the current customer, so only Verdi Anna is in
// it. Yes then opens the path wrapped in double quotes. Both questions are confirmations with the
// same text.
TEST_F(StampaDocumento, PdfWritesTheFileAndOffersToOpenIt)
{
    fillQuote();
    const QString pdf = h.file(QStringLiteral("Preventivo.pdf"));
    h.messages.answers = {false, true};
    openFrom("cmdPDF", "TfrmCrea_PDF_Prev", [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Esporta in PDF"));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnStampa")), QStringLiteral("Crea PDF"));
        EXPECT_EQ(textOf(&d, QStringLiteral("lblRigo08")), QStringLiteral("l'operazione."));
        pressIn(d, "btnStampa");
        // No: the window stays, and a second press writes the editor's values again.
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Bianchi Luca")));
        set("txtCliente", QStringLiteral("Verdi Anna"));
        pressIn(d, "btnStampa");
        EXPECT_FALSE(d.isVisible());
    });
    const QString written = pdfText(pdf);
    EXPECT_TRUE(written.contains(QStringLiteral("Verdi Anna")));
    EXPECT_FALSE(written.contains(QStringLiteral("Bianchi Luca")));
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + pdf + u'"'});
    const QString question =
        QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
    EXPECT_EQ(h.messages.texts(), QStringList({question, question}));
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Confirmation);

    // The document's title and subject in the file.
    QProcess info;
    // pdfinfo runs as a separate process, with a limit of thirty seconds, and its output is
    // searched for the Title line.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString metadata = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(metadata.contains(QRegularExpression(QStringLiteral("Title:\\s+Fattura\n")))) << metadata.toStdString();
    EXPECT_TRUE(h.printer->jobs.empty());
}

// A folder named Preventivo.pdf stops the file from being written. The window stays, one warning
// carries the PDF failure text, and since nothing is asked, nothing is opened.
TEST_F(StampaDocumento, APdfThatCannotBeWrittenIsReportedAndNothingIsAsked)
{
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Preventivo.pdf")));
    openFrom("cmdPDF", "TfrmCrea_PDF_Prev", [&](QDialog& d) {
        pressIn(d, "btnStampa");
        EXPECT_TRUE(d.isVisible());
        pressIn(d, "btnAnnulla");
    });
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text, ui::PdfExportTexts{}.failure);
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

// The logo is read when the window is shown: the default picture when Logo.bmp is absent,
// otherwise that file. Each pass of logoOf opens the preview window and takes its logo. It writes
// a blue Logo.bmp that must not be seen, and removes Logo.bmp afterwards.
TEST_F(StampaDocumento, TheLogoIsLogoBmpOrTheDefaultPictureReadWhenTheWindowIsShown)
{
    auto logoOf = [&](const char* command, const char* window) {
        QImage seen;
        openFrom(command, window, [&](QDialog& d) {
            seen = static_cast<documents::DocumentPrintWindow&>(d).logo();
            EXPECT_FALSE(find<QLabel>(&d, QStringLiteral("imgLogo"))->pixmap().isNull());
            // A logo written while the window is open is not seen.
            QImage blue(40, 20, QImage::Format_RGB32);
            // A blue Logo.bmp written now must not change the logo already read.
            blue.fill(Qt::blue);
            EXPECT_TRUE(blue.save(h.file(QStringLiteral("Logo.bmp")), "BMP"));
            // The preview that btnStampa opens is answered by doing nothing.
            h.dialogs.expect(QStringLiteral("ReportPreview"), [](QDialog&) {});
            pressIn(d, "btnStampa");
        });
        QFile::remove(h.file(QStringLiteral("Logo.bmp")));
        // Both sides are converted to RGB32, so only the pixels are compared, not the stored image
        // formats.
        return seen.convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(logoOf("cmdAnteprima", "TfrmAnteprimaPrev"), app::defaultLogo().convertToFormat(QImage::Format_RGB32));

    QImage red(60, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(h.file(QStringLiteral("Logo.bmp")), "BMP"));
    EXPECT_EQ(logoOf("cmdAnteprima", "TfrmAnteprimaPrev"), red);

    // The report draws the window's logo.
    const platform::report::Report r = documents::fillDocumentReport(editor.get(), documents::quoteKind(), red);
    // The report draws the logo it is given, kept at its top-left corner.
    EXPECT_EQ(r.object(QStringLiteral("imgLogo"))->picture, red);
    EXPECT_EQ(r.object(QStringLiteral("imgLogo"))->fit, platform::report::PictureFit::KeepTopLeft);
}

// Annulla in each of the three windows closes it with no job, no PDF file, no message and no print
// dialog.
TEST_F(StampaDocumento, AnnullaClosesWithoutPrinting)
{
    for (auto [command, window] : {std::pair{"cmdStampa", "TfrmStampaPrev"},
                                   {"cmdAnteprima", "TfrmAnteprimaPrev"},
                                   {"cmdPDF", "TfrmCrea_PDF_Prev"}}) {
        openFrom(command, window, [&](QDialog& d) {
            pressIn(d, "btnAnnulla");
            EXPECT_FALSE(d.isVisible());
        });
    }
    EXPECT_TRUE(h.printer->jobs.empty());
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("Preventivo.pdf"))));
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.printDialog.calls, 0);
}

// Every line in the vehicle dialog is cleared and applied. Each vehicle line then prints its
// caption followed by two spaces.
TEST_F(StampaDocumento, VehicleLinesClearedInTheDialogPrintTheirCaptionsAlone)
{
    fillQuote();
    h.dialogs.expect(QStringLiteral("documents::TfrmDatiVeicolo"), [](QDialog& d) {
        for (QLineEdit* box : d.findChildren<QLineEdit*>())
            box->clear();
        click(find(&d, QStringLiteral("btnApplica")));
    });
    press("cmdAntVeicolo");
    const platform::report::Report r = report();
    EXPECT_EQ(r.text(QStringLiteral("txtVeicolo")), QStringLiteral("Tipo veicolo:  "));
    EXPECT_EQ(r.text(QStringLiteral("txtMarca")), QStringLiteral("Marca e modello:  "));
    EXPECT_EQ(r.text(QStringLiteral("txtColore")), QStringLiteral("Colore:  "));
    EXPECT_EQ(r.text(QStringLiteral("txtImmatricolazione")), QStringLiteral("Data immatricolazione:  "));
    EXPECT_EQ(r.text(QStringLiteral("txtAlimentazione")), QStringLiteral("Alimentazione:  "));
    EXPECT_EQ(r.text(QStringLiteral("txtTarga")), QStringLiteral("Targa:  "));
}

}  // namespace
