/*
 * Turns a FileStatus into a short English text for logs: one fixed phrase for each error kind,
 * followed by the system error's text when an errno was recorded.
 */
#include "storage/FileStatus.h"

#include <cstring>

namespace storage {

QString FileStatus::describe() const
{
    QString text;
    switch (error_) {
    // None returns at once, so an ok status never gets an errno suffix, even with a nonzero
    // systemError.
    case FileError::None: return QStringLiteral("ok");
    case FileError::Missing: text = QStringLiteral("no such file"); break;
    case FileError::TooLarge: text = QStringLiteral("file too large"); break;
    case FileError::OpenFailed: text = QStringLiteral("cannot open or create the file"); break;
    case FileError::NotARegularFile: text = QStringLiteral("not a regular file"); break;
    case FileError::NotOpen: text = QStringLiteral("file not open"); break;
    case FileError::PositionOutOfRange: text = QStringLiteral("position out of range"); break;
    case FileError::LayoutMismatch: text = QStringLiteral("record size differs from the file's"); break;
    case FileError::LockFailed: text = QStringLiteral("cannot lock the file"); break;
    case FileError::InUse: text = QStringLiteral("in use by another workstation"); break;
    case FileError::ReadFailed: text = QStringLiteral("read failed"); break;
    case FileError::WriteFailed: text = QStringLiteral("write failed"); break;
    case FileError::CloseFailed: text = QStringLiteral("close failed"); break;
    }
    // For example, LockFailed with a recorded errno becomes "cannot lock the file: " followed by
    // strerror's text, decoded from the local encoding.
    if (systemError_ != 0)
        text += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError_));
    return text;
}

}  // namespace storage
