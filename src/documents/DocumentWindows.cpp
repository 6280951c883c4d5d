/*
 * Registers seven document windows with the program, each under a string name paired with its
 * editor class: quotes and invoices with their menus, the statistics, the delivery notes and the
 * credit notes.
 */
#include "documents/DocumentWindows.h"

#include "app/Program.h"
#include "documents/credit_notes/NDC.h"
#include "documents/delivery_notes/DDT.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/MenuFatture.h"
#include "documents/invoices/Statistiche.h"
#include "documents/quotes/MenuPreventivi.h"
#include "documents/quotes/Preventivi.h"

namespace documents {

void createDocumentWindows(app::Program& program)
{
    // Each name is the class name without its leading T; frmNDC is also the variable set in
    // creditNoteKind().
    program.adoptLater<TfrmPreventivi>(QStringLiteral("frmPreventivi"));
    program.adoptLater<TfrmMenuPreventivi>(QStringLiteral("frmMenuPreventivi"));
    program.adoptLater<TfrmFatture>(QStringLiteral("frmFatture"));
    program.adoptLater<TfrmMenuFatture>(QStringLiteral("frmMenuFatture"));
    program.adoptLater<TfrmStatistiche>(QStringLiteral("frmStatistiche"));
    program.adoptLater<TfrmDDT>(QStringLiteral("frmDDT"));
    program.adoptLater<TfrmNDC>(QStringLiteral("frmNDC"));
}

}  // namespace documents
