/*
 * Describes the quote kind as a single DocumentKind table and binds the quote editor to it. The
 * table gives the storage layout, the vehicle block, the file extension, the caller key and the
 * rate key prefix. It also gives the captions, the missing-field warnings, the command hints, and
 * the names and texts of the print, preview, PDF, search, pending and export windows.
 * DocumentEditor and the output windows take every quote-specific value from this table, so a
 * quote differs from the other kinds only in these values.
 */
#include "documents/quotes/Preventivi.h"

#include "documents/output/OutputWindows.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/DocumentLayout.h"

namespace documents {

const DocumentKind& quoteKind()
{
    // The immediately invoked lambda runs once, on the first call. Function-local static
    // initialisation is thread-safe, and every caller gets the same object.
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.variable = QStringLiteral("frmPreventivi");
        k.layout = storage::TSchedaDocumento;
        k.block = BlockKind::Vehicle;
        k.extension = storage::kQuotesExtension;
        k.callerKey = QStringLiteral("preventivi");
        k.rateKeyPrefix = QStringLiteral("pre_art_");
        k.title = QStringLiteral(" Corvesta 2.0 - Archivio Preventivi");
        k.yearTitle = QStringLiteral(" Corvesta 2.0 - Archivio preventivi anno ");
        k.numberCaption = QStringLiteral("Preventivo n.");
        k.totalCaption = QStringLiteral("TOTALE PREVENTIVO:");
        k.flagCaption = QStringLiteral("In sospeso");
        k.pendingLabel = QStringLiteral("In sospeso");
        k.numberMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
        k.dateMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
        k.numberingTitle = QStringLiteral("Impostazione inizio numerazione preventivi");
        // Hint texts for the editor's controls, each keyed by the control's object name.
        k.hints = {
            {QStringLiteral("cmdNuovo"),
             QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo.")},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna il preventivo corrente.")},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova un preventivo in archivio.")},
            {QStringLiteral("cmdSospese"), QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso.")},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa il preventivo corrente.")},
            {QStringLiteral("cmdAnteprima"),
             QStringLiteral("Visualizza l'anteprima di stampa del preventivo corrente.")},
            {QStringLiteral("cmdPDF"), QStringLiteral("Esporta il preventivo corrente in formato PDF.")},
            {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza il primo preventivo in archivio.")},
            {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza il preventivo precedente in archivio.")},
            {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza il preventivo successivo in archivio.")},
            {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultimo preventivo in archivio.")},
            {QStringLiteral("cmdEsporta"),
             QStringLiteral("Esporta i preventivi in archivio in un file di Microsoft Excel.")},
            {QStringLiteral("cmdNumerazione"),
             QStringLiteral("Imposta il numero iniziale per la numerazione dei preventivi.")},
            {QStringLiteral("chkSaldata"), QStringLiteral("Contrassegna come preventivo in sospeso.")},
        };
        // This needs k.block to be set above it, because the output windows are chosen by block
        // kind. The quote-specific names and texts of those windows follow.
        k.windows = outputWindows(k.block);
        DocumentKind::Output& o = k.output;
        o.printWindow = QStringLiteral("TfrmStampaPrev");
        o.previewWindow = QStringLiteral("TfrmAnteprimaPrev");
        o.pdfWindow = QStringLiteral("TfrmCrea_PDF_Prev");
        o.searchWindow = QStringLiteral("TfrmTrovaPreventivi");
        o.pendingWindow = QStringLiteral("TfrmSospesi");
        o.exportWindow = QStringLiteral("TfrmExpPreventivi");
        // Texts of the printed quote: the report to fill, the number caption and the total
        // caption.
        o.reportName = QStringLiteral("Preventivo");
        o.printedNumber = QStringLiteral("Preventivo n. ");
        o.printedTotal = QStringLiteral("TOT. PREVENTIVO");
        o.pdfFile = QStringLiteral("Preventivo.pdf");
        o.printTitle = QStringLiteral("Stampa preventivo");
        o.searchTitle = QStringLiteral(" Trova preventivi in archivio");
        o.searchPrintTitle = QStringLiteral("Riepilogo preventivi emessi");
        // Texts of the search window's printed summary: the heading of the number column and the
        // prefix of each line.
        o.numberCriterion = QStringLiteral("PREVENTIVO N.");
        o.linePrefix = QStringLiteral("Prev. n. ");
        o.pendingTitle = QStringLiteral("Riepilogo preventivi in sospeso");
        o.pendingValue = QStringLiteral("Sì");
        o.exportTitle = QStringLiteral(" Esporta archivio preventivi in Microsoft Excel");
        o.spreadsheetFile = QStringLiteral("Preventivi.xls");
        o.worksheet = QStringLiteral("Riepilogo annuale preventivi");
        o.exportHelpTitle = QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.");
        o.exportHelpWhat = QStringLiteral("tutti i preventivi emessi");
        return k;
    }();
    return kind;
}

// The kind is passed as a reference to the static above, so it outlives every editor built on it.
TfrmPreventivi::TfrmPreventivi(QWidget* parent) : DocumentEditor(quoteKind(), parent) {}

}  // namespace documents
