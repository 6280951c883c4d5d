#pragma once
// Texts that many windows show.
#include "storage/FileStatus.h"

#include <QString>
#include <QStringView>

namespace ui {

// A record file that cannot be opened, read or written.
inline const QString kArchivioInaccessibile = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A navigation command on a register with no records.
inline const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

// The cause told after a failure message when another workstation held the
// lock of the file at `path` for the whole wait: "Il file <name> è in uso da
// un'altra postazione."
QString inUseText(const QString& path);

// `message`, followed by `paragraphBreak` and the cause when `status` says that
// another workstation held the file at `path` (storage::FileError::InUse);
// `message` alone otherwise.
QString withCause(const QString& message, const storage::FileStatus& status, const QString& path,
                  QStringView paragraphBreak = u"\r\n\r\n");

// The archive-access message for a failure on the register at `path`, with
// the cause when another workstation held it.
QString archiveAccessText(const storage::FileStatus& status, const QString& path);

}  // namespace ui
