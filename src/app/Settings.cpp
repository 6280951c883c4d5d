#include "app/Settings.h"

#include "core/Text.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "ui/Windows.h"

namespace app {

QString settingsPath() { return storage::programFile(kSettingsFileName); }

SettingsFile::SettingsFile(QWidget* window) : storage::IniFile(settingsPath()), window_(window)
{
    if (!isReadable())
        platform::warning(window_, kSettingsInaccessible);
}

bool SettingsFile::save()
{
    if (!isReadable())
        return false;
    if (release())
        return true;
    platform::warning(window_, kSettingsInaccessible);
    return false;
}

void readSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys)
{
    const SettingsFile settings(window);
    for (const SettingControl& k : keys)
        ui::setControlText(window, QString::fromLatin1(k.control), settings.value(section, QString::fromLatin1(k.key)));
}

bool writeSettings(QWidget* window, const QString& section, std::span<const SettingControl> keys)
{
    SettingsFile settings(window);
    for (const SettingControl& k : keys)
        settings.setValue(section, QString::fromLatin1(k.key),
                          core::platformTrim(ui::controlText(window, QString::fromLatin1(k.control))));
    return settings.save();
}

}  // namespace app
