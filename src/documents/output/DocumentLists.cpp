/*
 * Builds, for a document kind, the designs of the search, pending-list and export windows, and the
 * shared parts they use: the archive source, the summary line, the criteria, the reload table and
 * the spreadsheet. The line, the reload table and the spreadsheet are made once per kind and
 * cached in perKind, because the designs keep pointers to them. The source, the criteria and the
 * three window designs are rebuilt on every call. Each open command builds its window on the stack
 * from the editor and its kind, then runs it modally.
 */
#include "documents/output/DocumentLists.h"

#include "core/Text.h"
#include "documents/editor/DocumentEditor.h"

#include <map>
#include <memory>

namespace documents {

namespace {

using ui::fld;

// One table per kind, made when first asked for and kept: the windows point at it.
template <class Table, class Make>
const Table& perKind(const DocumentKind& kind, Make make)
{
    // Keyed by the kind's address, so the same DocumentKind object must be passed each time; a
    // copy of a kind would get tables of its own. Nothing here ever erases an entry, so a returned
    // reference stays valid.
    static std::map<const DocumentKind*, std::unique_ptr<const Table>> tables;
    // operator[] inserts an empty pointer for a kind not seen before. The test below fills it, so
    // make runs only on that first call.
    std::unique_ptr<const Table>& table = tables[&kind];
    if (!table)
        table = std::make_unique<const Table>(make());
    return *table;
}

template <class Window>
void runWindow(DocumentEditor& editor, const QString& key = {})
{
    // The window is a local, so it is destroyed as soon as runModal returns.
    Window window(&editor, editor.kind());
    // An empty key leaves the caller key unset; the pending list and the export pass none.
    if (!key.isEmpty())
        ui::setChiaveChiamante(&window, key);
    ui::runModal(window);
}

ui::SearchWindowDesign searchDesign(const DocumentKind& kind)
{
    ui::SearchWindowDesign design;
    design.window.title = kind.output.searchTitle;
    design.window.source = documentSource(kind);
    design.window.list.line = &documentLine(kind);
    design.window.list.reportTitle = kind.output.searchPrintTitle;
    design.window.list.countLead = QStringLiteral("Il presente elenco contiene ");
    design.window.fills = &documentRecall(kind);
    design.criteria = documentCriteria(kind);
    design.captionPrefix = QStringLiteral("lblCampo");
    return design;
}

ui::ListWindowDesign pendingDesign(const DocumentKind& kind)
{
    ui::ListWindowDesign design;
    design.title = kind.output.pendingTitle;
    design.source = documentSource(kind);
    design.list.line = &documentLine(kind);
    design.list.sorted = false;
    // When the kind has no print title of its own, the printed list is headed by the window title.
    design.list.reportTitle =
        kind.output.pendingPrintTitle.isEmpty() ? kind.output.pendingTitle : kind.output.pendingPrintTitle;
    design.fills = &documentRecall(kind);
    // The pending list carries the caller key in its design, because openPending sets none on the
    // window.
    design.fixedKey = kind.callerKey;
    // The "Saldata" column index is looked up once, when the design is built, and captured
    // together with the pending value. A record is then kept only when its text in that column
    // equals the value exactly.
    design.filter = [flag = kind.layout.requireIndex("Saldata"), value = kind.output.pendingValue](
                        const storage::RecordView& record) { return record.text(flag) == value; };
    return design;
}

ui::ExportWindowDesign exportDesign(const DocumentKind& kind)
{
    ui::ExportWindowDesign design;
    design.title = kind.output.exportTitle;
    design.source = documentSource(kind);
    design.sheet = documentExport(kind);
    design.helpTitle = kind.output.exportHelpTitle;
    // The kind's own words are joined to a fixed phrase about the open archive's calendar year
    // before exportHelpText builds the help.
    design.helpText =
        ui::exportHelpText(kind.output.exportHelpWhat + QStringLiteral(" nell'anno solare dell'archivio aperto"));
    return design;
}

// The editor's caption without the colon at its end ("TOTALE PREVENTIVO:").
QString withoutColon(const QString& caption) { return caption.endsWith(u':') ? caption.chopped(1) : caption; }

}  // namespace

ui::ListSource documentSource(const DocumentKind& kind)
{
    // The lambda captures only the kind's variable name. Each call looks that window up again and
    // reads its lblFile at that moment, so the path follows whatever archive the editor has open
    // then.
    return {kind.layout, {}, [variable = kind.variable] {
                return core::platformTrim(ui::controlText(ui::window(variable), QStringLiteral("lblFile")));
            }};
}

const ui::RigaRiepilogo& documentLine(const DocumentKind& kind)
{
    // The kind is captured by reference; the lambda only ever runs inside this call, within
    // perKind.
    return perKind<ui::RigaRiepilogo>(kind, [&kind] {
        return ui::RigaRiepilogo(kind.layout, {
                                                  {kind.output.linePrefix, {fld("NumFatt"), " del ", fld("Data")}, 25},
                                                  {"  ", {fld("Cliente")}, 35},
                                                  {"  P.I. ", {fld("IvaCliente")}, 11},
                                                  {"  Rif. ", {fld("Riferimenti")}, 35},
                                                  {QStringLiteral("  Tot. € "), {fld("TotFattura")}},
                                              });
    });
}

std::vector<ui::Criterion> documentCriteria(const DocumentKind& kind)
{
    // Each entry is the control name, its caption and the record field it searches. Only the
    // number's caption comes from the kind.
    return {
        {"txtNumFatt", kind.output.numberCriterion, "NumFatt"},
        {"txtData", "Data emissione (GG/MM/AAAA):", "Data"},
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:", "Cliente"},
        {"txtViaCliente", "Via e numero civico:", "ViaCliente"},
        {"txtCittaCliente", "Città:", "CittaCliente"},
        {"txtPagamento", "Pagamento:", "Pagamento"},
        {"txtIvaCliente", "Partita IVA:", "IvaCliente"},
        {"txtCodFiscCliente", "Codice fiscale:", "CodFiscCliente"},
        {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
        {"txtNote", "Note:", "Note"},
    };
}

const ui::FillTable& documentRecall(const DocumentKind& kind)
{
    return perKind<ui::FillTable>(kind, [&kind] {
        // A single entry: the whole record goes back into the window named by the kind's variable,
        // under the kind's caller key.
        return ui::FillTable(kind.layout, {{kind.callerKey, kind.variable, ui::FillKey::WholeRecord, {}}});
    });
}

const ui::SpreadsheetDesign& documentExport(const DocumentKind& kind)
{
    return perKind<ui::SpreadsheetDesign>(kind, [&kind] {
        using ui::CellAlign;
        // column lets the grid and the file differ in header and width; same uses one header and
        // one width for both. Only two columns differ. The client name has a shorter file header,
        // and the CAP is 100 wide on the grid but 70 in the file.
        const auto column = [](const QString& grid, int gridWidth, const char* field, const QString& file,
                               int fileWidth, CellAlign align = CellAlign::Left) {
            return ui::ExportColumn{grid, gridWidth, {fld(field)}, file, fileWidth, align};
        };
        const auto same = [&column](const QString& header, int width, const char* field,
                                    CellAlign align = CellAlign::Left) {
            return column(header, width, field, header, width, align);
        };
        // For example, "TOTALE PREVENTIVO:" becomes the header "TOTALE PREVENTIVO".
        const QString total = withoutColon(kind.totalCaption);
        // Positions matter. The loop below makes columns editable from index 19, "Totale imposta",
        // to the end, so inserting a column earlier in the list changes which ones can be edited.
        std::vector<ui::ExportColumn> columns{
            same(kind.numberCaption, 160, "NumFatt"),
            same(QStringLiteral("Data emissione"), 120, "Data"),
            same(QStringLiteral("Ditta emittente"), 250, "Ditta"),
            same(QStringLiteral("Città"), 250, "CittaDitta"),
            same(QStringLiteral("Partita IVA"), 150, "IvaDitta"),
            same(QStringLiteral("Codice fiscale"), 150, "CodFiscDitta"),
            column(QStringLiteral("Cognome e nome o ragione sociale Cliente"), 250, "Cliente",
                   QStringLiteral("Cognome e nome Cliente"), 250),
            same(QStringLiteral("Via e numero civico"), 250, "ViaCliente"),
            column(QStringLiteral("CAP"), 100, "CapCliente", QStringLiteral("CAP"), 70),
            same(QStringLiteral("Città"), 250, "CittaCliente"),
            same(QStringLiteral("Prov."), 50, "ProvCliente"),
            same(QStringLiteral("Partita IVA Cliente"), 150, "IvaCliente"),
            same(QStringLiteral("Codice fiscale Cliente"), 150, "CodFiscCliente"),
            same(QStringLiteral("Riferimenti"), 250, "Riferimenti"),
            same(QStringLiteral("Pagamento"), 250, "Pagamento"),
            same(QStringLiteral("Banca d'appoggio"), 250, "Banca"),
            same(QStringLiteral("IBAN"), 250, "Iban"),
            same(QStringLiteral("Totale imponibile"), 150, "TotImponibile", CellAlign::Right),
            same(QStringLiteral("% IVA"), 100, "PercIva", CellAlign::Right),
            same(QStringLiteral("Totale imposta"), 150, "TotImposta", CellAlign::Right),
            same(QStringLiteral("Totale IVA inclusa"), 150, "TotIva", CellAlign::Right),
            same(QStringLiteral("Totale esente"), 150, "TotEsente", CellAlign::Right),
            same(total, 150, "TotFattura", CellAlign::Right),
            same(QStringLiteral("Note"), 350, "Note"),
            same(kind.flagCaption, 100, "Saldata"),
        };
        // The grid's columns 20 to 25 (from the tax) can be changed before exporting.
        for (std::size_t c = 19; c < columns.size(); ++c)
            columns[c].editable = true;
        return ui::SpreadsheetDesign{kind.output.spreadsheetFile, kind.output.worksheet, columns};
    });
}

DocumentSearch::DocumentSearch(QWidget* owner, const DocumentKind& kind)
    : ui::FinestraRicerca(owner, searchDesign(kind))
{
    // The base window is built from the design first; only then does the kind give it its object
    // name.
    setObjectName(kind.output.searchWindow);
}

DocumentPending::DocumentPending(QWidget* owner, const DocumentKind& kind) : ui::ListWindow(owner, pendingDesign(kind))
{
    setObjectName(kind.output.pendingWindow);
}

DocumentExport::DocumentExport(QWidget* owner, const DocumentKind& kind) : ui::ExportWindow(owner, exportDesign(kind))
{
    setObjectName(kind.output.exportWindow);
}

// Only the search has the caller key set on the window itself.
void openSearch(DocumentEditor& editor) { runWindow<DocumentSearch>(editor, editor.kind().callerKey); }
void openPending(DocumentEditor& editor) { runWindow<DocumentPending>(editor); }
void openExport(DocumentEditor& editor) { runWindow<DocumentExport>(editor); }

}  // namespace documents
