#include "registers/fleet/Disponibili.h"

#include "registers/fleet/FleetTables.h"
#include "storage/layouts/VehicleLayout.h"
#include "ui/DirectPrinting.h"

namespace registers {

namespace {

ui::ListWindowSpec availableSpec()
{
    static constexpr int kDisponibile = storage::TSchedaAutomezzo.indexOf("Disponibile");
    ui::ListWindowSpec spec;
    spec.title = QStringLiteral(" Riepilogo veicoli disponibili");
    spec.source = vehicleSource();
    spec.list.line = &availableLine();
    spec.list.reportTitle = QStringLiteral("Riepilogo veicoli disponibili");
    spec.list.print = [](QWidget* owner, const QString& title, const QStringList& lines) {
        ui::StampaDiretta(owner, QStringLiteral("Si vuole stampare il presente elenco?"), title, lines);
    };
    spec.fills = &ImportaDatiVeicolo();
    spec.fixedKey = QStringLiteral("flotta");
    spec.filter = [](const storage::RecordView& record) { return record.flag(kDisponibile) == true; };
    return spec;
}

}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget* owner) : ui::ListWindow(owner, availableSpec()) {}

}  // namespace registers
