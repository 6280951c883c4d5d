/*
 * Builds the customer export window from one design: the customer archive as source, the shared
 * customer export columns as sheet, and a help topic whose text comes from the common export help,
 * filled with the customer wording.
 */
#include "registers/customers/ExpClienti.h"

#include "registers/customers/CustomerTables.h"

namespace registers {

namespace {

ui::ExportWindowDesign exportDesign()
{
    ui::ExportWindowDesign design;
    design.title = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    design.source = customerSource();
    design.sheet = customerExport();
    design.helpTitle = QStringLiteral("Esportazione archivio Clienti in Microsoft Excel.");
    design.helpText = ui::exportHelpText(QStringLiteral("i dati dei Clienti in archivio"));
    return design;
}

}  // namespace

TfrmExpClienti::TfrmExpClienti(QWidget* owner) : ui::ExportWindow(owner, exportDesign()) {}

}  // namespace registers
