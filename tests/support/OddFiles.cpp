#include "support/OddFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace testing_support {

namespace {

// Whatever lies at `path` goes first.
void clear(const QString& path)
{
    QDir(path).removeRecursively();
    QFile::remove(path);
}

}  // namespace

const std::vector<OddFile>& oddFiles()
{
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

}  // namespace testing_support
