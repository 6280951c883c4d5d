#include "registers/customers/Ricontatta.h"

#include "registers/customers/CustomerTables.h"
#include "storage/layouts/CustomerLayout.h"

namespace registers {

namespace {

ui::ListWindowSpec callBackSpec()
{
    static constexpr int kRicontatta = storage::TSchedaCliente.indexOf("Ricontatta");
    ui::ListWindowSpec spec;
    spec.title = QStringLiteral(" Riepilogo Clienti da ricontattare");
    spec.source = customerSource();
    spec.list.line = &callBackLine();
    spec.list.reportTitle = QStringLiteral("Riepilogo Clienti da ricontattare");
    spec.fills = &ImportaDatiCliente();
    spec.fixedKey = QStringLiteral("clienti");
    spec.filter = [](const storage::RecordView& record) { return record.flag(kRicontatta) == true; };
    return spec;
}

}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* owner) : ui::ListWindow(owner, callBackSpec()) {}

}  // namespace registers
