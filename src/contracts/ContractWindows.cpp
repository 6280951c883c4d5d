#include "contracts/ContractWindows.h"

#include "app/Program.h"
#include "contracts/common/MenuContratti.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/nsc/ContrattiNSC.h"

namespace contracts {

void createContractWindows(app::Program& program)
{
    program.adopt(QStringLiteral("frmContrattiNSC"), new TfrmContrattiNSC);
    program.adopt(QStringLiteral("frmContrattiNCC"), new TfrmContrattiNCC);
    program.adopt(QStringLiteral("frmMenuContratti"), new TfrmMenuContratti);
}

}  // namespace contracts
