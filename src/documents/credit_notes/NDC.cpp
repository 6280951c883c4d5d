/*
 * Describes the credit note as a document kind. One DocumentKind is built on the first call of
 * creditNoteKind and kept for the rest of the run. It holds the window name, the record layout,
 * the archive extension, the key prefixes, the captions, the warnings and the button hints,
 * together with the names and texts of the print, preview, PDF, search, pending and export
 * windows. The TfrmNDC constructor passes that description and its parent to DocumentEditor and
 * does nothing more.
 */
#include "documents/credit_notes/NDC.h"

#include "documents/output/OutputWindows.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/DocumentLayout.h"

namespace documents {

const DocumentKind& creditNoteKind()
{
    // A static local filled by an immediately called lambda. The language makes the first call
    // initialise it once, even across threads, and every later call returns the same object, so a
    // reference to it can be handed out.
    static const DocumentKind kind = [] {
        DocumentKind k;
        // The same name under which DocumentWindows.cpp registers TfrmNDC.
        k.variable = QStringLiteral("frmNDC");
        k.layout = storage::TSchedaDocumento;
        k.block = BlockKind::Vehicle;
        k.extension = storage::kCreditNotesExtension;
        k.callerKey = QStringLiteral("ndc");
        k.rateKeyPrefix = QStringLiteral("ndc_art_");
        k.title = QStringLiteral(" Corvesta 2.0 - Archivio Note di Credito");
        k.yearTitle = QStringLiteral(" Corvesta 2.0 - Archivio Note di Credito anno ");
        k.numberCaption = QStringLiteral("Nota di Credito n.");
        k.totalCaption = QStringLiteral("TOTALE NDC:");
        // The check box caption and the pending label both read In sospeso, matching the
        // chkSaldata hint below.
        k.flagCaption = QStringLiteral("In sospeso");
        k.pendingLabel = QStringLiteral("In sospeso");
        k.numberMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della Nota di Credito.");
        k.dateMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della Nota di Credito.");
        k.numberingTitle = QStringLiteral("Impostazione inizio numerazione Note di Credito");
        k.emblem = ui::Picture::Euro;
        // Hints keyed by the object names of the editor's buttons and of its check box.
        k.hints = {
            {QStringLiteral("cmdNuovo"),
             QStringLiteral("Predispone la schermata per l'emissione di una nuova Nota di Credito.")},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna la Nota di Credito corrente.")},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova una Nota di Credito in archivio.")},
            {QStringLiteral("cmdSospese"), QStringLiteral("Visualizza il riepilogo delle Note di Credito in sospeso.")},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la Nota di Credito corrente.")},
            {QStringLiteral("cmdAnteprima"),
             QStringLiteral("Visualizza l'anteprima di stampa della Nota di Credito corrente.")},
            {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la Nota di Credito corrente in formato PDF.")},
            {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima Nota di Credito in archivio.")},
            {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la Nota di Credito precedente in archivio.")},
            {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la Nota di Credito successiva in archivio.")},
            {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima Nota di Credito in archivio.")},
            {QStringLiteral("cmdEsporta"),
             QStringLiteral("Esporta le Note di Credito in archivio in un file di Microsoft Excel.")},
            {QStringLiteral("cmdNumerazione"),
             QStringLiteral("Imposta il numero iniziale per la numerazione delle Note di Credito.")},
            {QStringLiteral("chkSaldata"), QStringLiteral("Contrassegna come Nota di Credito in sospeso.")},
        };
        // Comes after k.block is set because outputWindows is given that value; moved above, it
        // would receive whatever k.block held before.
        k.windows = outputWindows(k.block);
        // A reference, so the assignments below fill k.output itself rather than a copy.
        DocumentKind::Output& o = k.output;
        // These window names keep the T-prefixed class form, unlike the frmNDC variable above.
        o.printWindow = QStringLiteral("TfrmStampaNDC");
        o.previewWindow = QStringLiteral("TfrmAnteprimaNDC");
        o.pdfWindow = QStringLiteral("TfrmCrea_PDF_NDC");
        o.searchWindow = QStringLiteral("TfrmTrovaNDC");
        o.pendingWindow = QStringLiteral("TfrmSospesiNDC");
        o.exportWindow = QStringLiteral("TfrmExpNDC");
        o.reportName = QStringLiteral("Nota di Credito");
        o.printedNumber = QStringLiteral("Nota di Credito n. ");
        o.printedTotal = QStringLiteral("TOT. NDC");
        o.pdfFile = QStringLiteral("NDC.pdf");
        o.printTitle = QStringLiteral("Stampa Nota di Credito");
        o.printHeading = QStringLiteral("Stampa NDC");
        o.searchTitle = QStringLiteral(" Trova Note di Credito in archivio");
        o.searchPrintTitle = QStringLiteral("Riepilogo Note di Credito emesse");
        o.numberCriterion = QStringLiteral("NOTA DI CREDITO N.");
        o.linePrefix = QStringLiteral("NDC n. ");
        o.pendingTitle = QStringLiteral("Riepilogo Note di Credito in sospeso");
        o.pendingValue = QStringLiteral("Sì");
        o.exportTitle = QStringLiteral(" Esporta archivio Note di Credito in Microsoft Excel");
        o.spreadsheetFile = QStringLiteral("NDC.xls");
        o.worksheet = QStringLiteral("Riepilogo Note di Credito");
        o.exportHelpTitle = QStringLiteral("Esportazione archivio Note di Credito in Microsoft Excel.");
        o.exportHelpWhat = QStringLiteral("tutte le Note di Credito emesse");
        // Returned into the const static, after which nothing can change it.
        return k;
    }();
    return kind;
}

// Every TfrmNDC is given the one shared kind by reference.
TfrmNDC::TfrmNDC(QWidget* parent) : DocumentEditor(creditNoteKind(), parent) {}

}  // namespace documents
