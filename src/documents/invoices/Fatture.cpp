/*
 * Defines the invoice kind for the shared document editor. invoiceKind builds, once, a
 * DocumentKind holding the invoice texts, record layout, archive extension, output window names
 * and four extra commands, and TfrmFatture is a DocumentEditor constructed with it. The extra
 * commands are plain functions that receive the editor and open a modal dialog. The quote import
 * is handed the kind's caller key, and the monthly and quarterly summaries a copy of the editor's
 * year label. The yearly summary gets only the editor as its parent.
 */
#include "documents/invoices/Fatture.h"

#include "core/Text.h"
#include "documents/invoices/ImportaPreventivi.h"
#include "documents/invoices/RiepiloghiFatture.h"
#include "documents/output/OutputWindows.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/DocumentLayout.h"

namespace documents {

namespace {

void openQuoteImport(DocumentEditor& editor)
{
    // The kind's caller key, "fatture" here, is given to the import dialog in its set-up callback.
    ui::DialogoModale<TfrmImportaPreventivi>(
        &editor, [&editor](TfrmImportaPreventivi& d) { ui::setChiaveChiamante(&d, editor.kind().callerKey); });
}

// The monthly and quarterly summaries are given the year of the open archive.
template <class Summary>
void openPeriodSummary(DocumentEditor& editor)
{
    ui::DialogoModale<Summary>(&editor, [&editor](Summary& d) {
        // The year text is trimmed before it is copied into the summary's own lblAnno.
        ui::setControlText(&d, QStringLiteral("lblAnno"),
                           core::platformTrim(ui::controlText(&editor, QStringLiteral("lblAnno"))));
    });
}

// The yearly summary reads the archive and its year from the editor itself.
void openYearSummary(DocumentEditor& editor) { ui::DialogoModale<TfrmRiepAnnuale>(&editor); }

}  // namespace

const DocumentKind& invoiceKind()
{
    // A function-local static initialised by a lambda, so it is built once on first call, and
    // every invoice editor refers to the same instance.
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.variable = QStringLiteral("frmFatture");
        k.layout = storage::TSchedaDocumento;
        k.block = BlockKind::Vehicle;
        k.extension = storage::kInvoicesExtension;
        k.callerKey = QStringLiteral("fatture");
        k.rateKeyPrefix = QStringLiteral("fat_art_");
        k.title = QStringLiteral(" Corvesta 2.0 - Archivio Fatture");
        k.yearTitle = QStringLiteral(" Corvesta 2.0 - Archivio fatture anno ");
        k.numberCaption = QStringLiteral("Fattura n.");
        k.totalCaption = QStringLiteral("TOTALE FATTURA:");
        k.flagCaption = QStringLiteral("Saldata");
        k.pendingLabel = QStringLiteral("Non saldate");
        k.numberMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
        k.dateMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
        k.numberingTitle = QStringLiteral("Impostazione inizio numerazione fatture");
        k.emblem = ui::Picture::Invoice;
        k.hints = {
            {QStringLiteral("cmdNuovo"),
             QStringLiteral("Predispone la schermata per l'emissione di una nuova fattura.")},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna la fattura corrente.")},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova una fattura in archivio.")},
            {QStringLiteral("cmdSospese"), QStringLiteral("Visualizza il riepilogo delle fatture non saldate.")},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la fattura corrente.")},
            {QStringLiteral("cmdAnteprima"),
             QStringLiteral("Visualizza l'anteprima di stampa della fattura corrente.")},
            {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la fattura corrente in formato PDF.")},
            {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima fattura in archivio.")},
            {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la fattura precedente in archivio.")},
            {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la fattura successiva in archivio.")},
            {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima fattura in archivio.")},
            {QStringLiteral("cmdEsporta"),
             QStringLiteral("Esporta le fatture in archivio in un file di Microsoft Excel.")},
            {QStringLiteral("cmdNumerazione"),
             QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture.")},
            {QStringLiteral("chkSaldata"), QStringLiteral("Contrassegna come fattura saldata.")},
        };
        // Depends on k.block, so it must come after the block is set.
        k.windows = outputWindows(k.block);
        DocumentKind::Output& o = k.output;
        o.printWindow = QStringLiteral("TfrmStampaFat");
        o.previewWindow = QStringLiteral("TfrmAnteprimaFat");
        o.pdfWindow = QStringLiteral("TfrmCrea_PDF_Fat");
        o.searchWindow = QStringLiteral("TfrmTrovaFatture");
        o.pendingWindow = QStringLiteral("TfrmSospese");
        o.exportWindow = QStringLiteral("TfrmExpFatture");
        o.reportName = QStringLiteral("Fattura");
        o.printedNumber = QStringLiteral("Fattura n. ");
        o.printedTotal = QStringLiteral("TOT. FATTURA");
        o.pdfFile = QStringLiteral("Fattura.pdf");
        o.printTitle = QStringLiteral("Stampa fattura");
        o.printButton = QStringLiteral("Stampa fattura");
        // Only entries 4 and 5 of the print explanation are set here; any others keep the values
        // DocumentKind gives them.
        o.printExplanation[4] = QStringLiteral("Premere il pulsante Stampa fattura");
        o.printExplanation[5] = QStringLiteral("per dare avvio alla stampa su carta");
        o.searchTitle = QStringLiteral(" Trova fatture in archivio");
        o.searchPrintTitle = QStringLiteral("Riepilogo fatture emesse");
        o.numberCriterion = QStringLiteral("FATTURA N.");
        o.linePrefix = QStringLiteral("Fatt. n. ");
        o.pendingTitle = QStringLiteral("Riepilogo fatture non saldate");
        // Unpaid invoices: the paid box was left clear.
        o.pendingValue = QStringLiteral("No");
        o.exportTitle = QStringLiteral(" Esporta archivio fatture in Microsoft Excel");
        o.spreadsheetFile = QStringLiteral("Fatture.xls");
        o.worksheet = QStringLiteral("Riepilogo annuale fatture");
        o.exportHelpTitle = QStringLiteral("Esportazione archivio fatture in Microsoft Excel.");
        o.exportHelpWhat = QStringLiteral("tutte le fatture emesse");
        // The quote import and the three summaries.
        k.commands = {
            {QStringLiteral("cmdImporta"), QStringLiteral("Da preventivo"), ui::Picture::Open,
             QStringLiteral("Importa dati da preventivo."), openQuoteImport},
            {QStringLiteral("cmdRiepMensile"), QStringLiteral("Riep. mensile"), ui::Picture::Calendar,
             QStringLiteral("Visualizza il riepilogo mensile delle fatture emesse."),
             openPeriodSummary<TfrmRiepMensile>},
            {QStringLiteral("cmdRiepTrimestrale"), QStringLiteral("Riep. trimestrale"), ui::Picture::Calendar,
             QStringLiteral("Visualizza il riepilogo trimestrale delle fatture emesse."),
             openPeriodSummary<TfrmRiepTrimestrale>},
            {QStringLiteral("cmdRiepAnnuale"), QStringLiteral("Riep. annuale"), ui::Picture::Calendar,
             QStringLiteral("Visualizza il riepilogo annuale delle fatture emesse."), openYearSummary},
        };
        return k;
    }();
    return kind;
}

// Every invoice editor is built on the one shared invoice kind.
TfrmFatture::TfrmFatture(QWidget* parent) : DocumentEditor(invoiceKind(), parent) {}

}  // namespace documents
