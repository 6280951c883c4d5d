/*
 * Composes failure texts. The archive-access message gets the in-use cause appended after a
 * paragraph break only when the status reports FileError::InUse.
 */
#include "ui/Messages.h"

#include <QFileInfo>

namespace ui {

QString inUseText(const QString& path)
{
    // QFileInfo::fileName keeps only the last path part, so "dir/Clienti.wqk" is told as
    // Clienti.wqk.
    return QStringLiteral("Il file %1 è in uso da un'altra postazione.").arg(QFileInfo(path).fileName());
}

QString withCause(const QString& message, const storage::FileStatus& status, const QString& path,
                  QStringView paragraphBreak)
{
    if (status.error() != storage::FileError::InUse)
        return message;
    QString text = message;
    text += paragraphBreak;
    return text + inUseText(path);
}

QString archiveAccessText(const storage::FileStatus& status, const QString& path)
{
    // The archive-access text breaks its lines as LF CR.
    return withCause(kArchivioInaccessibile, status, path, u"\n\r\n\r");
}

}  // namespace ui
