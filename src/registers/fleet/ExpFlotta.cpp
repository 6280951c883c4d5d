/*
 * Describes the fleet export window. The 25 columns of vehicleExport are applied to the records of
 * the vehicle file, and the shared helper builds the help text from the phrase that names what is
 * exported.
 */
#include "registers/fleet/ExpFlotta.h"

#include "registers/fleet/FleetTables.h"

namespace registers {

namespace {

ui::ExportWindowDesign exportDesign()
{
    ui::ExportWindowDesign design;
    design.title = QStringLiteral(" Esporta archivio Flotta Automezzi in Microsoft Excel");
    design.source = vehicleSource();
    design.sheet = vehicleExport();
    design.helpTitle = QStringLiteral("Esportazione archivio Flotta Automezzi in Microsoft Excel.");
    design.helpText = ui::exportHelpText(QStringLiteral("tutte le schede del Parco Automezzi"));
    return design;
}

}  // namespace

TfrmExpFlotta::TfrmExpFlotta(QWidget* owner) : ui::ExportWindow(owner, exportDesign()) {}

}  // namespace registers
