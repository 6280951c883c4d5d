#include "documents/DocumentWindows.h"

#include "app/Program.h"
#include "documents/quotes/MenuPreventivi.h"
#include "documents/quotes/Preventivi.h"

namespace documents {

void createDocumentWindows(app::Program& program)
{
    program.adopt(QStringLiteral("frmPreventivi"), new TfrmPreventivi);
    program.adopt(QStringLiteral("frmMenuPreventivi"), new TfrmMenuPreventivi);
}

}  // namespace documents
