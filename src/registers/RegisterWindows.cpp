#include "registers/RegisterWindows.h"

#include "app/Program.h"
#include "registers/customers/Clienti.h"

namespace registers {

void createRegisterWindows(app::Program& program)
{
    program.adopt(QStringLiteral("frmClienti"), new TfrmClienti);
}

}  // namespace registers
