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
    program.adopt(QStringLiteral("frmPreventivi"), new TfrmPreventivi);
    program.adopt(QStringLiteral("frmMenuPreventivi"), new TfrmMenuPreventivi);
    program.adopt(QStringLiteral("frmFatture"), new TfrmFatture);
    program.adopt(QStringLiteral("frmMenuFatture"), new TfrmMenuFatture);
    program.adopt(QStringLiteral("frmStatistiche"), new TfrmStatistiche);
    program.adopt(QStringLiteral("frmDDT"), new TfrmDDT);
    program.adopt(QStringLiteral("frmNDC"), new TfrmNDC);
}

}  // namespace documents
