#include "registers/customers/TrovaClienti.h"

#include "registers/customers/CustomerTables.h"

namespace registers {

namespace {

ui::SearchWindowSpec searchSpec()
{
    ui::SearchWindowSpec spec;
    spec.window.title = QStringLiteral(" Trova Clienti in archivio");
    spec.window.source = customerSource();
    spec.window.list.line = &customerLine();
    spec.window.list.reportTitle = QStringLiteral("Riepilogo Clienti");
    spec.window.fills = &ImportaDatiCliente();
    spec.criteria = customerCriteria();
    return spec;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner) : ui::FinestraRicerca(owner, searchSpec()) {}

}  // namespace registers
