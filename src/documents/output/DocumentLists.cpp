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
    static std::map<const DocumentKind*, std::unique_ptr<const Table>> tables;
    std::unique_ptr<const Table>& table = tables[&kind];
    if (!table)
        table = std::make_unique<const Table>(make());
    return *table;
}

template <class Window>
void runWindow(DocumentEditor& editor, const QString& key = {})
{
    Window window(&editor, editor.kind());
    if (!key.isEmpty())
        ui::setChiaveChiamante(&window, key);
    ui::runModal(window);
}

ui::SearchWindowSpec searchDesign(const DocumentKind& kind)
{
    ui::SearchWindowSpec design;
    design.window.title = kind.output.searchTitle;
    design.window.source = documentSource(kind);
    design.window.list.line = &documentLine(kind);
    design.window.list.reportTitle = kind.output.searchPrintTitle;
    design.window.list.countLead = QStringLiteral("Il presente elenco contiene ");
    design.window.fills = &documentRecall(kind);
    design.criteria = documentCriteria(kind);
    return design;
}

ui::ListWindowSpec pendingDesign(const DocumentKind& kind)
{
    ui::ListWindowSpec design;
    design.title = kind.output.pendingTitle;
    design.source = documentSource(kind);
    design.list.line = &documentLine(kind);
    design.list.sorted = false;
    design.list.reportTitle =
        kind.output.pendingPrintTitle.isEmpty() ? kind.output.pendingTitle : kind.output.pendingPrintTitle;
    design.fills = &documentRecall(kind);
    design.fixedKey = kind.callerKey;
    design.filter = [flag = kind.layout.requireIndex("Saldata"),
                     value = kind.output.pendingValue](const storage::RecordView& record) {
        return record.text(flag) == value;
    };
    return design;
}

}  // namespace

ui::ListSource documentSource(const DocumentKind& kind)
{
    return {kind.layout, {}, [variable = kind.variable] {
                return core::platformTrim(ui::controlText(ui::window(variable), QStringLiteral("lblFile")));
            }};
}

const ui::RigaRiepilogo& documentLine(const DocumentKind& kind)
{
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
        return ui::FillTable(kind.layout, {{kind.callerKey, kind.variable, ui::FillKey::WholeRecord, {}}});
    });
}

DocumentSearch::DocumentSearch(QWidget* owner, const DocumentKind& kind)
    : ui::FinestraRicerca(owner, searchDesign(kind))
{
    setObjectName(kind.output.searchWindow);
}

DocumentPending::DocumentPending(QWidget* owner, const DocumentKind& kind) : ui::ListWindow(owner, pendingDesign(kind))
{
    setObjectName(kind.output.pendingWindow);
}

void openSearch(DocumentEditor& editor) { runWindow<DocumentSearch>(editor, editor.kind().callerKey); }
void openPending(DocumentEditor& editor) { runWindow<DocumentPending>(editor); }

}  // namespace documents
