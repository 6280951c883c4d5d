/*
 * Builds, once, the delivery-note kind that TfrmDDT hands to DocumentEditor. The kind holds the
 * record layout, the transport block, the yearly-archive extension, the caller and rate keys,
 * every caption, message and command hint, and the names and texts of the output windows. It lives
 * in a function-local static that a lambda fills on the first call, so every later call returns
 * the same object. The window openers start from the generic set for the transport block; only the
 * block-data opener is replaced, so that it opens the transport-data dialog.
 */
#include "documents/delivery_notes/DDT.h"

#include "documents/delivery_notes/DatiTrasporto.h"
#include "documents/output/OutputWindows.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/DocumentLayout.h"

namespace documents {

const DocumentKind& deliveryNoteKind()
{
    // A function-local static is initialised on first use and never rebuilt, so every
    // delivery-note editor gets the very same kind object.
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.variable = QStringLiteral("frmDDT");
        k.layout = storage::TSchedaDDT;
        // Transport rather than Vehicle makes DocumentEditor create the cmdDatiTrasporto button
        // and its hint in place of the two vehicle buttons and the vehicle hints.
        k.block = BlockKind::Transport;
        k.extension = storage::kDeliveryNotesExtension;
        // The same key feeds several places. cmdNuovo and cmdNumerazione use it for this kind's
        // numbering. The customer search and the transport dialog receive it as their caller key.
        // It must equal the key listed in ApplicaDatiTrasporto, or "Applica e chiudi" writes
        // nothing back.
        k.callerKey = QStringLiteral("ddt");
        k.rateKeyPrefix = QStringLiteral("ddt_art_");
        k.title = QStringLiteral(" Corvesta 2.0 - Archivio Documenti di Trasporto");
        k.yearTitle = QStringLiteral(" Corvesta 2.0 - Archivio Documenti di Trasporto anno ");
        k.numberCaption = QStringLiteral("DDT n.");
        k.totalCaption = QStringLiteral("TOTALE DDT:");
        // Caption of the chkSaldata check box under the item rows.
        k.flagCaption = QStringLiteral("Consegnato");
        // Caption of the cmdSospese toolbar button, which opens the pending window.
        k.pendingLabel = QStringLiteral("Da consegnare");
        k.numberMissing = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto.");
        k.dateMissing = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto.");
        k.numberingTitle = QStringLiteral("Impostazione inizio numerazione Documenti di Trasporto");
        // Picture of the section that holds the number and the date.
        k.emblem = ui::Picture::Road;
        // These are appended after the hints shared by every kind, so the two lists together give
        // each toolbar command its hint.
        k.hints = {
            {QStringLiteral("cmdNuovo"),
             QStringLiteral("Predispone la schermata per l'emissione di un nuovo Documento di Trasporto.")},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna il Documento di Trasporto corrente.")},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova un Documento di Trasporto in archivio.")},
            {QStringLiteral("cmdSospese"),
             QStringLiteral("Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.")},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa il Documento di Trasporto corrente.")},
            {QStringLiteral("cmdAnteprima"),
             QStringLiteral("Visualizza l'anteprima di stampa del Documento di Trasporto corrente.")},
            {QStringLiteral("cmdPDF"), QStringLiteral("Esporta il Documento di Trasporto corrente in formato PDF.")},
            {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza il primo Documento di Trasporto in archivio.")},
            {QStringLiteral("cmdIndietro"),
             QStringLiteral("Visualizza il Documento di Trasporto precedente in archivio.")},
            {QStringLiteral("cmdAvanti"),
             QStringLiteral("Visualizza il Documento di Trasporto successivo in archivio.")},
            {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultimo Documento di Trasporto in archivio.")},
            {QStringLiteral("cmdEsporta"),
             QStringLiteral("Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel.")},
            {QStringLiteral("cmdNumerazione"),
             QStringLiteral("Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.")},
            {QStringLiteral("chkSaldata"), QStringLiteral("Contrassegna come Documento di Trasporto consegnato.")},
        };
        // outputWindows supplies the openers for search, pending, export, print, preview, PDF and
        // block data for a transport block.
        k.windows = outputWindows(k.block);
        // Must follow the copy above, or that copy would overwrite it. blockDataClick, which is
        // wired to cmdDatiTrasporto, then opens TfrmDatiTrasporto with the editor's key and
        // pre-filled values.
        k.windows.blockData = [](DocumentEditor& editor) { openBlockDialog<TfrmDatiTrasporto>(editor); };
        DocumentKind::Output& o = k.output;
        o.printWindow = QStringLiteral("TfrmStampaDDT");
        o.previewWindow = QStringLiteral("TfrmAnteprimaDDT");
        o.pdfWindow = QStringLiteral("TfrmCrea_PDF_DDT");
        o.searchWindow = QStringLiteral("TfrmTrovaDDT");
        o.pendingWindow = QStringLiteral("TfrmSospesiDDT");
        o.exportWindow = QStringLiteral("TfrmExpDDT");
        // The document template with the transport box (carrier, destination,
        // reason, appearance, times, port) and the two signature areas.
        o.reportTemplate = QStringLiteral("documento_trasporto");
        o.reportName = QStringLiteral("Documento di Trasporto");
        o.printedNumber = QStringLiteral("Documento di Trasporto n. ");
        o.printedTotal = QStringLiteral("TOT. DDT");
        o.pdfFile = QStringLiteral("DDT.pdf");
        o.pdfNumberFill = Qt::white;
        o.printTitle = QStringLiteral("Stampa Documento di Trasporto");
        o.printHeading = QStringLiteral("Stampa DDT");
        o.searchTitle = QStringLiteral(" Trova Documenti di Trasporto in archivio");
        o.searchPrintTitle = QStringLiteral("Riepilogo Documenti di Trasporto emessi");
        o.numberCriterion = QStringLiteral("DOCUMENTO DI TRASPORTO N.");
        o.linePrefix = QStringLiteral("DDT n. ");
        o.pendingTitle = QStringLiteral("Riepilogo carichi non consegnati");
        o.pendingPrintTitle = QStringLiteral("Riepilogo DDT relativi a carichi non consegnati");
        // Goods not yet delivered: the delivered box was left clear.
        o.pendingValue = QStringLiteral("No");
        o.exportTitle = QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel");
        o.spreadsheetFile = QStringLiteral("DDT.xls");
        o.worksheet = QStringLiteral("Riepilogo DDT");
        o.exportHelpTitle = QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel.");
        o.exportHelpWhat = QStringLiteral("tutti i Documenti di Trasporto emessi");
        return k;
    }();
    return kind;
}

// The whole form is built by DocumentEditor from the kind; the class adds nothing of its own.
TfrmDDT::TfrmDDT(QWidget* parent) : DocumentEditor(deliveryNoteKind(), parent) {}

}  // namespace documents
