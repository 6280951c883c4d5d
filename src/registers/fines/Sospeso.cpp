/*
 * Opens the list of pending appeals: the fine archive filtered to records whose "Sospeso" flag is
 * set, shown with the fine line.
 */
#include "registers/fines/Sospeso.h"

#include "registers/fines/FineTables.h"
#include "storage/layouts/FineLayout.h"

namespace registers {

namespace {

ui::ListWindowDesign pendingDesign()
{
    // The flag is the value of the check box chkSospeso, found by name in the fine layout at
    // compile time.
    static constexpr int kSospeso = storage::TSchedaMulta.indexOf("Sospeso");
    ui::ListWindowDesign design;
    design.title = QStringLiteral(" Riepilogo ricorsi in sospeso");
    design.source = fineSource();
    design.list.line = &fineLine();
    design.list.reportTitle = QStringLiteral("Riepilogo ricorsi in sospeso");
    design.fills = &ImportaDatiMulta();
    // The fixed key makes a double-click reload the fine into the editor without the opener
    // setting any key.
    design.fixedKey = QStringLiteral("multe");
    design.filter = [](const storage::RecordView& record) { return record.flag(kSospeso) == true; };
    return design;
}

}  // namespace

TfrmSospeso::TfrmSospeso(QWidget* owner) : ui::ListWindow(owner, pendingDesign())
{
    // The object name is set after the base list window has been built.
    setObjectName(QStringLiteral("frmSospeso"));
}

}  // namespace registers
