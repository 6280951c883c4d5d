/*
 * Reads an INI file into sections of lines, each keeping its raw text, answers lookups from them,
 * and writes changes back by replaying them on a fresh reading under a lock. The constructor calls
 * load, which reads and decodes the whole file and hands the text to parse. setValue changes the
 * in-memory lines through apply and records the change in changes_. release, called directly or by
 * the destructor, locks the companion file, builds a new IniFile from disk, replays each recorded
 * change on it with the same apply, saves its serialized text and adopts its sections.
 */
#include "storage/IniFile.h"

#include "core/Text.h"
#include "storage/WholeFile.h"
#include "storage/Windows1252.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace storage {

namespace {

// The view is copied to a QString and cut with the platform trim, so names and values are trimmed
// the same way in parsing, lookup and setting.
QString trimView(QStringView text) { return core::platformTrim(text.toString()); }

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Only an Other line with a blank raw text counts, so an added entry, whose raw is empty, is never
// taken for a blank separator.
template <typename LineT>
bool isBlank(const LineT& line)
{
    return line.kind == LineT::Kind::Other && core::isBlank(line.raw);
}

// Names and values live on one line.
QString oneLine(QStringView text)
{
    QString result = text.toString();
    // Each CR or LF becomes one blank: "a\r\nb" becomes "a" and "b" joined by two blanks, so a
    // value can never add a line to the file.
    for (QChar& c : result) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return result;
}

}  // namespace

// Loading in the constructor means a new IniFile always shows the file as it is now; release
// relies on this for its fresh reading.
IniFile::IniFile(QString path) : path_(std::move(path)) { load(); }

IniFile::~IniFile()
{
    // After a failed release nothing more is written; the status of this last release is
    // discarded.
    if (failed_.ok())
        release();
}

QString IniFile::lockPath(const QString& path) { return path + QStringLiteral(".lock"); }

void IniFile::load()
{
    sections_.clear();
    changes_.clear();
    modified_ = false;
    const FileResult<QByteArray> read = readWholeFile(path_, kMaxFileSize);
    if (!read) {
        // Any failure other than a missing file, such as an oversized or non-regular file or a
        // read error, makes the object Unreadable, and release never overwrites an Unreadable
        // file.
        state_ = read.error() == FileError::Missing ? LoadState::Missing : LoadState::Unreadable;
        return;
    }
    state_ = LoadState::Loaded;

    QByteArrayView data(read.value());
    // A UTF-8 byte-order mark is dropped so that it does not stick to the first line.
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // The whole buffer is decoded in one pass; if any part is invalid UTF-8, all of it is decoded
    // again as Windows-1252, never a mix of the two.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (utf8.hasError())
        text = decodeWindows1252(data.data(), data.size());
    parse(text);
}

void IniFile::parse(const QString& text)
{
    // Output uses CR LF when any CR LF pair was read and LF otherwise, so a file that used lone
    // CRs is written back with LF.
    crlf_ = text.contains(QStringLiteral("\r\n"));
    // Lines before the first header go into a preamble section, which is stored only when it holds
    // lines.
    Section current;
    current.preamble = true;

    auto handleLine = [&](QStringView raw) {
        Line line;
        line.raw = raw.toString();
        const QString trimmed = trimView(raw);
        // A header needs a ']' after the '['. The name is the trimmed text between the '[' and the
        // last ']', so "[A] ; note" gives "A". A line like "[abc" with no ']' stays an Other line
        // and is never parsed as a key.
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.lastIndexOf(u']');
            if (close > 0) {
                if (!current.preamble || !current.lines.isEmpty())
                    sections_.append(std::move(current));
                current = Section();
                current.name = trimView(QStringView(trimmed).sliced(1, close - 1));
                current.raw = line.raw;
                return;
            }
        } else if (!trimmed.startsWith(u';') && !trimmed.startsWith(u'#')) {
            const qsizetype equals = trimmed.indexOf(u'=');
            if (equals > 0) {
                QString key = trimView(QStringView(trimmed).first(equals));
                if (!key.isEmpty()) {
                    line.kind = Line::Kind::Entry;
                    line.key = std::move(key);
                    line.value = trimView(QStringView(trimmed).sliced(equals + 1));
                }
            }
        }
        current.lines.append(std::move(line));
    };

    const qsizetype n = text.size();
    qsizetype start = 0;
    // A line ends at LF, at CR, or at a CR LF pair, which counts as one end. A last line without
    // an end is still handled, and a final line end adds no empty line.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            handleLine(QStringView(text).sliced(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        handleLine(QStringView(text).sliced(start));
    if (!current.preamble || !current.lines.isEmpty())
        sections_.append(std::move(current));
}

