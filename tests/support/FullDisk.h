#pragma once
// A program folder whose disk runs full on demand, for the tests of saving.
//
// Where the test may mount a file system (running as root), the folder is a small
// tmpfs of its own, and fill() takes its last free byte: every write then fails
// with ENOSPC, as on a real full disk. Elsewhere fill() sets this process's
// file-size limit to zero bytes (SIGXFSZ ignored), so every write of file content
// fails with EFBIG instead. Either way the fault holds until free() or the end of
// the object, and the program folder points here meanwhile (the one before is
// restored at the end).
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace testing_support {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The program folder, ending with "/", and a path inside it.
    QString folder() const { return dir_.path() + u'/'; }
    QString file(const QString& name) const { return folder() + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    // The names of the files in the folder, hidden ones too, filler excluded.
    QStringList files() const;

    // Fills the disk; false when no write fault could be produced (the test
    // should then skip). How the fault is made: "tmpfs" or "file-size limit".
    bool fill();
    void free();
    QString how() const { return mounted_ ? QStringLiteral("tmpfs") : QStringLiteral("file-size limit"); }

private:
    QString filler() const { return file(QStringLiteral(".filler")); }

    QTemporaryDir dir_;
    QString previousFolder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace testing_support
