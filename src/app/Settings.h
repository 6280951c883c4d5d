#pragma once
// The settings file "Corvesta.ini" in the program folder. A handler that needs it
// opens a storage::IniFile on settingsPath(), reads and writes its keys and
// releases it within its own run.
#include <QString>

namespace app {

inline const QString kSettingsFileName = QStringLiteral("Corvesta.ini");

// CartellaProgramma() + "Corvesta.ini".
QString settingsPath();

// Shown when the settings file cannot be read or written back.
inline const QString kSettingsInaccessible = QStringLiteral(
    "Attenzione: il sistema non permette di accedere al file delle impostazioni Corvesta.ini.\r\n\r\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace app
