/*
 * Holds the vehicle tables that the generic list, search, fill and export windows read. Each table
 * names fields of the TSchedaAutomezzo layout through fld, and the helpers same, into and
 * makeAndModel compose the values written into controls of other windows. vehicleSource returns a
 * fresh value on every call. The other tables are function-local statics, built on first call and
 * handed out by reference, so every caller shares one instance for the life of the program.
 */
#include "registers/fleet/FleetTables.h"

#include "storage/layouts/VehicleLayout.h"

namespace registers {

using ui::fld;

namespace {

// A write of the field into the control of the same name ("Targa" -> "txtTarga").
ui::FillWrite same(const char* field) { return {QStringLiteral("txt") + QLatin1String(field), {fld(field)}}; }

// Writes a composed value into a named control. It is used where the control name differs from the
// field or where the value joins several fields.
ui::FillWrite into(const char* control, ui::ValueParts value) { return {QLatin1String(control), std::move(value)}; }

// Make and model are joined by one space: "Fiat" and "Panda" give "Fiat Panda". The same parts
// serve the summary lines, the fill writes, the export column and, through the controls, the
// record sheet.
ui::ValueParts makeAndModel() { return {fld("Marca"), " ", fld("Modello")}; }

// The vehicle block of the commercial documents (hidden labels).
std::vector<ui::FillWrite> documentWrites()
{
    // Each value goes into a mem control named after it. Make and model go together into memMarca.
    return {into("memVeicolo", {fld("Veicolo")}),
            into("memMarca", makeAndModel()),
            into("memColore", {fld("Colore")}),
            into("memAlimentazione", {fld("Alimentazione")}),
            into("memImmatricolazione", {fld("Immatricolazione")}),
            into("memTarga", {fld("Targa")})};
}

// The vehicle block of the two contract editors. It writes into the visible txt controls, puts
// make and model together in txtMarca, and adds fitted equipment and seats, which the commercial
// documents leave out.
std::vector<ui::FillWrite> contractWrites()
{
    return {same("Veicolo"),  into("txtMarca", makeAndModel()),
            same("Colore"),   same("Alimentazione"),
            same("Impianti"), same("Targa"),
            same("Posti")};
}

}  // namespace

// The layout and the file name come from the storage layer, so the list windows read the same file
// the fleet editor saves. The third member is left empty.
ui::ListSource vehicleSource()
{
    return {storage::TSchedaAutomezzo, QString::fromLatin1(storage::kVehicleFileName), {}};
}

const ui::RigaRiepilogo& vehicleLine()
{
    // The summary line of the vehicle search is built on first call and kept. Each part pairs a
    // leading label with a value. Every part except the last, the note, also carries a number.
    static const ui::RigaRiepilogo line(storage::TSchedaAutomezzo, {
                                                                       {"", makeAndModel(), 30},
                                                                       {"  Targa: ", {fld("Targa")}, 12},
                                                                       {"  ", {fld("Conducente")}, 25},
                                                                       {"  Tel. ", {fld("Recapito")}, 15},
                                                                       {"  ", {fld("Note")}},
                                                                   });
    return line;
}

const ui::RigaRiepilogo& availableLine()
{
    // Built the same way as vehicleLine, with seats in place of owner and contact. TfrmDisponibili
    // shows it only for records that pass its availability filter.
    static const ui::RigaRiepilogo line(storage::TSchedaAutomezzo, {
                                                                       {"", makeAndModel(), 28},
                                                                       {"  Targa: ", {fld("Targa")}, 12},
                                                                       {"  Posti: ", {fld("Posti")}, 10},
                                                                       {"  Note: ", {fld("Note")}},
                                                                   });
    return line;
}

const std::vector<ui::Criterion>& vehicleCriteria()
{
    // Each entry gives a control name, its on-screen caption and the layout field it searches.
    // "Proprietario:" searches the Conducente field.
    static const std::vector<ui::Criterion> criteria{
        {"txtVeicolo", "Tipo veicolo:", "Veicolo"},
        {"txtAlimentazione", "Alimentazione:", "Alimentazione"},
        {"txtMarca", "Marca:", "Marca"},
        {"txtModello", "Modello:", "Modello"},
        {"txtTarga", "Targa:", "Targa"},
        {"txtTelaio", "Telaio:", "Telaio"},
        {"txtConducente", "Proprietario:", "Conducente"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtIncidenti", "Incidenti subiti:", "Incidenti"},
        {"txtNote", "Note:", "Note"},
    };
    return criteria;
}

const ui::FillTable& ImportaDatiVeicolo()
{
    // Each row gives a caller key, the object name of the target window, the delivery mode and the
    // writes. "flotta" alone uses WholeRecord, with no writes. Every other key lists control
    // writes into its window. The window names must match the object names the editors set on
    // themselves, such as "frmFlotta" in TfrmFlotta's constructor.
    static const ui::FillTable table(
        storage::TSchedaAutomezzo,
        {
            {"flotta", "frmFlotta", ui::FillKey::WholeRecord, {}},
            {"scadenzario",
             "frmScadenzario",
             ui::FillKey::Controls,
             {same("Veicolo"), same("Marca"), same("Modello"), same("Colore"), same("Alimentazione"), same("Targa"),
              same("Conducente"), same("CodFisc"), same("Recapito")}},
            {"prenotazioni",
             "frmPrenotazioni",
             ui::FillKey::Controls,
             {same("Veicolo"), same("Marca"), same("Modello"), same("Colore"), same("Alimentazione"), same("Targa"),
              same("Posti")}},
            {"preventivi", "frmPreventivi", ui::FillKey::Controls, documentWrites()},
            {"ndc", "frmNDC", ui::FillKey::Controls, documentWrites()},
            {"fatture", "frmFatture", ui::FillKey::Controls, documentWrites()},
            {"contrattinsc", "frmContrattiNSC", ui::FillKey::Controls, contractWrites()},
            {"contrattincc", "frmContrattiNCC", ui::FillKey::Controls, contractWrites()},
        });
    return table;
}

const ui::SpreadsheetDesign& vehicleExport()
{
    // The file name and the sheet name come first, then the 25 columns. Each column gives a header
    // and a number, the value parts, then a second header and number. Peso, Litro and Assi are not
    // exported. Acquisto joins two fields, so a price of 15000 shows after "  Prezzo: ". The
    // heading about the circulation documents reads the Officina field.
    static const ui::SpreadsheetDesign design{
        "Flotta_Automezzi.xls",
        "Flotta Automezzi",
        {
            {"Tipo veicolo", 250, {fld("Veicolo")}, "Tipo veicolo", 250},
            {"Marca e modello", 250, makeAndModel(), "Marca e modello", 250},
            {"Colore", 250, {fld("Colore")}, "Colore", 250},
            {"Alimentazione", 250, {fld("Alimentazione")}, "Alimentazione", 250},
            {"Targa", 250, {fld("Targa")}, "Targa", 250},
            {"Impianti e accessori", 300, {fld("Impianti")}, "Impianti e accessori", 300},
            {"Telaio", 250, {fld("Telaio")}, "Telaio", 250},
            {"Data immatricolazione", 200, {fld("Immatricolazione")}, "Data immatricolazione", 200},
            {"Cilindrata", 200, {fld("Cilindrata")}, "Cilindrata", 200},
            {"Cavalli fiscali", 200, {fld("Cavalli")}, "Cavalli fiscali", 200},
            {"Acquisto", 250, {"Data: ", fld("DataAcq"), "  Prezzo: ", fld("PrezzoAcq")}, "Acquisto", 250},
            {"Apparato Telepass", 250, {fld("Telepass")}, "Apparato Telepass", 250},
            {"Numero posti", 150, {fld("Posti")}, "Numero posti", 150},
            {"Tessera Viacard", 250, {fld("Viacard")}, "Tessera Viacard", 250},
            {"Destinazione ed uso", 250, {fld("Uso")}, "Destinazione ed uso", 250},
            {"Pneumatici", 250, {fld("Pneumatici")}, "Pneumatici", 250},
            {"Compatibilità ambientale", 200, {fld("Ambientale")}, "Compatibilità ambientale", 200},
            {"Libretto circolazione e Certificato proprietà",
             250,
             {fld("Officina")},
             "Libretto circolazione e Certificato proprietà",
             300},
            {"Compagnia assicurazione", 250, {fld("Compagnia")}, "Compagnia assicurazione", 250},
            {"Incidenti subiti", 300, {fld("Incidenti")}, "Incidenti subiti", 300},
            {"Stato veicolo", 250, {fld("Stato")}, "Stato veicolo", 250},
            {"Proprietario o responsabile", 250, {fld("Conducente")}, "Proprietario o responsabile", 250},
            {"Codice fiscale", 200, {fld("CodFisc")}, "Codice fiscale", 200},
            {"Recapito preferenziale", 250, {fld("Recapito")}, "Recapito preferenziale", 250},
            {"Note", 350, {fld("Note")}, "Note", 350},
        }};
    return design;
}

const QStringList& vehicleTypes()
{
    // The list is kept in alphabetical order. The fleet editor offers it in its txtVeicolo combo.
    static const QStringList items = {
        QStringLiteral("Autobus"),   QStringLiteral("Autocarro"),    QStringLiteral("Autovettura"),
        QStringLiteral("Camper"),    QStringLiteral("Ciclomotore"),  QStringLiteral("Furgoncino"),
        QStringLiteral("Furgone"),   QStringLiteral("Imbarcazione"), QStringLiteral("Mezzo agricolo"),
        QStringLiteral("Motocarro"), QStringLiteral("Motociclo"),    QStringLiteral("Motoscafo"),
        QStringLiteral("Natante"),   QStringLiteral("Rimorchio"),    QStringLiteral("Roulotte"),
        QStringLiteral("Scooter"),   QStringLiteral("Trattore"),     QStringLiteral("Veicolo edile"),
        QStringLiteral("Yacht"),
    };
    return items;
}

}  // namespace registers
