/*
 * Hands the program the seven register editors, each under the name that other code uses to reach
 * it.
 */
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
    // Each call registers one window type under its name. The header says the window itself is
    // built only when it is first needed.
    program.adoptLater<TfrmClienti>(QStringLiteral("frmClienti"));
    program.adoptLater<TfrmFlotta>(QStringLiteral("frmFlotta"));
    program.adoptLater<TfrmTariffario>(QStringLiteral("frmTariffario"));
    program.adoptLater<TfrmPrenotazioni>(QStringLiteral("frmPrenotazioni"));
    program.adoptLater<TfrmMulte>(QStringLiteral("frmMulte"));
    program.adoptLater<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
    program.adoptLater<TfrmMenuRiepilogo>(QStringLiteral("frmMenuRiepilogo"));
}

}  // namespace registers
