#include "registers/rates/ExpTariffario.h"

#include "registers/rates/RateTables.h"

namespace registers {

namespace {

ui::ExportWindowSpec exportSpec()
{
    ui::ExportWindowSpec spec;
    spec.title = QStringLiteral(" Esporta archivio Tariffario in Microsoft Excel");
    spec.source = rateSource();
    spec.sheet = rateExport();
    spec.helpTitle = QStringLiteral("Esportazione archivio Tariffario in Microsoft Excel.");
    spec.helpText = ui::exportHelpText(QStringLiteral("tutte le tariffe del Tariffario"));
    return spec;
}

}  // namespace

TfrmExpTariffario::TfrmExpTariffario(QWidget* owner) : ui::ExportWindow(owner, exportSpec()) {}

}  // namespace registers
