/*
 * Creates odd file-system entries to put where the program expects one of its files. oddFiles()
 * builds, once, makers that clear a path and then create a directory, a FIFO or a link to
 * /dev/zero there. OutsideFolder::links() gives makers of symbolic links into a separate temporary
 * folder. content() snapshots that folder so a test can compare it before and after.
 */
#include "support/OddFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace testing_support {

namespace {

// Whatever lies at `path` goes first.
void clear(const QString& path)
{
    // Both calls are made because the path may hold either a directory or a file; each call does
    // nothing to the other kind.
    QDir(path).removeRecursively();
    QFile::remove(path);
}

}  // namespace

const std::vector<OddFile>& oddFiles()
{
    // This function-local static is built on the first call and shared by every later caller.
    static const std::vector<OddFile> odd{
        {"directory",
         [](const QString& path) {
             clear(path);
             return QDir().mkpath(path);
         }},
        {"FIFO",
         [](const QString& path) {
             clear(path);
             return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
         }},
        {"link to /dev/zero",
         [](const QString& path) {
             clear(path);
             return QFile::link(QStringLiteral("/dev/zero"), path);
         }},
    };
    return odd;
}

void OutsideFolder::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    // Failure here aborts the whole process rather than failing a single test.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file(name)));
}

std::vector<OddFile> OutsideFolder::links(const QByteArray& theirs) const
{
    const QString existing = file(QStringLiteral("di-qualcun-altro"));
    const QString missing = file(QStringLiteral("inesistente"));
    return {
        {"link to a file outside the folder",
         [this, existing, theirs](const QString& path) {
             // The target is rewritten each time the link is made. The lambda captures this, so
             // the OutsideFolder must outlive the makers it returns.
             writeFile(QStringLiteral("di-qualcun-altro"), theirs);
             clear(path);
             return QFile::link(existing, path);
         }},
        {"dangling link to outside the folder",
         [missing](const QString& path) {
             clear(path);
             return QFile::link(missing, path);
         }},
    };
}

std::map<QString, QByteArray> OutsideFolder::content() const
{
    std::map<QString, QByteArray> entries;
    for (const QString& name :
         QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(file(name));
        // Subfolders and entries that cannot be opened for reading are recorded as "<other>"
        // instead of their bytes.
        entries[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<other>");
    }
    return entries;
}

}  // namespace testing_support
