/*
 * Configures the available-vehicles list. The generic list window reads the vehicle file and keeps
 * only the records that pass the filter. It shows each record through availableLine and prints
 * through StampaDiretta, which asks its confirmation question first.
 */
#include "registers/fleet/Disponibili.h"

#include "registers/fleet/FleetTables.h"
#include "storage/layouts/VehicleLayout.h"
#include "ui/DirectPrinting.h"

namespace registers {

namespace {

ui::ListWindowDesign availableDesign()
{
    // The field position is resolved once, at compile time, so the filter does no name lookup for
    // each record.
    static constexpr int kDisponibile = storage::TSchedaAutomezzo.indexOf("Disponibile");
    ui::ListWindowDesign design;
    design.title = QStringLiteral(" Riepilogo veicoli disponibili");
    design.source = vehicleSource();
    design.list.line = &availableLine();
    design.list.reportTitle = QStringLiteral("Riepilogo veicoli disponibili");
    design.list.print = [](QWidget* owner, const QString& title, const QStringList& lines) {
        ui::StampaDiretta(owner, QStringLiteral("Si vuole stampare il presente elenco?"), title, lines);
    };
    design.fills = &ImportaDatiVeicolo();
    // With this fixed key, a chosen vehicle goes to the "flotta" row of the fill table.
    design.fixedKey = QStringLiteral("flotta");
    // A record is listed only when its availability flag reads true.
    design.filter = [](const storage::RecordView& record) { return record.flag(kDisponibile) == true; };
    return design;
}

}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget* owner) : ui::ListWindow(owner, availableDesign()) {}

}  // namespace registers
