/*
 * Defines the fill table that copies a chosen booking into a contract editor, and the import
 * dialog built on the booking search. The table is keyed by caller key, and both contract editors
 * get the same fifteen writes. The dialog design points at the booking line, the booking criteria
 * and this table, so the dialog reaches the fill through its search window's fills.
 */
#include "contracts/common/ImpPrenotazioni.h"

#include "registers/bookings/BookingTables.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/BookingLayout.h"

namespace contracts {

namespace {

using ui::fld;

// Each entry names a target control and the pieces joined into its text. For example, Marca "Fiat"
// and Modello "Panda" give txtMarca "Fiat Panda". Entries are written in this order.
std::vector<ui::FillWrite> bookingWrites()
{
    return {
        {QStringLiteral("txtDataInizio"), {fld("DataRit")}},
        {QStringLiteral("txtOraInizio"), {fld("OraRit")}},
        {QStringLiteral("txtDataFine"), {fld("DataRic")}},
        {QStringLiteral("txtOraFine"), {fld("OraRic")}},
        {QStringLiteral("txtVeicolo"), {fld("Veicolo")}},
        {QStringLiteral("txtMarca"), {fld("Marca"), " ", fld("Modello")}},
        {QStringLiteral("txtColore"), {fld("Colore")}},
        {QStringLiteral("txtAlimentazione"), {fld("Alimentazione")}},
        {QStringLiteral("txtTarga"), {fld("Targa")}},
        {QStringLiteral("txtPosti"), {fld("Posti")}},
        {QStringLiteral("txtCliente"), {fld("Cliente")}},
        {QStringLiteral("txtCodFisc"), {fld("CodFisc")}},
        {QStringLiteral("txtRecapito"), {fld("Recapito")}},
        {QStringLiteral("txtSedeRit"), {fld("SedeRit")}},
        {QStringLiteral("txtSedeRic"), {fld("SedeRic")}},
    };
}

ui::ImportWindowDesign importDesign()
{
    ui::ImportWindowDesign design;
    design.search.window.title = QStringLiteral(" Importa dati da archivio annuale prenotazioni");
    design.search.window.source.layout = storage::TSchedaPrenotazione;
    // The design stores the addresses of bookingLine()'s result and of the fill table, so both
    // must outlive the dialog. The table is a function-local static.
    design.search.window.list.line = &registers::bookingLine();
    design.search.window.list.reportTitle = QStringLiteral("Riepilogo Prenotazione Veicoli");
    design.search.window.fills = &ImportaDatiPrenotazione();
    design.search.criteria = registers::bookingCriteria();
    // The archive file the operator opens is named by the typed year followed by this extension.
    design.extension = storage::kBookingsExtension.toString();
    design.heading = QStringLiteral("Importa dati da archivio annuale prenotazioni.");
    design.note =
        QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da una prenotazione.");
    design.warning = QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione.");
    return design;
}

}  // namespace

const ui::FillTable& ImportaDatiPrenotazione()
{
    // Built once, on the first call. Each entry calls bookingWrites() and gets its own equal list,
    // so the two editors' fills can't diverge.
    static const ui::FillTable table(storage::TSchedaPrenotazione,
                                     {
                                         {"contrattinsc", "frmContrattiNSC", ui::FillKey::Controls, bookingWrites()},
                                         {"contrattincc", "frmContrattiNCC", ui::FillKey::Controls, bookingWrites()},
                                     });
    return table;
}

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget* owner) : ui::FinestraImportazione(owner, importDesign()) {}

}  // namespace contracts
