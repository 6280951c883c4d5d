/*
 * Builds the design of the fine-appeal search window from the fine tables (file, summary line,
 * fill table and criteria) and hands it to the generic search window, whose base class does the
 * searching.
 */
#include "registers/fines/TrovaMulte.h"

#include "registers/fines/FineTables.h"

namespace registers {

namespace {

ui::SearchWindowDesign searchDesign()
{
    ui::SearchWindowDesign design;
    design.window.title = QStringLiteral(" Trova ricorsi contro multe in archivio");
    design.window.source = fineSource();
    design.window.list.line = &fineLine();
    design.window.list.reportTitle = QStringLiteral("Riepilogo Ricorsi contro Multe");
    design.window.fills = &ImportaDatiMulta();
    design.criteria = fineCriteria();
    return design;
}

}  // namespace

// The object name is set after the base has been built from the design.
TfrmTrovaMulte::TfrmTrovaMulte(QWidget* owner) : ui::FinestraRicerca(owner, searchDesign())
{
    setObjectName(QStringLiteral("frmTrovaMulte"));
}

}  // namespace registers
