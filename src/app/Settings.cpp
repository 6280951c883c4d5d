/*
 * Moves texts between a window's controls and the keys of one section of the settings file.
 * SettingsFile reports a file it cannot read as soon as it is made, and save writes the changes
 * back through storage::IniFile::release. readSettings and writeSettings each open their own
 * SettingsFile for a single call.
 */
#include "app/Settings.h"

#include "core/Text.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "ui/Messages.h"
#include "ui/UserEdits.h"
#include "ui/Windows.h"

#include <algorithm>

namespace app {

QString settingsPath() { return storage::programFile(kSettingsFileName); }

SettingsFile::SettingsFile(QWidget* window) : storage::IniFile(settingsPath()), window_(window)
{
    if (!isReadable())
        platform::warning(window_, kSettingsInaccessible);
}

bool SettingsFile::save()
{
    // The constructor has already reported an unreadable file; returning here keeps its empty
    // contents from overwriting the file.
    if (!isReadable())
        return false;
    const storage::FileStatus saved = release();
    if (saved)
        return true;
    platform::warning(window_, ui::withCause(kSettingsInaccessible, saved, path()));
    return false;
}

QStringList settingControls(std::span<const SettingControl> keys)
{
    QStringList controls;
    for (const SettingControl& k : keys)
        controls << QString::fromLatin1(k.control);
    return controls;
}

void readSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys)
{
    const SettingsFile settings(window);
    for (const SettingControl& k : keys)
        ui::setControlText(window, QString::fromLatin1(k.control), settings.value(section, QString::fromLatin1(k.key)));
}

bool writeSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys,
                   const ui::UserEdits* changed)
{
    const auto written = [changed](const SettingControl& k) {
        return !changed || changed->edited(QString::fromLatin1(k.control));
    };
    // Returning before any SettingsFile is made means that a form with no edits neither opens the
    // file nor reports an unreadable one.
    if (std::none_of(keys.begin(), keys.end(), written))
        return true;
    SettingsFile settings(window);
    for (const SettingControl& k : keys) {
        if (written(k))
            settings.setValue(section, QString::fromLatin1(k.key),
                              core::platformTrim(ui::controlText(window, QString::fromLatin1(k.control))));
    }
    return settings.save();
}

}  // namespace app
