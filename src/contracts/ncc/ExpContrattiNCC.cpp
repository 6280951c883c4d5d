/*
 * Export window that takes its exporter from the lists design of this kind.
 */
#include "contracts/ncc/ExpContrattiNCC.h"

#include "contracts/ncc/NccLists.h"

namespace contracts {

TfrmExpContrattiNCC::TfrmExpContrattiNCC(QWidget* owner) : ui::ExportWindow(owner, nccLists().exporter()) {}

}  // namespace contracts
