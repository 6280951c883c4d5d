#pragma once
// The settings file "Corvesta.ini" in the program folder. A handler that needs it
// opens a SettingsFile, reads and writes its keys and saves it within its own run.
#include "storage/IniFile.h"

#include <QString>
#include <QStringList>

#include <span>

class QWidget;

namespace ui {
class UserEdits;
}

namespace app {

inline const QString kSettingsFileName = QStringLiteral("Corvesta.ini");

// CartellaProgramma() + "Corvesta.ini".
QString settingsPath();

// Shown when the settings file cannot be read or written back (completed with
// the cause when another workstation held the file: ui::withCause).
inline const QString kSettingsInaccessible = QStringLiteral(
    "Attenzione: il sistema non permette di accedere al file delle impostazioni Corvesta.ini.\r\n\r\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The settings file for one handler of `window`: read whole when made. A file
// that cannot be read (no permission, not a regular file, far too large) is
// reported at once with kSettingsInaccessible; it then reads as empty and is
// never written back.
class SettingsFile : public storage::IniFile {
public:
    explicit SettingsFile(QWidget* window);

    // Writes back the keys this handler changed (storage::IniFile::release: under
    // the file's lock, over what other workstations wrote meanwhile). A failure
    // is reported with kSettingsInaccessible (and the cause, when another
    // workstation held the file), unless the file could not even be read (that
    // was reported already). False then, and nothing of this handler is written
    // later.
    bool save();

private:
    QWidget* window_;
};

// A settings key and the control of a window that shows its text (the texts
// an editor remembers from one showing to the next).
struct SettingControl {
    const char* key;
    const char* control;
};

// The controls of `keys`, in their order (what clearing a form keeps of the
// texts an editor remembers).
QStringList settingControls(std::span<const SettingControl> keys);

// Sets each control from its key of `section` (a missing key gives the empty
// text). A file that cannot be read is reported; the controls are then emptied.
void readSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys);
// Writes each control's trimmed text to its key of `section` and saves the file;
// a failure is reported (SettingsFile::save). False then. With `changed`, only
// the keys of the controls the user changed are written, and nothing is done
// when there are none.
bool writeSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys,
                   const ui::UserEdits* changed = nullptr);

}  // namespace app
