#pragma once
// The INI files of the program: the settings file "Corvesta.ini" and the password
// store. Our own class, because QSettings percent-encodes blanks in names and
// reorders keys.
//
// Access rule: a handler that needs the file creates an IniFile (the whole file is
// read at once; a missing file is an empty set), reads values (a missing section or
// key gives the empty text) and writes values, then releases it (release() or the
// destructor). Releasing writes the whole file back, through QSaveFile, only when a
// value has changed. No IniFile outlives one handler.
//
// Format: "[Section]" lines open sections, "Key=Value" lines hold values. Section and
// key names may contain blanks ("Ditta Emittente", "Indicazione Anno Solare") and are
// compared without regard to case; the order of sections, keys and every other line
// (comments, blank lines, garbage) is kept. A value loses its leading and trailing
// blanks, and line breaks inside a value are stored as blanks.
// Encoding: written as UTF-8 (no BOM); a file that is not valid UTF-8 is read as
// Windows-1252. A BOM, CR LF or lone CR line ends and a missing final line end are accepted.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace storage {

class IniFile {
public:
    enum class LoadState {
        Loaded,      // the file was read
        Missing,     // there was no file: an empty set
        Unreadable,  // the file exists but could not be read; nothing will be written back
    };

    explicit IniFile(QString path);
    // Releases the file (see release()); a failure to write is lost here, so a handler
    // that must report it calls release() itself.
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

    // True when a value has changed since the file was read or last written.
    bool isModified() const { return modified_; }

    // Writes the whole file back if something changed. True when nothing needed
    // writing or the write succeeded; false when the write failed or the file could
    // not be read in the first place (it is then never overwritten).
    bool release();

    // The text that release() would write.
    QString serialized() const;

private:
    struct Line {
        enum class Kind { Entry, Other };
        Kind kind = Kind::Other;
        QString key;
        QString value;
        QString raw;         // the line as read; written back unchanged unless `changed`
        bool changed = false;
    };
    struct Section {
        QString name;
        bool preamble = false;  // lines before the first section header
        QString raw;            // the header line as read (empty for a section added here)
        QList<Line> lines;
    };

    void load();
    void parse(const QString& text);
    const Section* findSection(QStringView name) const;
    Section* findSection(QStringView name);
    static const Line* findEntry(const Section& section, QStringView key);

    QString path_;
    LoadState state_ = LoadState::Missing;
    QList<Section> sections_;
    bool modified_ = false;
    bool crlf_ = false;
};

}  // namespace storage
