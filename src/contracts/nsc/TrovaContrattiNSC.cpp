/*
 * Builds the NSC contract search window from the search setup that nscLists() provides.
 */
#include "contracts/nsc/TrovaContrattiNSC.h"

#include "contracts/nsc/NscLists.h"

namespace contracts {

TfrmTrovaContrattiNSC::TfrmTrovaContrattiNSC(QWidget* owner) : ui::FinestraRicerca(owner, nscLists().search()) {}

}  // namespace contracts
