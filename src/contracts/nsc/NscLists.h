#pragma once
// The list windows of the contracts without driver: titles, the ten criteria of
// the search and the 25 columns of "Contratti_NSC.xls".
#include "contracts/common/ContractLists.h"

namespace contracts {

const ContractLists& nscLists();

}  // namespace contracts
