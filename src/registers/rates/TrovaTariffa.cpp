/*
 * Builds the rate search window. Its design ties the rate file, the rate search line, the summary
 * title, the fill table and the ten criteria from RateTables into ui::FinestraRicerca.
 */
#include "registers/rates/TrovaTariffa.h"

#include "registers/rates/RateTables.h"

namespace registers {

namespace {

ui::SearchWindowDesign searchDesign()
{
    ui::SearchWindowDesign design;
    design.window.title = QStringLiteral(" Trova tariffe in archivio");
    design.window.source = rateSource();
    design.window.list.line = &rateLine();
    design.window.list.reportTitle = QStringLiteral("Riepilogo Tariffario");
    design.window.fills = &ImportaDatiTariffa();
    design.criteria = rateCriteria();
    return design;
}

}  // namespace

TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget* owner) : ui::FinestraRicerca(owner, searchDesign()) {}

}  // namespace registers
