#pragma once
// The program folder: the folder of the running executable, where every register,
// the settings file, the password store and every output lives.
#include <QString>

namespace storage {

// The executable's folder, ending with "/". Computed afresh at every call.
QString CartellaProgramma();

// The program folder followed directly by `name` (no separator added).
QString programFile(const QString& name);

// Tests point the program folder at a scratch folder; an empty text restores the
// executable's folder. Not reachable from the command line or the environment.
void setProgramFolderForTesting(const QString& folder);

}  // namespace storage
