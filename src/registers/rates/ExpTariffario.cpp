/*
 * Builds the design of the rates export window from the rate source, the rate spreadsheet layout
 * and the export help text. The constructor passes it to the generic export window, with no filter
 * and no sort column.
 */
#include "registers/rates/ExpTariffario.h"

#include "registers/rates/RateTables.h"

namespace registers {

namespace {

ui::ExportWindowDesign exportDesign()
{
    ui::ExportWindowDesign design;
    design.title = QStringLiteral(" Esporta archivio Tariffario in Microsoft Excel");
    design.source = rateSource();
    design.sheet = rateExport();
    design.helpTitle = QStringLiteral("Esportazione archivio Tariffario in Microsoft Excel.");
    design.helpText = ui::exportHelpText(QStringLiteral("tutte le tariffe del Tariffario"));
    return design;
}

}  // namespace

TfrmExpTariffario::TfrmExpTariffario(QWidget* owner) : ui::ExportWindow(owner, exportDesign()) {}

}  // namespace registers
