/*
 * A list window whose whole design comes from nscLists().unpaid().
 */
#include "contracts/nsc/DaSaldare.h"

#include "contracts/nsc/NscLists.h"

namespace contracts {

TfrmDaSaldare::TfrmDaSaldare(QWidget* owner) : ui::ListWindow(owner, nscLists().unpaid()) {}

}  // namespace contracts
