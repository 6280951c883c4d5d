#include "registers/rates/TrovaTariffa.h"

#include "registers/rates/RateTables.h"

namespace registers {

namespace {

ui::SearchWindowSpec searchSpec()
{
    ui::SearchWindowSpec spec;
    spec.window.title = QStringLiteral(" Trova tariffe in archivio");
    spec.window.source = rateSource();
    spec.window.list.line = &rateLine();
    spec.window.list.reportTitle = QStringLiteral("Riepilogo Tariffario");
    spec.window.fills = &ImportaDatiTariffa();
    spec.criteria = rateCriteria();
    return spec;
}

}  // namespace

TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget* owner) : ui::FinestraRicerca(owner, searchSpec()) {}

}  // namespace registers
