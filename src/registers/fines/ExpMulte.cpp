/*
 * Builds the export window for the fine archive: the fine source and the 25-column fine export as
 * sheet, with a help topic from the shared export help text filled with the fine wording.
 */
#include "registers/fines/ExpMulte.h"

#include "registers/fines/FineTables.h"

namespace registers {

namespace {

ui::ExportWindowDesign exportDesign()
{
    ui::ExportWindowDesign design;
    design.title = QStringLiteral(" Esporta archivio Ricorsi Multe in Microsoft Excel");
    design.source = fineSource();
    design.sheet = fineExport();
    design.helpTitle = QStringLiteral("Esportazione archivio Ricorsi Multe in Microsoft Excel.");
    design.helpText = ui::exportHelpText(QStringLiteral("i dati dei ricorsi contro multe in archivio"));
    return design;
}

}  // namespace

TfrmExpMulte::TfrmExpMulte(QWidget* owner) : ui::ExportWindow(owner, exportDesign())
{
    // The object name is set after the base window has been built from the design.
    setObjectName(QStringLiteral("frmExpMulte"));
}

}  // namespace registers
