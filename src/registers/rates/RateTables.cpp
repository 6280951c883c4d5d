/*
 * Supplies the rate register's shared tables: the rate file source, the summary lines of the rate
 * search and of the price-list view, the search criteria, the fill table and the export design.
 * Each accessor except rateSource builds its table on first call in a function-local static and
 * returns a reference, so every caller shares one instance for the program's life. The fill table
 * is generated rather than written out. Three fixed keys come first, then one key per document in
 * kDocuments and per row from 1 to kRows, each made by numbered and rowWrites. Changing either
 * array therefore changes the key count that RateTables.h states.
 */
#include "registers/rates/RateTables.h"

#include "storage/layouts/RateLayout.h"

namespace registers {

using ui::fld;

namespace {

// Appends the row as at least two zero-padded digits: numbered("txtCodice", 7) gives "txtCodice07"
// and numbered("pre_art_", 30) gives "pre_art_30". Control and key names only match the "01".."30"
// scheme while rows stay below 100.
QString numbered(const char* base, int row) { return QString::asprintf("%s%02d", base, row); }

// The item rows of the four commercial documents: key prefix and editor.
constexpr std::pair<const char*, const char*> kDocuments[] = {
    {"pre_art_", "frmPreventivi"},
    {"fat_art_", "frmFatture"},
    {"ddt_art_", "frmDDT"},
    {"ndc_art_", "frmNDC"},
};
// With the four documents and the three fixed keys, the fill table holds 3 + 4 × 30 = 123 keys,
// the number given in RateTables.h.
constexpr int kRows = 30;

// The totals a document shows under its rows.
const char* const kDocumentTotals[] = {
    "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura",
};

// Pairs each control of the contract editors with the rate field written into it. It is called
// once for "contrattinsc" and once for "contrattincc", so both contract windows receive the same
// six fields.
std::vector<ui::FillWrite> contractWrites()
{
    return {
        {QStringLiteral("txtTariffa"), {fld("Tariffa")}},
        {QStringLiteral("txtConteggio"), {fld("Conteggio")}},
        {QStringLiteral("txtEccedenza"), {fld("Eccedenza")}},
        {QStringLiteral("txtImporto"), {fld("Importo")}},
        {QStringLiteral("txtCauzione"), {fld("Cauzione")}},
        {QStringLiteral("txtAssicurazioni"), {fld("Assicurazioni")}},
    };
}

// The first three controls carry the row's number and take the rate's code, invoice description
// and unit amount. For example, row 5 writes "txtCodice05", "txtDesc05" and "txtPrezzo05". An
// empty part list marks a control that is emptied rather than filled.
std::vector<ui::FillWrite> rowWrites(int row)
{
    std::vector<ui::FillWrite> writes = {
        {numbered("txtCodice", row), {fld("Codice")}},
        {numbered("txtDesc", row), {fld("Descrizione")}},
        {numbered("txtPrezzo", row), {fld("Importo")}},
        // Emptied on purpose, and the five totals below: no amount of an earlier price stays on screen.
        {numbered("txtImporto", row), {}},
    };
    // The totals carry no row number, so every row key of a document lists the same five controls,
    // and filling any one row clears them all.
    for (const char* total : kDocumentTotals)
        writes.push_back({QString::fromLatin1(total), {}});
    return writes;
}

}  // namespace

// Built afresh on each call, unlike the other accessors; the third member is left empty.
ui::ListSource rateSource() { return {storage::TSchedaTariffa, QString::fromLatin1(storage::kRateFileName), {}}; }

// Each part is a leading label, the rate field shown and, on every part but the last, a width; the
// amount closes the line without a width.
const ui::RigaRiepilogo& rateLine()
{
    static const ui::RigaRiepilogo line(storage::TSchedaTariffa, {
                                                                     {"", {fld("Codice")}, 20},
                                                                     {"  Tariffa ", {fld("Tariffa")}, 14},
                                                                     {"  ", {fld("Descrizione")}, 35},
                                                                     {"  ", {fld("Veicolo")}, 25},
                                                                     {"  Cl. ", {fld("Classe")}, 12},
                                                                     {"  Posti: ", {fld("Posti")}, 5},
                                                                     {"  € ", {fld("Importo")}},
                                                                 });
    return line;
}

// Same scheme as rateLine, but it leads with the list description at width 55 and ends with the
// list price, so the view shows what the price list says, not what goes on invoices.
const ui::RigaRiepilogo& priceListLine()
{
    static const ui::RigaRiepilogo line(storage::TSchedaTariffa, {
                                                                     {"", {fld("DescList")}, 55},
                                                                     {"  Tariffa ", {fld("Tariffa")}, 14},
                                                                     {"  ", {fld("Veicolo")}, 20},
                                                                     {"  Cl. ", {fld("Classe")}, 12},
                                                                     {"  Posti: ", {fld("Posti")}, 4},
                                                                     {"  Prezzo: € ", {fld("PrezzoList")}},
                                                                 });
    return line;
}

// Each entry is a control name, its label and the rate field searched. Only ten fields are
// covered: the amounts, the excess rule, seats, pick-up, return and the payment fields have no
// criterion.
const std::vector<ui::Criterion>& rateCriteria()
{
    static const std::vector<ui::Criterion> criteria{
        {"txtTariffa", "Tariffa:", "Tariffa"},
        {"txtDescrizione", "Descrizione in fattura:", "Descrizione"},
        {"txtCodice", "Codice:", "Codice"},
        {"txtConteggio", "Criterio conteggio:", "Conteggio"},
        {"txtVeicolo", "Tipo veicolo:", "Veicolo"},
        {"txtClasse", "Classe:", "Classe"},
        {"txtAlimentazione", "Alimentazione:", "Alimentazione"},
        {"txtPatente", "Patente:", "Patente"},
        {"txtListino", "Listino appartenenza:", "Listino"},
        {"txtNote", "Note:", "Note"},
    };
    return criteria;
}

const ui::FillTable& ImportaDatiTariffa()
{
    // The lambda runs once, on the first call; its result initialises the static.
    static const ui::FillTable table = [] {
        // Only "tariffario" uses WholeRecord with no writes of its own. The contract keys name
        // their controls explicitly through contractWrites.
        std::vector<ui::FillKey> keys{
            {"tariffario", "frmTariffario", ui::FillKey::WholeRecord, {}},
            {"contrattinsc", "frmContrattiNSC", ui::FillKey::Controls, contractWrites()},
            {"contrattincc", "frmContrattiNCC", ui::FillKey::Controls, contractWrites()},
        };
        // Keys are appended document by document in kDocuments order, rows ascending within each,
        // after the three fixed keys.
        for (const auto& [prefix, window] : kDocuments) {
            for (int row = 1; row <= kRows; ++row)
                keys.push_back(
                    {numbered(prefix, row), QString::fromLatin1(window), ui::FillKey::Controls, rowWrites(row)});
        }
        return ui::FillTable(storage::TSchedaTariffa, keys);
    }();
    return table;
}

const ui::SpreadsheetDesign& rateExport()
{
    // The columns list the same 25 fields in the same order as the editor's Return chain in
    // Tariffario.cpp, from Tariffa to Requisiti.
    static const ui::SpreadsheetDesign design{
        "Tariffario.xls",
        "Tariffario Noleggi",
        {
            {"Tariffa", 200, {fld("Tariffa")}, "Tariffa", 250},
            {"Descrizione in fattura", 250, {fld("Descrizione")}, "Descrizione in fattura", 300},
            {"Codice", 200, {fld("Codice")}, "Codice", 200},
            {"Importo unitario", 200, {fld("Importo")}, "Importo unitario", 200},
            {"Criterio conteggio", 250, {fld("Conteggio")}, "Criterio conteggio", 300},
            {"Criterio calcolo eccedenza", 250, {fld("Eccedenza")}, "Criterio calcolo eccedenza", 300},
            {"Tipo veicolo", 200, {fld("Veicolo")}, "Tipo veicolo", 250},
            {"Classe", 200, {fld("Classe")}, "Classe", 250},
            {"Alimentazione", 200, {fld("Alimentazione")}, "Alimentazione", 250},
            {"Posti", 80, {fld("Posti")}, "Posti", 150},
            {"Modalità di ritiro", 250, {fld("Ritiro")}, "Modalità di ritiro", 300},
            {"Modalità di riconsegna", 250, {fld("Riconsegna")}, "Modalità di riconsegna", 300},
            {"Listino di appartenenza", 200, {fld("Listino")}, "Listino di appartenenza", 250},
            {"Prezzo in listino", 150, {fld("PrezzoList")}, "Prezzo in listino", 200},
            {"Descrizione in listino", 250, {fld("DescList")}, "Descrizione in listino", 300},
            {"Modalità di pagamento", 250, {fld("Pagamento")}, "Modalità di pagamento", 250},
            {"Banca d'appoggio", 200, {fld("Banca")}, "Banca d'appoggio", 250},
            {"Cauzione", 200, {fld("Cauzione")}, "Cauzione", 250},
            {"IBAN", 200, {fld("Iban")}, "IBAN", 250},
            {"Intestatario C/C", 200, {fld("Intestatario")}, "Intestatario C/C", 250},
            {"Note", 300, {fld("Note")}, "Note", 300},
            {"Patente", 120, {fld("Patente")}, "Patente", 200},
            {"Documenti richiesti", 300, {fld("Documenti")}, "Documenti richiesti", 300},
            {"Assicurazioni", 300, {fld("Assicurazioni")}, "Assicurazioni", 300},
            {"Altri requisiti", 300, {fld("Requisiti")}, "Altri requisiti", 300},
        }};
    return design;
}

}  // namespace registers
