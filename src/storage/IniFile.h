#pragma once
// The INI files of the program: the settings file "Corvesta.ini" and the password
// store. Our own class, because QSettings percent-encodes blanks in names and
// reorders keys.
//
// Access rule: a handler that needs the file creates an IniFile (the whole file is
// read at once; a missing file is an empty set), reads values (a missing section or
// key gives the empty text) and writes values, then releases it (release() or the
// destructor). No IniFile outlives one handler. Only a regular file of a sane size
// is read (storage/WholeFile.h): anything else is Unreadable, never waited on.
// A release that fails is final: nothing of that IniFile is written afterwards,
// by a later release or by the destructor, so a change reported as not made
// never turns up later.
//
// Several workstations share the program folder and may release the same file at
// the same moment. Releasing therefore writes back only the keys this IniFile
// changed: under an exclusive lock it reads the file again, applies those keys to
// what it finds, and saves the result whole (saveWholeFile: a failure leaves the
// previous file whole). The lock is taken on the companion file "<name>.lock"
// beside the INI file, never on the INI file itself, which the save replaces by a
// rename: a lock on the replaced file would guard a file nobody reads any more.
// The companion file is created once and never removed (removing it would let two
// holders lock two different files). The lock is waited for within the bound of
// storage/LockWait.h: a workstation that holds it longer makes the release fail
// with InUse.
//
// Format: "[Section]" lines open sections, "Key=Value" lines hold values. Section and
// key names may contain blanks ("Ditta Emittente", "Indicazione Anno Solare") and are
// compared without regard to case; the order of sections, keys and every other line
// (comments, blank lines, garbage) is kept. A value loses its leading and trailing
// blanks, and line breaks inside a value are stored as blanks.
// Encoding: written as UTF-8 (no BOM); a file that is not valid UTF-8 is read as
// Windows-1252. A BOM, CR LF or lone CR line ends and a missing final line end are accepted.
#include "storage/FileStatus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace storage {

// The parts of an IniFile as read (below, IniFile's own).
namespace ini {

struct Line {
    enum class Kind { Entry, Other };
    Kind kind = Kind::Other;
    QString key;
    QString value;
    QString raw;  // the line as read; written back unchanged unless `changed`
    bool changed = false;
};

struct Section {
    QString name;
    bool preamble = false;  // lines before the first section header
    QString raw;            // the header line as read (empty for a section added here)
    QList<Line> lines;
};

}  // namespace ini

}  // namespace storage

// Lines and sections are moved by their bytes when their list grows (a QString
// may be): a file of many lines is read without moving each line one by one at
// every growth.
Q_DECLARE_TYPEINFO(storage::ini::Line, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(storage::ini::Section, Q_RELOCATABLE_TYPE);

namespace storage {

class IniFile {
public:
    enum class LoadState {
        Loaded,      // the file was read
        Missing,     // there was no file: an empty set
        Unreadable,  // something is there that cannot be read as an INI file (no
                     // permission, a directory, a FIFO, a device, an oversized
                     // file); nothing will be written back
    };

    // No INI file of the program comes near this size (a few kilobytes); a larger
    // one is Unreadable, never parsed.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    // The companion file release() locks: `path` + ".lock".
    static QString lockPath(const QString& path);

    explicit IniFile(QString path);
    // Releases the file (see release()) unless release() was called and failed; a
    // failure to write is lost here, so a handler that must report it calls
    // release() itself.
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& path() const { return path_; }
    LoadState loadState() const { return state_; }
    bool isReadable() const { return state_ != LoadState::Unreadable; }

    // The value, or the empty text when the section or the key is missing.
    QString value(QStringView section, QStringView key) const;
    bool contains(QStringView section, QStringView key) const;
    // Sets a value; a missing section is added at the end, a missing key at the end of
    // its section. Setting the value a key already has changes nothing.
    void setValue(QStringView section, QStringView key, QStringView value);

    QStringList sectionNames() const;
    QStringList keys(QStringView section) const;

    // True when a value has changed since the file was read or last written
    // (also after a failed release, which leaves the file without it).
    bool isModified() const { return modified_; }

    // Writes back the values changed since the file was read (see above): under
    // the lock, the file as it is now with those values applied. Ok when nothing
    // needed writing or the write succeeded; afterwards this object shows the file
    // as written. A failure when the lock (InUse: another workstation held it for
    // the whole wait), the new reading or the write failed, or the file could not
    // be read in the first place (it is then never overwritten). After a failure
    // nothing of this object is ever written: every later release() gives the
    // same failure without touching the file, and the destructor writes nothing.
    FileStatus release();

    // The text that release() would write.
    QString serialized() const;

private:
    using Line = ini::Line;
    using Section = ini::Section;

    struct Change {
        QString section;
        QString key;
        QString value;
    };

    void load();
    void parse(const QString& text);
    // Sets the value; true when the text changed.
    bool apply(const QString& section, const QString& key, const QString& value);
    const Section* findSection(QStringView name) const;
    Section* findSection(QStringView name);
    static const Line* findEntry(const Section& section, QStringView key);

    QString path_;
    LoadState state_ = LoadState::Missing;
    QList<Section> sections_;
    QList<Change> changes_;  // what release() writes back, in the order made
    bool modified_ = false;
    bool crlf_ = false;
    FileStatus failed_;  // the failure of a release, which ends all writing
};

}  // namespace storage
