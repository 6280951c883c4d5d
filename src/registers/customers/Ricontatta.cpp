/*
 * Opens the call-back list as a list window over the customer archive, showing only records whose
 * "Ricontatta" flag is set.
 */
#include "registers/customers/Ricontatta.h"

#include "registers/customers/CustomerTables.h"
#include "storage/layouts/CustomerLayout.h"

namespace registers {

namespace {

ui::ListWindowDesign callBackDesign()
{
    // The flag's position is looked up in the customer layout by name at compile time, so the
    // filter reads it by index for each record.
    static constexpr int kRicontatta = storage::TSchedaCliente.indexOf("Ricontatta");
    ui::ListWindowDesign design;
    design.title = QStringLiteral(" Riepilogo Clienti da ricontattare");
    design.source = customerSource();
    design.list.line = &callBackLine();
    design.list.reportTitle = QStringLiteral("Riepilogo Clienti da ricontattare");
    design.fills = &ImportaDatiCliente();
    // A fixed key means a double-click fills the customer editor even though the opener set no
    // caller key.
    design.fixedKey = QStringLiteral("clienti");
    design.filter = [](const storage::RecordView& record) { return record.flag(kRicontatta) == true; };
    return design;
}

}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* owner) : ui::ListWindow(owner, callBackDesign()) {}

}  // namespace registers
