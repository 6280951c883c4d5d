#pragma once
// The list windows of the contracts with driver: titles, the ten criteria of
// the search and the 25 columns of "Contratti_NCC.xls".
#include "contracts/common/ContractLists.h"

namespace contracts {

const ContractLists& nccLists();

}  // namespace contracts
