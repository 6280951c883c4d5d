/*
 * A search window whose whole design comes from nccLists().search().
 */
#include "contracts/ncc/TrovaContrattiNCC.h"

#include "contracts/ncc/NccLists.h"

namespace contracts {

TfrmTrovaContrattiNCC::TfrmTrovaContrattiNCC(QWidget* owner) : ui::FinestraRicerca(owner, nccLists().search()) {}

}  // namespace contracts
