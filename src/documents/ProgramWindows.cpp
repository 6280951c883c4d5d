/*
 * Puts the program's windows together. createProgramWindows registers the register, contract and
 * document windows, in that order, through each module's own creator, then hands the manual
 * programHelpTopics. That function builds the list of help titles and texts anew each time it is
 * called.
 */
#include "documents/ProgramWindows.h"

#include "app/Manual.h"
#include "contracts/ContractWindows.h"
#include "contracts/common/MenuContratti.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "documents/DocumentWindows.h"
#include "documents/editor/DocumentEditor.h"
#include "documents/invoices/RiepiloghiFatture.h"
#include "documents/invoices/Statistiche.h"
#include "registers/RegisterWindows.h"
#include "registers/bookings/Prenotazioni.h"
#include "registers/bookings/Riepilogo.h"
#include "registers/customers/Clienti.h"
#include "registers/fines/Multe.h"
#include "registers/fleet/Flotta.h"
#include "registers/maintenance/Scadenzario.h"
#include "registers/rates/Listino.h"
#include "registers/rates/Tariffario.h"
#include "ui/ExportWindow.h"

namespace documents {

std::vector<app::HelpTopic> programHelpTopics()
{
    // Fifteen title and text pairs. All but the last come from the module that owns the window;
    // the export topic is built here from a fixed title and a phrase passed to ui::exportHelpText.
    return {
        {registers::customerHelpTitle(), registers::customerHelpText()},
        {registers::fleetHelpTitle(), registers::fleetHelpText()},
        {registers::rateHelpTitle(), registers::rateHelpText()},
        {registers::priceListHelpTitle(), registers::priceListHelpText()},
        {registers::bookingHelpTitle(), registers::bookingHelpText()},
        {registers::TfrmRiepilogo::helpTitle(), registers::TfrmRiepilogo::helpText()},
        {contracts::contractMenuHelpTitle(), contracts::contractMenuHelpText()},
        {contracts::nscHelpTitle(), contracts::nscHelpText()},
        {contracts::nccHelpTitle(), contracts::nccHelpText()},
        {documentsHelpTitle(), documentsHelpText()},
        {summaryHelpTitle(), summaryHelpText()},
        {chartHelpTitle(), chartHelpText()},
        {registers::fineHelpTitle(), registers::fineHelpText()},
        {registers::scheduleHelpTitle(), registers::scheduleHelpText()},
        {QStringLiteral("Esportazione degli archivi in Microsoft Excel."),
         ui::exportHelpText(QStringLiteral("i dati dell'archivio della finestra"))},
    };
}

void createProgramWindows(app::Program& program)
{
    registers::createRegisterWindows(program);
    contracts::createContractWindows(program);
    createDocumentWindows(program);
    // The function itself is passed, not its list, so the topics are made only when something
    // calls it.
    app::setManualTopics(&programHelpTopics);
}

}  // namespace documents