// The first section whose name matches without regard to case wins, so later duplicates are kept
// in the text but never read or changed. The preamble is never found.
const IniFile::Section* IniFile::findSection(QStringView name) const
{
    for (const Section& s : sections_) {
        if (!s.preamble && sameName(s.name, name))
            return &s;
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(QStringView name)
{
    for (Section& s : sections_) {
        if (!s.preamble && sameName(s.name, name))
            return &s;
    }
    return nullptr;
}

// The first matching key wins; later duplicates of it stay in the text unread.
const IniFile::Line* IniFile::findEntry(const Section& section, QStringView key)
{
    for (const Line& line : section.lines) {
        if (line.kind == Line::Kind::Entry && sameName(line.key, key))
            return &line;
    }
    return nullptr;
}

QString IniFile::value(QStringView section, QStringView key) const
{
    const QString sectionName = trimView(section);
    const QString keyName = trimView(key);
    if (const Section* s = findSection(sectionName)) {
        if (const Line* line = findEntry(*s, keyName))
            return line->value;
    }
    return {};
}

bool IniFile::contains(QStringView section, QStringView key) const
{
    const Section* s = findSection(trimView(section));
    return s && findEntry(*s, trimView(key));
}

void IniFile::setValue(QStringView section, QStringView key, QStringView value)
{
    // Section and key are trimmed and then flattened to one line; the value is flattened and then
    // trimmed, so a line break at its end is dropped rather than left as a blank.
    const QString sectionName = oneLine(trimView(section));
    const QString keyName = oneLine(trimView(key));
    const QString newValue = trimView(oneLine(value));
    // An empty key is ignored. Nothing is recorded when apply reports no change, so setting a key
    // to its current value leaves isModified false.
    if (keyName.isEmpty() || !apply(sectionName, keyName, newValue))
        return;
    modified_ = true;
    // Each key has one Change: setting the same key again overwrites the earlier value and keeps
    // its original place in changes_.
    for (Change& change : changes_) {
        if (sameName(change.section, sectionName) && sameName(change.key, keyName)) {
            change.value = newValue;
            return;
        }
    }
    changes_.append({sectionName, keyName, newValue});
}

bool IniFile::apply(const QString& sectionName, const QString& keyName, const QString& newValue)
{
    Section* s = findSection(sectionName);
    if (!s) {
        // Keep a blank line between the last section and the new one.
        if (!sections_.isEmpty()) {
            Section& last = sections_.last();
            // A last section ending in "k=v" gets one empty line appended before the new header,
            // and so does a section that is only a header. A last line that is already blank, or
            // an empty preamble, gets none.
            if (!last.lines.isEmpty() && !isBlank(last.lines.last()))
                last.lines.append(Line());
            else if (last.lines.isEmpty() && !last.preamble)
                last.lines.append(Line());
        }
        // The added section has an empty raw, so serialized writes its header as "[name]".
        Section added;
        added.name = sectionName;
        sections_.append(std::move(added));
        s = &sections_.last();
    }
    for (Line& line : s->lines) {
        if (line.kind == Line::Kind::Entry && sameName(line.key, keyName)) {
            // The comparison is exact, so changing only the case of a value still counts as a
            // change.
            if (line.value == newValue)
                return false;
            line.value = newValue;
            line.changed = true;
            return true;
        }
    }
    // A new key goes after the last non-blank line, before blank lines that separate sections.
    qsizetype at = s->lines.size();
    // For a section holding "a=1" followed by two blank lines, the new entry is inserted at index
    // 1, and the blank lines stay before the next header.
    while (at > 0 && isBlank(s->lines[at - 1]))
        --at;
    Line line;
    line.kind = Line::Kind::Entry;
    line.key = keyName;
    line.value = newValue;
    line.changed = true;
    s->lines.insert(at, std::move(line));
    return true;
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Section& s : sections_) {
        if (!s.preamble)
            names.append(s.name);
    }
    return names;
}

QStringList IniFile::keys(QStringView section) const
{
    QStringList result;
    if (const Section* s = findSection(trimView(section))) {
        for (const Line& line : s->lines) {
            if (line.kind == Line::Kind::Entry)
                result.append(line.key);
        }
    }
    return result;
}

QString IniFile::serialized() const
{
    const QString eol = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (const Section& s : sections_) {
        if (!s.preamble) {
            // Headers that were read are written back as read, including their spacing and any
            // text after the ']'.
            out += s.raw.isEmpty() ? u'[' + s.name + u']' : s.raw;
            out += eol;
        }
        for (const Line& line : s.lines) {
            // A changed entry is rebuilt from its stored key and value, so "Key = a" set to "b" is
            // written as "Key=b"; every other line keeps its raw text.
            if (line.kind == Line::Kind::Entry && line.changed)
                out += line.key + u'=' + line.value;
            else
                out += line.raw;
            out += eol;
        }
    }
    return out;
}

FileStatus IniFile::release()
{
    // A failed release is final: its status is returned again and the file is not touched.
    if (!failed_.ok())
        return failed_;
    if (!modified_)
        return {};
    const auto fail = [this](FileStatus status) {
        // Final: what was not written now is never written later (the values
        // stay changed in this object, which no longer writes).
        failed_ = status;
        changes_.clear();
        return status;
    };
    // A file that could not be read is never overwritten, since what it holds would otherwise be
    // lost.
    if (state_ == LoadState::Unreadable)
        return fail(FileStatus(FileError::OpenFailed));
    // The lock lasts until this function returns, so the fresh reading, the replay and the save
    // all happen under it.
    const FileLock lock(lockPath(path_));
    if (!lock.locked())
        return fail(lock.status());
    // The file as it is now: another workstation may have written it since.
    IniFile current(path_);
    if (current.state_ == LoadState::Unreadable)
        return fail(FileStatus(FileError::ReadFailed));
    bool changed = false;
    // Writing apply first in the expression means every change is replayed, even after an earlier
    // one has already returned true.
    for (const Change& change : changes_)
        changed = current.apply(change.section, change.key, change.value) || changed;
    // When the file already holds every recorded value, nothing is saved, but this object still
    // takes the fresh sections.
    if (changed) {
        if (const FileStatus saved = saveWholeFile(path_, current.serialized().toUtf8()); !saved)
            return fail(saved);
    }
    sections_ = std::move(current.sections_);
    crlf_ = current.crlf_;
    state_ = LoadState::Loaded;
    changes_.clear();
    modified_ = false;
    return {};
}

}  // namespace storage
