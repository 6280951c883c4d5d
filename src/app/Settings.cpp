#include "app/Settings.h"

#include "storage/ProgramFolder.h"

namespace app {

QString settingsPath() { return storage::programFile(kSettingsFileName); }

}  // namespace app
