#include "documents/ProgramWindows.h"

#include "contracts/ContractWindows.h"
#include "documents/DocumentWindows.h"
#include "registers/RegisterWindows.h"

namespace documents {

void createProgramWindows(app::Program& program)
{
    registers::createRegisterWindows(program);
    contracts::createContractWindows(program);
    createDocumentWindows(program);
}

}  // namespace documents
