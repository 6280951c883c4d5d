/*
 * Ends a written document: asks the question and, unless the answer is No, hands the quoted path
 * to the desktop.
 */
#include "ui/DocumentFile.h"

#include "platform/OpenTarget.h"
#include "platform/Services.h"

namespace ui {

DocumentResult offerToOpen(QWidget* parent, const QString& path, const QString& question)
{
    if (!platform::confirm(parent, question))
        return DocumentResult::NotOpened;
    platform::TMisc::Open(u'"' + path + u'"', parent);
    return DocumentResult::Opened;
}

}  // namespace ui
