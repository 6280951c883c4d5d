#include "platform/OpenTarget.h"

#include "platform/Services.h"
#include "storage/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString stripEnclosingQuotes(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QUrl fileUrl(const QString& text) { return QUrl::fromLocalFile(stripEnclosingQuotes(text)); }

QString noProgramText(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = QDir::cleanPath(file.absolutePath());
    const QString where = folder == QDir::cleanPath(storage::CartellaProgramma())
                              ? QStringLiteral("Il file si trova nella cartella del programma: ")
                              : QStringLiteral("Il file si trova nella cartella: ");
    return QStringLiteral("Attenzione: impossibile aprire il file \"") + file.fileName() +
           QStringLiteral("\": nessun programma associato a questo tipo di file.\r\n\r\n") + where +
           QDir::toNativeSeparators(folder);
}

namespace TMisc {
bool Open(const QString& sCommand, QWidget* parent)
{
    const QUrl file = fileUrl(sCommand);
    if (opener().open(file))
        return true;
    warning(parent, noProgramText(file.toLocalFile()));
    return false;
}
}  // namespace TMisc

void openLink(const QUrl& link) { opener().open(link); }

}  // namespace platform
