/*
 * Holds the fine register's shared tables, each built once in a function-local static on first
 * call and handed out by reference. The fine search, the pending list, the fine editor's reload
 * and the export all read the same source, line, criteria and columns. The contract import reuses
 * withNumberedHighlights to give its own criteria the same highlight frames.
 */
#include "registers/fines/FineTables.h"

#include "storage/layouts/FineLayout.h"

namespace registers {

using ui::fld;

// The third member is left empty; the layout and the fixed fine file name are all the source
// needs.
ui::ListSource fineSource() { return {storage::TSchedaMulta, QString::fromLatin1(storage::kFineFileName), {}}; }

const ui::RigaRiepilogo& fineLine()
{
    // Each segment is a prefix, the value parts and a width; the outcome segment takes no width,
    // so it comes last and holds the rest of the line.
    static const ui::RigaRiepilogo line(storage::TSchedaMulta,
                                        {
                                            {"", {fld("Infrazione")}, 35},
                                            {"  Art. ", {fld("Articolo")}, 15},
                                            {"  Cl. ", {fld("Cliente")}, 25},
                                            {"  Verb. n. ", {fld("NumVerb"), " del ", fld("DataVerb")}, 25},
                                            {"  Esito: ", {fld("Esito")}},
                                        });
    return line;
}

std::vector<ui::Criterion> withNumberedHighlights(std::vector<ui::Criterion> criteria)
{
    // The frame number given to each criterion by its position, e.g. index 2 (the third criterion)
    // is named "effCampo09".
    constexpr int kFrames[] = {1, 2, 9, 10, 5, 6, 7, 8, 3, 4};
    // The loop also stops at the table's end, so in builds without assertions any criteria past
    // the tenth keep their own highlight.
    Q_ASSERT(criteria.size() <= std::size(kFrames));
    for (std::size_t i = 0; i < criteria.size() && i < std::size(kFrames); ++i)
        criteria[i].highlight = QString::asprintf("effCampo%02d", kFrames[i]);
    return criteria;
}

const std::vector<ui::Criterion>& fineCriteria()
{
    // The vector is built once and each criterion then gets its highlight frame by position in
    // this order.
    static const std::vector<ui::Criterion> criteria = withNumberedHighlights({
        {"txtNumVerb", "Verbale n.", "NumVerb"},
        {"txtDataVerb", "Data verbale:", "DataVerb"},
        {"txtEnteVerb", "Ente emittente:", "EnteVerb"},
        {"txtAgente", "Agente accertatore:", "Agente"},
        {"txtCliente", "Cliente responsabile:", "Cliente"},
        {"txtCodFisc", "Codice fiscale Cliente:", "CodFisc"},
        {"txtTarga", "Targa veicolo:", "Targa"},
        {"txtInfrazione", "Infrazione:", "Infrazione"},
        {"txtArticolo", "Articolo violato:", "Articolo"},
        {"txtEsito", "Esito ricorso:", "Esito"},
    });
    return criteria;
}

const ui::FillTable& ImportaDatiMulta()
{
    // The only caller key is "multe": a chosen fine is written into frmMulte as a whole record,
    // with no per-control list.
    static const ui::FillTable table(storage::TSchedaMulta, {{"multe", "frmMulte", ui::FillKey::WholeRecord, {}}});
    return table;
}

const ui::SpreadsheetDesign& fineExport()
{
    // Grid and file share the column's title and width.
    const auto column = [](const char* title, int width, ui::ValueParts value) {
        return ui::ExportColumn{QString::fromUtf8(title), width, std::move(value), QString::fromUtf8(title), width};
    };
    // File name, worksheet name, then the columns in sheet order; the two rental columns join date
    // and time into one cell, e.g. "Data: ", the date, " - Ora: ", the time.
    static const ui::SpreadsheetDesign design{
        "Multe.xls",
        "Ricorsi Multe",
        {
            column("Verbale n.", 200, {fld("NumVerb")}),
            column("Data verbale", 200, {fld("DataVerb")}),
            column("Ente emittente", 250, {fld("EnteVerb")}),
            column("Città", 250, {fld("CittaVerb")}),
            column("Agente accertatore", 250, {fld("Agente")}),
            column("Data notifica", 200, {fld("DataNot")}),
            column("Importo sanzione", 200, {fld("Importo")}),
            column("Proprietario veicolo", 250, {fld("Proprietario")}),
            column("Cliente responsabile", 250, {fld("Cliente")}),
            column("Codice fiscale", 200, {fld("CodFisc")}),
            column("Telefono", 200, {fld("Recapito")}),
            column("Contratto n.", 200, {fld("NumContratto")}),
            column("Data contratto", 200, {fld("DataContratto")}),
            column("Inizio noleggio", 250, {"Data: ", fld("DataInizio"), " - Ora: ", fld("OraInizio")}),
            column("Fine noleggio", 250, {"Data: ", fld("DataFine"), " - Ora: ", fld("OraFine")}),
            column("Tipo veicolo", 250, {fld("Veicolo")}),
            column("Marca", 250, {fld("Marca")}),
            column("Modello", 250, {fld("Modello")}),
            column("Targa", 200, {fld("Targa")}),
            column("Infrazione", 250, {fld("Infrazione")}),
            column("Articolo violato", 200, {fld("Articolo")}),
            column("Data infrazione", 200, {fld("DataInf")}),
            column("Ora infrazione", 200, {fld("OraInf")}),
            column("Esito ricorso", 250, {fld("Esito")}),
            column("Data ricorso", 200, {fld("Data")}),
        }};
    return design;
}

}  // namespace registers
