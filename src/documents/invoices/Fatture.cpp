#include "documents/invoices/Fatture.h"

#include "documents/output/DatiVeicolo.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/DocumentLayout.h"

namespace documents {

const DocumentKind& invoiceKind()
{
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
        k.dateMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
        k.numberingTitle = QStringLiteral("Impostazione inizio numerazione fatture");
        k.emblem = ui::Picture::Invoice;
        k.hints = {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Predispone la schermata per l'emissione di una nuova fattura.")},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna la fattura corrente.")},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova una fattura in archivio.")},
            {QStringLiteral("cmdSospese"), QStringLiteral("Visualizza il riepilogo delle fatture non saldate.")},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la fattura corrente.")},
            {QStringLiteral("cmdAnteprima"), QStringLiteral("Visualizza l'anteprima di stampa della fattura corrente.")},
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
        k.windows.blockData = openVehicleData;
        // Print computes the row amounts and totals first: an invoice is printed as it adds up.
        k.calculateBeforePrint = true;
        // The quote import and the three summaries; each opens its window once
        // that window is added here.
        k.commands = {
            {QStringLiteral("cmdImporta"), QStringLiteral("Da preventivo"), ui::Picture::Open,
             QStringLiteral("Importa dati da preventivo."), {}},
            {QStringLiteral("cmdRiepMensile"), QStringLiteral("Riep. mensile"), ui::Picture::Calendar,
             QStringLiteral("Visualizza il riepilogo mensile delle fatture emesse."), {}},
            {QStringLiteral("cmdRiepTrimestrale"), QStringLiteral("Riep. trimestrale"), ui::Picture::Calendar,
             QStringLiteral("Visualizza il riepilogo trimestrale delle fatture emesse."), {}},
            {QStringLiteral("cmdRiepAnnuale"), QStringLiteral("Riep. annuale"), ui::Picture::Calendar,
             QStringLiteral("Visualizza il riepilogo annuale delle fatture emesse."), {}},
        };
        return k;
    }();
    return kind;
}

TfrmFatture::TfrmFatture(QWidget* parent) : DocumentEditor(invoiceKind(), parent) {}

}  // namespace documents
