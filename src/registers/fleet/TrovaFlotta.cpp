/*
 * Assembles the vehicle search design (title, vehicle source, list line, report title, the
 * ImportaDatiVeicolo fill and the criteria) and passes it to the search window base each time a
 * TfrmTrovaFlotta is constructed.
 */
#include "registers/fleet/TrovaFlotta.h"

#include "registers/fleet/FleetTables.h"

namespace registers {

namespace {

ui::SearchWindowDesign searchDesign()
{
    ui::SearchWindowDesign design;
    design.window.title = QStringLiteral(" Trova automezzi in archivio");
    design.window.source = vehicleSource();
    design.window.list.line = &vehicleLine();
    design.window.list.reportTitle = QStringLiteral("Riepilogo parco automezzi");
    design.window.fills = &ImportaDatiVeicolo();
    design.criteria = vehicleCriteria();
    return design;
}

}  // namespace

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget* owner) : ui::FinestraRicerca(owner, searchDesign()) {}

}  // namespace registers
