/*
 * Configures the customer search window: the ten shared customer criteria over the customer
 * archive, customer lines as results, and ImportaDatiCliente to write the chosen customer into
 * whichever window the caller key names.
 */
#include "registers/customers/TrovaClienti.h"

#include "registers/customers/CustomerTables.h"

namespace registers {

namespace {

ui::SearchWindowDesign searchDesign()
{
    ui::SearchWindowDesign design;
    design.window.title = QStringLiteral(" Trova Clienti in archivio");
    design.window.source = customerSource();
    design.window.list.line = &customerLine();
    design.window.list.reportTitle = QStringLiteral("Riepilogo Clienti");
    design.window.fills = &ImportaDatiCliente();
    design.criteria = customerCriteria();
    return design;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner) : ui::FinestraRicerca(owner, searchDesign()) {}

}  // namespace registers
