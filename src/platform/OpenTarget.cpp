#include "platform/OpenTarget.h"

#include "platform/Services.h"

namespace platform {

QString stripEnclosingQuotes(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QUrl fileUrl(const QString& text) { return QUrl::fromLocalFile(stripEnclosingQuotes(text)); }

namespace TMisc {
void Open(const QString& sCommand) { opener().open(fileUrl(sCommand)); }
}  // namespace TMisc

void openLink(const QUrl& link) { opener().open(link); }

}  // namespace platform
