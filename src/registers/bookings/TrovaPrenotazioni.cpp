/*
 * Builds the booking search window by filling a SearchWindowDesign with the booking source, list
 * line, report title, recall table and criteria, and hands it to the FinestraRicerca constructor.
 */
#include "registers/bookings/TrovaPrenotazioni.h"

#include "registers/bookings/BookingTables.h"

namespace registers {

namespace {

ui::SearchWindowDesign searchDesign()
{
    ui::SearchWindowDesign design;
    design.window.title = QStringLiteral(" Trova Prenotazioni Veicoli in archivio");
    design.window.source = bookingSource();
    design.window.list.line = &bookingLine();
    design.window.list.reportTitle = QStringLiteral("Riepilogo Prenotazione Veicoli");
    design.window.fills = &bookingRecall();
    design.criteria = bookingCriteria();
    return design;
}

}  // namespace

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget* owner) : ui::FinestraRicerca(owner, searchDesign()) {}

}  // namespace registers
