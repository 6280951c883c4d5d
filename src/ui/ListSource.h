#pragma once
// The register file a list, search or export window reads, and the scan that
// reads it: opened (created empty when missing), read front to end in blocks,
// closed again, also on failure.
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"

#include <QString>

#include <functional>
#include <utility>

namespace ui {

struct ListSource {
    storage::Layout layout;
    // A register of its own file in the program folder ("Clienti.wqk")...
    QString fileName;
    // ...or a file known only when the window runs (the yearly archive open in
    // its editor).
    std::function<QString()> path;

    QString resolve() const { return path ? path() : storage::programFile(fileName); }
};

// The yearly archive open in the window registered as `variable` (its editor):
// the path in that window's hidden label lblFile, read each time the file is opened.
ListSource archiveOpenIn(storage::Layout layout, const QString& variable);

// The source's file opened, f(file) and the file closed again.
template <typename Scan>
storage::FileStatus withSourceFile(const ListSource& source, Scan&& f)
{
    storage::RecordFile file;
    if (const storage::FileStatus status = file.ApriArchivio(source.resolve(), source.layout); !status)
        return status;
    const storage::FileStatus status = f(file);
    file.close();
    return status;
}

// Calls each(position, record) for every record of the source, in file order.
template <typename Callback>
storage::FileStatus scanSource(const ListSource& source, Callback&& each)
{
    return withSourceFile(source, [&](const storage::RecordFile& file) { return file.forEach(each); });
}

// The same scan shared among threads (storage::RecordFile::forEachShared):
// start(parts, records), then each(part, position, record) on each part's thread.
template <typename Start, typename Each>
storage::FileStatus scanSourceShared(const ListSource& source, Start&& start, Each&& each)
{
    return withSourceFile(source, [&](const storage::RecordFile& file) { return file.forEachShared(start, each); });
}

}  // namespace ui
