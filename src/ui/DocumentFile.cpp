#include "ui/DocumentFile.h"

#include "platform/OpenTarget.h"
#include "platform/Services.h"

#include <QSaveFile>

namespace ui {

bool writeAll(QIODevice& device, const QByteArray& bytes) { return device.write(bytes) == bytes.size(); }

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // Unbuffered, with every step checked: QSaveFile::commit() can report success
    // after a buffered flush has failed, which would leave a cut file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!write(file) || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

DocumentResult offerToOpen(QWidget* parent, const QString& path, const QString& question)
{
    if (!platform::confirm(parent, question))
        return DocumentResult::NotOpened;
    platform::TMisc::Open(u'"' + path + u'"');
    return DocumentResult::Opened;
}

}  // namespace ui
