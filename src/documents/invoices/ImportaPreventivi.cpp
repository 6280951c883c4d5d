/*
 * Builds the window that fills the invoice editor from a quote, and the fill table that window
 * applies. `quoteWrites` lists each target control with the quote field it receives.
 * `ImportaDatiPreventivo` wraps that list in a single static table entry for caller key "fatture"
 * and form "frmFatture". `importDesign` points the search at the quote kind's layout, list line,
 * report title, criteria and archive extension, and hands it that table. The constructor passes
 * the finished design to `FinestraImportazione`.
 */
#include "documents/invoices/ImportaPreventivi.h"

#include "documents/output/DocumentLists.h"
#include "documents/quotes/Preventivi.h"
#include "storage/layouts/DocumentLayout.h"

namespace documents {

namespace {

using ui::fld;

const QString kFatture = QStringLiteral("fatture");

// The controls that take the field of the same name ("txtDitta" takes "Ditta").
void addSameNames(std::vector<ui::FillWrite>& writes, const char* prefix, std::initializer_list<const char*> fields)
{
    // Each write targets the control named prefix plus field and takes the quote field of that
    // same name; writes follow the order of `fields`.
    for (const char* field : fields)
        writes.push_back({QLatin1String(prefix) + QLatin1String(field), {fld(field)}});
}

// Builds the list fresh on each call; `ImportaDatiPreventivo` calls it only while first building
// its static table.
std::vector<ui::FillWrite> quoteWrites()
{
    std::vector<ui::FillWrite> writes;
    addSameNames(writes, "txt",
                 {"Ditta", "ViaDitta", "CapDitta", "CittaDitta", "ProvDitta", "IvaDitta", "CodFiscDitta", "Libero01",
                  "Libero02"});
    addSameNames(writes, "txt",
                 {"Cliente", "ViaCliente", "CapCliente", "CittaCliente", "ProvCliente", "IvaCliente", "CodFiscCliente",
                  "Riferimenti", "Pagamento", "Banca", "Iban", "Note"});
    addSameNames(writes, "mem", {"Veicolo", "Marca", "Colore", "Immatricolazione", "Alimentazione", "Targa"});
    // The rows, column by column; then the exempt flags, whose column is the last.
    for (const storage::ItemColumn& column : storage::kItemColumns) {
        for (int row = 1; row <= storage::kDocumentRows; ++row) {
            // Fields are the column base followed by a two-digit row, from 1 to kDocumentRows; for
            // a column with base B, row 7 gives field B07 and control prefix plus B07.
            const QString field = QString::asprintf("%s%02d", column.base, row);
            writes.push_back({QLatin1String(column.prefix) + field, {ui::ValuePart::field(field)}});
        }
    }
    // The totals and VAT rate come after every row column, into controls of the same names.
    addSameNames(writes, "txt", {"TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura"});
    return writes;
}

ui::ImportWindowDesign importDesign()
{
    const DocumentKind& quotes = quoteKind();
    ui::ImportWindowDesign design;
    design.search.window.title = QStringLiteral(" Importa dati da preventivo");
    // Layout, list line, report title and criteria all come from the quote kind, so the search
    // lists quotes rather than invoices.
    design.search.window.source.layout = quotes.layout;
    design.search.window.list.line = &documentLine(quotes);
    design.search.window.list.reportTitle = quotes.output.searchPrintTitle;
    design.search.window.list.countLead = QStringLiteral("Il presente elenco contiene ");
    // Points at the function-local static table, which lives until the program ends, so the
    // pointer held by the design stays valid.
    design.search.window.fills = &ImportaDatiPreventivo();
    design.search.criteria = documentCriteria(quotes);
    design.extension = quotes.extension.toString();
    design.heading = QStringLiteral("Importa dati da archivio annuale preventivi.");
    design.note =
        QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo.");
    design.warning = QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo.");
    return design;
}

}  // namespace

const ui::FillTable& ImportaDatiPreventivo()
{
    // Built once on first call, with C++ thread-safe static initialisation; its single entry is
    // keyed by controls.
    static const ui::FillTable table(storage::TSchedaDocumento,
                                     {{kFatture, QStringLiteral("frmFatture"), ui::FillKey::Controls, quoteWrites()}});
    return table;
}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner) : ui::FinestraImportazione(owner, importDesign())
{
    setObjectName(QStringLiteral("TfrmImportaPreventivi"));
}

}  // namespace documents
