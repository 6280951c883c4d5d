/*
 * Defines the static tables the booking register reads. These are the source that reopens the file
 * named by the editor's lblFile, the search line, criteria and recall, the two spreadsheet designs
 * and the printed booking sheet. Each getter that returns a reference keeps its table in a
 * function-local static built on the first call, so callers can hold that reference for the
 * program's life.
 */
#include "registers/bookings/BookingTables.h"

#include "core/Text.h"
#include "storage/layouts/BookingLayout.h"
#include "ui/Windows.h"

namespace registers {

using ui::ctl;
using ui::fld;

namespace {

// The departure or return: day, month, year "  -  Ora: " hours:minutes.
std::vector<ui::SheetPart> when(const char* suffix)
{
    // For suffix "Rit" this reads txtGiornoRit, txtMeseRit, lblAnnoRit, txtOreRit and
    // txtMinutiRit. It gives day, month and year separated by blanks, then the time after "  -
    // Ora: ".
    const QString s = QLatin1String(suffix);
    return {ctl(QStringLiteral("txtGiorno") + s), " ",          ctl(QStringLiteral("txtMese") + s), " ",
            ctl(QStringLiteral("lblAnno") + s),   "  -  Ora: ", ctl(QStringLiteral("txtOre") + s),  ":",
            ctl(QStringLiteral("txtMinuti") + s)};
}

std::vector<ui::ExportColumn> exportColumns()
{
    // The 18 columns that both designs share. Each gives a caption and a number, the field to
    // write, then a second caption and number. The two numbers differ only for Colore,
    // Alimentazione, Posti, Codice fiscale, Recapito and Tel. cellulare.
    return {
        {"Data partenza", 150, {fld("DataRit")}, "Data partenza", 150},
        {"Ora partenza", 150, {fld("OraRit")}, "Ora partenza", 150},
        {"Sede partenza", 250, {fld("SedeRit")}, "Sede partenza", 250},
        {"Tipo veicolo", 250, {fld("Veicolo")}, "Tipo veicolo", 250},
        {"Marca", 250, {fld("Marca")}, "Marca", 250},
        {"Modello", 250, {fld("Modello")}, "Modello", 250},
        {"Colore", 200, {fld("Colore")}, "Colore", 250},
        {"Alimentazione", 200, {fld("Alimentazione")}, "Alimentazione", 250},
        {"Targa", 200, {fld("Targa")}, "Targa", 200},
        {"Posti", 150, {fld("Posti")}, "Posti", 200},
        {"Cliente", 250, {fld("Cliente")}, "Cliente", 250},
        {"Codice fiscale", 180, {fld("CodFisc")}, "Codice fiscale", 200},
        {"Recapito preferenziale", 250, {fld("Recapito")}, "Recapito preferenziale", 200},
        {"Tel. cellulare", 150, {fld("TelCel")}, "Tel. cellulare", 200},
        {"E-mail", 250, {fld("Email")}, "E-mail", 250},
        {"Data rientro", 150, {fld("DataRic")}, "Data rientro", 150},
        {"Ora rientro", 150, {fld("OraRic")}, "Ora rientro", 150},
        {"Sede rientro", 250, {fld("SedeRic")}, "Sede rientro", 250},
    };
}

}  // namespace

ui::ListSource bookingSourceOf(const QString& variable)
{
    // The file name is read inside the lambda, not when the source is made. Each opening therefore
    // follows whatever that window's lblFile shows at the time. variable is copied into the
    // closure.
    return {storage::TSchedaPrenotazione, {}, [variable] {
                return core::platformTrim(ui::controlText(ui::window(variable), QStringLiteral("lblFile")));
            }};
}

ui::ListSource bookingSource() { return bookingSourceOf(QStringLiteral("frmPrenotazioni")); }

const ui::RigaRiepilogo& bookingLine()
{
    // Every segment except the return date carries a third number.
    static const ui::RigaRiepilogo line(storage::TSchedaPrenotazione, {
                                                                          {"", {fld("Marca"), " ", fld("Modello")}, 26},
                                                                          {"  Targa: ", {fld("Targa")}, 12},
                                                                          {"  ", {fld("Cliente")}, 25},
                                                                          {"  Tel. ", {fld("Recapito")}, 15},
                                                                          {"  Da: ", {fld("DataRit")}, 10},
                                                                          {"  Ore: ", {fld("OraRit")}, 5},
                                                                          {"  A: ", {fld("DataRic")}},
                                                                          {"  Ore: ", {fld("OraRic")}, 5},
                                                                      });
    return line;
}

const std::vector<ui::Criterion>& bookingCriteria()
{
    // The order here is the screen and Return order, so inserting an entry shifts both.
    static const std::vector<ui::Criterion> criteria{
        {"txtDataRit", "Data partenza (gg/mm/aaaa):", "DataRit"},
        {"txtDataRic", "Data rientro (gg/mm/aaaa):", "DataRic"},
        {"txtVeicolo", "Tipo veicolo:", "Veicolo"},
        {"txtMarca", "Marca:", "Marca"},
        {"txtModello", "Modello:", "Modello"},
        {"txtTarga", "Targa:", "Targa"},
        {"txtCliente", "Cognome e nome Cliente:", "Cliente"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtSedeRit", "Sede partenza:", "SedeRit"},
        {"txtSedeRic", "Sede rientro:", "SedeRic"},
    };
    return criteria;
}

const ui::FillTable& bookingRecall()
{
    // A single row: key "prenotazioni" targets frmPrenotazioni with the whole record and nothing
    // else.
    static const ui::FillTable table(storage::TSchedaPrenotazione,
                                     {{"prenotazioni", "frmPrenotazioni", ui::FillKey::WholeRecord, {}}});
    return table;
}

const ui::SpreadsheetDesign& bookingExport()
{
    static const ui::SpreadsheetDesign design{"Prenotazioni_Veicoli.xls", "Prenotazioni Veicoli", exportColumns()};
    return design;
}

const ui::SpreadsheetDesign& bookingSummaryExport()
{
    // Starts from the same 18 columns and appends Codice Univoco last, so it sits at index 18
    // where kCodiceUnivoco expects it. Any column added before it means that constant must change.
    static const ui::SpreadsheetDesign design = [] {
        ui::SpreadsheetDesign d{"Prenotazioni_Veicoli.xls", "Prenotazioni Veicoli", exportColumns()};
        // mid takes two characters from the fourth character of DataRit. For "05/03/2024" with
        // GiornoRit "05", OreRit "09" and MinutiRit "30", the code is "03050930". Text order
        // equals time order only while every part keeps two digits.
        d.columns.push_back({"Codice Univoco",
                             150,
                             {ui::mid("DataRit", 4, 2), fld("GiornoRit"), fld("OreRit"), fld("MinutiRit")},
                             "Codice Univoco",
                             150});
        return d;
    }();
    return design;
}

const ui::RecordSheet& bookingSheet()
{
    // Fifteen label and content pairs. Departure and return come from when(), and the vehicle row
    // adds the seat count after the type.
    static const ui::RecordSheet sheet{
        QStringLiteral("SCHEDA PRENOTAZIONE VEICOLO"),
        {
            {QStringLiteral("Data partenza:"), when("Rit")},
            {QStringLiteral("Sede partenza:"), {ctl(QStringLiteral("txtSedeRit"))}},
            {QStringLiteral("Tipo veicolo:"),
             {ctl(QStringLiteral("txtVeicolo")), "  -  Posti: ", ctl(QStringLiteral("txtPosti"))}},
            {QStringLiteral("Marca:"), {ctl(QStringLiteral("txtMarca"))}},
            {QStringLiteral("Modello:"), {ctl(QStringLiteral("txtModello"))}},
            {QStringLiteral("Colore:"), {ctl(QStringLiteral("txtColore"))}},
            {QStringLiteral("Alimentazione:"), {ctl(QStringLiteral("txtAlimentazione"))}},
            {QStringLiteral("Targa:"), {ctl(QStringLiteral("txtTarga"))}},
            {QStringLiteral("Cognome e nome Cliente:"), {ctl(QStringLiteral("txtCliente"))}},
            {QStringLiteral("Codice fiscale:"), {ctl(QStringLiteral("txtCodFisc"))}},
            {QStringLiteral("Recapito preferenziale:"), {ctl(QStringLiteral("txtRecapito"))}},
            {QStringLiteral("Tel. cellulare:"), {ctl(QStringLiteral("txtTelCel"))}},
            {QStringLiteral("E-mail:"), {ctl(QStringLiteral("txtEmail"))}},
            {QStringLiteral("Data rientro:"), when("Ric")},
            {QStringLiteral("Sede rientro:"), {ctl(QStringLiteral("txtSedeRic"))}},
        },
        QString(),
        QStringLiteral("prenotazione")};
    return sheet;
}

}  // namespace registers
