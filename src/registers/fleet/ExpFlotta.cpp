#include "registers/fleet/ExpFlotta.h"

#include "registers/fleet/FleetTables.h"

namespace registers {

namespace {

ui::ExportWindowSpec exportSpec()
{
    ui::ExportWindowSpec spec;
    spec.title = QStringLiteral(" Esporta archivio Flotta Automezzi in Microsoft Excel");
    spec.source = vehicleSource();
    spec.sheet = vehicleExport();
    spec.helpTitle = QStringLiteral("Esportazione archivio Flotta Automezzi in Microsoft Excel.");
    spec.helpText = ui::exportHelpText(QStringLiteral("tutte le schede del Parco Automezzi"));
    return spec;
}

}  // namespace

TfrmExpFlotta::TfrmExpFlotta(QWidget* owner) : ui::ExportWindow(owner, exportSpec()) {}

}  // namespace registers
