/*
 * Finds the program folder: the folder set by tests when one is set, otherwise the executable's
 * folder with forward slashes; either way it ends with "/" so names can be appended directly.
 */
#include "storage/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace storage {

namespace {
QString& testingFolder()
{
    // Empty until a test sets it; empty means the executable's folder is used.
    static QString folder;
    return folder;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
}  // namespace

QString CartellaProgramma()
{
    if (!testingFolder().isEmpty())
        return withSeparator(testingFolder());
    return withSeparator(QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()));
}

QString programFile(const QString& name) { return CartellaProgramma() + name; }

void setProgramFolderForTesting(const QString& folder) { testingFolder() = folder; }

}  // namespace storage
