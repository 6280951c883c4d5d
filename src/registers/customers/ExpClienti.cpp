#include "registers/customers/ExpClienti.h"

#include "registers/customers/CustomerTables.h"

namespace registers {

namespace {

ui::ExportWindowSpec exportSpec()
{
    ui::ExportWindowSpec spec;
    spec.title = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    spec.source = customerSource();
    spec.sheet = customerExport();
    spec.helpTitle = QStringLiteral("Esportazione archivio Clienti in Microsoft Excel.");
    spec.helpText = ui::exportHelpText(QStringLiteral("i dati dei Clienti in archivio"));
    return spec;
}

}  // namespace

TfrmExpClienti::TfrmExpClienti(QWidget* owner) : ui::ExportWindow(owner, exportSpec()) {}

}  // namespace registers
