/*
 * Registers the two contract editors and the contract menu with the program, each under the object
 * name it will be found by, leaving their construction to adoptLater.
 */
#include "contracts/ContractWindows.h"

#include "app/Program.h"
#include "contracts/common/MenuContratti.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/nsc/ContrattiNSC.h"

namespace contracts {

void createContractWindows(app::Program& program)
{
    program.adoptLater<TfrmContrattiNSC>(QStringLiteral("frmContrattiNSC"));
    program.adoptLater<TfrmContrattiNCC>(QStringLiteral("frmContrattiNCC"));
    program.adoptLater<TfrmMenuContratti>(QStringLiteral("frmMenuContratti"));
}

}  // namespace contracts
