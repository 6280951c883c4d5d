#pragma once
// What may lie where the program expects one of its files in a damaged or
// tampered program folder: none of these may be read, waited on or replaced.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <vector>

namespace testing_support {

struct OddFile {
    const char* what;
    // Puts the odd thing at `path`, in place of whatever was there; false when it could not.
    std::function<bool(const QString& path)> make;
};

// A directory, a FIFO (opening it for reading would wait for a writer), and a
// link to /dev/zero (reading it would never end).
const std::vector<OddFile>& oddFiles();

// A folder outside the program folder, where a symbolic link put into the
// program folder by someone who can write it may point.
class OutsideFolder {
public:
    QString file(const QString& name) const { return dir_.path() + u'/' + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    // Every entry with its bytes (a subfolder or anything unreadable as "<other>"),
    // to check that nothing here changed.
    std::map<QString, QByteArray> content() const;
    // A symbolic link put in place of a file of the program folder: to a file
    // here holding `theirs` (a file of someone else's the program would take
    // for its own), and to a file here that does not exist.
    std::vector<OddFile> links(const QByteArray& theirs) const;

private:
    QTemporaryDir dir_;
};

}  // namespace testing_support
