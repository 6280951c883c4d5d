#pragma once
// Texts that many windows show.
#include <QString>

namespace ui {

// A record file that cannot be opened, read or written.
inline const QString kArchivioInaccessibile = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A navigation command on a register with no records.
inline const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

}  // namespace ui
