#include "registers/fleet/TrovaFlotta.h"

#include "registers/fleet/FleetTables.h"

namespace registers {

namespace {

ui::SearchWindowSpec searchSpec()
{
    ui::SearchWindowSpec spec;
    spec.window.title = QStringLiteral(" Trova automezzi in archivio");
    spec.window.source = vehicleSource();
    spec.window.list.line = &vehicleLine();
    spec.window.list.reportTitle = QStringLiteral("Riepilogo parco automezzi");
    spec.window.fills = &ImportaDatiVeicolo();
    spec.criteria = vehicleCriteria();
    return spec;
}

}  // namespace

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget* owner) : ui::FinestraRicerca(owner, searchSpec()) {}

}  // namespace registers
