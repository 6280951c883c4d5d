/*
 * Builds the yearly booking export window from the shared booking source and the 18-column export
 * design.
 */
#include "registers/bookings/ExpPrenotazioni.h"

#include "registers/bookings/BookingTables.h"

namespace registers {

namespace {

ui::ExportWindowDesign exportDesign()
{
    // No sort column or filter is set, unlike the summaries, so every booking is taken in file
    // order.
    ui::ExportWindowDesign design;
    design.title = QStringLiteral(" Esporta archivio Prenotazioni Veicoli");
    design.source = bookingSource();
    design.sheet = bookingExport();
    design.helpTitle = QStringLiteral("Esportazione archivio prenotazioni veicoli in Microsoft Excel.");
    design.helpText = ui::exportHelpText(QStringLiteral("tutte le prenotazioni veicoli di un anno solare"));
    return design;
}

}  // namespace

TfrmExpPrenotazioni::TfrmExpPrenotazioni(QWidget* owner) : ui::ExportWindow(owner, exportDesign()) {}

}  // namespace registers
