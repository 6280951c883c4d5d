/*
 * Unpaid-contracts window, taking its list from the shared design of the kind.
 */
#include "contracts/ncc/DaSaldareNCC.h"

#include "contracts/ncc/NccLists.h"

namespace contracts {

TfrmDaSaldareNCC::TfrmDaSaldareNCC(QWidget* owner) : ui::ListWindow(owner, nccLists().unpaid()) {}

}  // namespace contracts
