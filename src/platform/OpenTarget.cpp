#include "platform/OpenTarget.h"

#include "platform/Services.h"

namespace platform {

QString stripEnclosingQuotes(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QUrl urlForOpen(const QString& text)
{
    const QString target = stripEnclosingQuotes(text);
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QUrl(target, QUrl::StrictMode);
    if (target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QUrl(target, QUrl::TolerantMode);
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + target, QUrl::TolerantMode);
    return QUrl::fromLocalFile(target);
}

namespace TMisc {
void Open(const QString& sCommand) { opener().open(sCommand); }
}  // namespace TMisc

}  // namespace platform
