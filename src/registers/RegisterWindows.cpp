#include "registers/RegisterWindows.h"

#include "app/Program.h"
#include "registers/bookings/MenuRiepilogo.h"
#include "registers/bookings/Prenotazioni.h"
#include "registers/customers/Clienti.h"
#include "registers/fines/Multe.h"
#include "registers/fleet/Flotta.h"
#include "registers/maintenance/Scadenzario.h"
#include "registers/rates/Tariffario.h"

namespace registers {

void createRegisterWindows(app::Program& program)
{
    program.adopt(QStringLiteral("frmClienti"), new TfrmClienti);
    program.adopt(QStringLiteral("frmFlotta"), new TfrmFlotta);
    program.adopt(QStringLiteral("frmTariffario"), new TfrmTariffario);
    program.adopt(QStringLiteral("frmPrenotazioni"), new TfrmPrenotazioni);
    program.adopt(QStringLiteral("frmMulte"), new TfrmMulte);
    program.adopt(QStringLiteral("frmScadenzario"), new TfrmScadenzario);
    program.adopt(QStringLiteral("frmMenuRiepilogo"), new TfrmMenuRiepilogo);
}

}  // namespace registers
