#pragma once
// The settings file "Corvesta.ini" in the program folder. A handler that needs it
// opens a storage::IniFile on settingsPath(), reads and writes its keys and
// releases it within its own run.
#include <QString>

#include <span>

class QWidget;

namespace ui {
class UserEdits;
}

namespace app {

inline const QString kSettingsFileName = QStringLiteral("Corvesta.ini");

// CartellaProgramma() + "Corvesta.ini".
QString settingsPath();

// Shown when the settings file cannot be read or written back.
inline const QString kSettingsInaccessible = QStringLiteral(
    "Attenzione: il sistema non permette di accedere al file delle impostazioni Corvesta.ini.\r\n\r\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A settings key and the control of a window that shows its text (the texts
// an editor remembers from one showing to the next).
struct SettingControl {
    const char* key;
    const char* control;
};

// Sets each control from its key of `section` (a missing key gives the empty text).
void readSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys);
// Writes each control's trimmed text to its key of `section` and releases the
// file; a settings file that cannot be read or written back is reported with
// kSettingsInaccessible. False then. With `changed`, only the keys of the
// controls the user changed are written, and nothing is done when there are none.
bool writeSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys,
                   const ui::UserEdits* changed = nullptr);

}  // namespace app
