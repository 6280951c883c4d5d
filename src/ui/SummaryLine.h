#pragma once
// `RigaRiepilogo`: the fixed-width text line a list window shows for a record,
// and the model of a list of such lines.
//
// A line is a table of columns, each a caption followed by a value padded to a
// width; a column of width 0 is not padded:
//
//   const ui::RigaRiepilogo line(storage::TSchedaCliente, {
//       {"", {ui::fld("Cliente")}, 30},
//       {"  Tel. ", {ui::fld("Recapito")}, 20},
//       {"  Città: ", {ui::fld("ComuneRes")}, 25},
//       {"  ", {ui::fld("Note")}},
//   });
//
// Each line remembers the position of its record in the file, so that the
// record chosen in a list is found again by its position, never by its text.
// A list keeps of each line only its values, straight from the record's bytes
// (SummaryLines): a list of a million customers holds their values, not a
// million strings, nor the captions and blanks every line repeats.
#include "core/FoldedSort.h"
#include "core/LargeMemory.h"
#include "core/Text.h"
#include "ui/RecordValue.h"
#include "ui/TextStore.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

struct LineColumn {
    QString caption;
    ValueParts value;
    int width = 0;  // 0: the value as it is (trimmed), not padded
};

// pad(v, w): the first w characters of the trimmed value followed by w blanks,
// so a longer value is cut and a shorter one filled with blanks.
QString padValue(const QString& value, int width);

// What every line of one kind repeats: each column's caption and width. A
// line is its shape filled with its values.
struct LineShape {
    struct Column {
        QString caption;
        QByteArray captionBytes;  // in Windows-1252
        int width = 0;
        // The same bytes followed by 16 more, so that they can be copied 16 at
        // a time.
        std::string captionCopy =
            std::string(captionBytes.constData(), std::size_t(captionBytes.size())) + std::string(16, '\0');
    };
    std::vector<Column> columns;
    // The same, small and together, for the walks over a million lines.
    struct Piece {
        const char* caption;  // captionCopy
        int captionLength;
        int width;
    };
    std::vector<Piece> pieces;
};

class RigaRiepilogo {
public:
    RigaRiepilogo(storage::Layout layout, const std::vector<LineColumn>& columns);

    storage::Layout layout() const { return layout_; }
    QString build(const storage::RecordView& record) const;
    // The characters of every line before its last, unpadded value: the padded
    // columns and all the captions.
    int fixedLength() const;

    // Every caption and fixed text is in Windows-1252, so lines can be written
    // as bytes.
    bool encodable() const { return encodable_; }
    // The most bytes writeBytes can write.
    qsizetype maxBytes() const { return maxBytes_; }
    // Writes the same line as Windows-1252 bytes, one a character, copied from
    // the record, at `out` (room for maxBytes()); returns the end of the line.
    // Only for an encodable() line.
    char* writeBytes(const storage::RecordView& record, char* out) const;

    // The captions and widths, shared by the lists that keep these lines.
    const std::shared_ptr<const LineShape>& shape() const { return shape_; }
    // Writes only the values of the line, each trimmed and cut to its column's
    // width, as Windows-1252 bytes led by their lengths (ui::placeLength), at
    // `out` (room for maxValueBytes()); returns the end. Only for an
    // encodable() line.
    char* writeValues(const storage::RecordView& record, char* out) const;
    qsizetype maxValueBytes() const { return maxValueBytes_; }

private:
    // Writes the value of column `c` at `out`, trimmed and cut to its width;
    // returns its end.
    char* writeValue(std::size_t c, const storage::RecordView& record, char* out) const;

    storage::Layout layout_;
    std::shared_ptr<const LineShape> shape_;
    std::vector<RecordValue> values_;
    qsizetype maxBytes_ = 0;
    qsizetype maxValueBytes_ = 0;
    bool encodable_ = true;
};

// The lines of a list, each with the 1-based position of its record in the
// file, kept compactly: a line of a RigaRiepilogo as its values (its shape
// gives the captions and the blanks), any other line as its Windows-1252
// bytes, a line with a character Windows-1252 does not have as it is. Sorting
// changes only the order in which they are shown.
class SummaryLines {
public:
    SummaryLines() = default;
    // Lines that are to be sorted (sortFolded): while the list fills, each
    // line keeps its first characters beside it, read as it is added, so that
    // the sort begins without reading the lines again.
    explicit SummaryLines(bool sorted) : keyed_(sorted) {}

    // Adds the line `line` makes of `record`.
    void add(const RigaRiepilogo& line, const storage::RecordView& record, qint64 position);
    void add(const QString& text, qint64 position);

    int count() const { return static_cast<int>(keyed_ ? items_.size() : entries_.size()); }
    // Line i in list order.
    QString text(int i) const;
    qint64 position(int i) const { return entry(static_cast<std::size_t>(i)).position; }
    // The number of characters of line i.
    qsizetype length(int i) const;
    // The rows each line takes when wrapped at `columns` characters
    // (wrapLine), summed in list order: element i holds the rows of the lines
    // before line i, for i from 0 to count() (the last holds every line's).
    core::LargeVector<quint64> rowsBefore(int columns) const;
    // A list of this many lines is measured in parts at once (core::shareWork).
    static constexpr std::size_t kMeasuredApartFrom = 50000;
    // Sorts as the sorted list windows do: ascending by text, the letters a-z
    // counted as their capitals, then character codes compared (a text that
    // begins another comes first). Equal lines keep their file order.
    void sortFolded();
    void remove(int i);
    // Room for `lines` more lines of `line` (address space only: the memory
    // is taken as they are added), so that the list never moves as it grows.
    void reserve(qint64 lines, const RigaRiepilogo& line);
    // Adds the lines of `part` after these, as if each had been added here.
    void append(SummaryLines&& part);
    // The lines of parts one after the other (the parts of a shared scan).
    static SummaryLines joined(std::vector<SummaryLines>&& parts);

private:
    // A line: where it lies in the store, and its record's position.
    struct Entry {
        quint32 offset;
        quint32 position;
    };
    // A line in the store begins with its kind: kBytes (then its bytes after
    // their length), kWide (then the index into wide_) or 1 + the index of its
    // shape (then its values after their lengths).
    static constexpr unsigned char kBytes = 0;
    static constexpr unsigned char kWide = 0xFF;
    void append(quint64 offset, qint64 position);
    // A line in the sort: its offset and its position, ordered by offset, that
    // is in the order added.
    static quint64 sortText(quint32 offset, quint32 position) { return quint64(offset) << 32 | position; }
    static Entry entryOf(quint64 text) { return {static_cast<quint32>(text >> 32), static_cast<quint32>(text)}; }
    Entry entry(std::size_t i) const { return keyed_ ? entryOf(items_[i].text) : entries_[i]; }
    const unsigned char* at(std::size_t i) const
    {
        return reinterpret_cast<const unsigned char*>(store_.at(entry(i).offset));
    }
    // The line's characters as the sort reads them (16 from `level` * 16).
    core::FoldedKey keyAt(const unsigned char* line, int level) const;
    // The lines, in list order, without the characters kept beside them.
    void dropKeys();
    // The bytes of the line at `line` from character `from` on, at most
    // `count`, copied to `out` (which takes 16 bytes more than `count`);
    // returns how many there were. Not for a wide line.
    qsizetype copyBytes(const unsigned char* line, qsizetype from, qsizetype count, char* out) const;
    // The characters of the line at `line`; `next`, when given, is set to
    // where the next line added after it lies.
    qsizetype lengthAt(const unsigned char* line, const unsigned char** next = nullptr) const;
    // The rows of the line at `line` wrapped at `columns` characters.
    qsizetype rowsAt(const unsigned char* line, int columns) const;

    bool keyed_ = false;                         // the lines are items_, not entries_
    core::LargeVector<Entry> entries_;           // in list order
    core::LargeVector<core::FoldedItem> items_;  // in list order: key, offset << 32 | position
    TextStore store_;
    std::vector<std::shared_ptr<const LineShape>> shapes_;
    std::vector<QString> wide_;
    bool removed_ = false;  // a line was taken out of the list
};

// A line cut into rows of at most `columns` characters: each row ends between
// two columns of the line (at two blanks) when that leaves it at least half
// full, else at its last blank, or inside a word too long for a row; the
// blanks at a cut are dropped. A line that fits is one row.
QStringList wrapLine(const QString& line, int columns);

// The lines of a list window, in the fixed-width font of the lines
// ("Courier New", 11 unless told otherwise). A line longer than the list is
// wide goes on as many rows as it needs (wrapLine), so no part of it is ever
// out of sight, and is as tall as its rows. Where each line lies in the list
// is a running sum of the lines' heights, measured once per width.
class SummaryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SummaryListModel(QObject* parent = nullptr, int pointSize = 11);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the lines; sorted lists sort them first (SummaryLines::sortFolded).
    void setLines(SummaryLines lines, bool sorted);
    void clear();
    // Removes one line (the list only; the file is never touched).
    void removeLine(int row);
    // The width of the list's items in pixels, and how much of it the text
    // may take; 0 until the list knows it (the lines are then not wrapped).
    void setRowWidth(int itemWidth, int textWidth);
    // The rows a line is shown on.
    QStringList shownRows(int row) const;

    // Where line `row` begins, in pixels below the top of the first line, for
    // row from 0 to count() (lineTop(count()) is where the last line ends).
    qint64 lineTop(int row) const;
    int lineHeight(int row) const { return static_cast<int>(lineTop(row + 1) - lineTop(row)); }
    // The line that lies `y` pixels below the top of the first: the first
    // line above it, the last below it (0 in an empty list).
    int lineAt(qint64 y) const;

    int count() const { return lines_.count(); }
    QString line(int row) const { return lines_.text(row); }
    qint64 position(int row) const { return lines_.position(row); }
    // Every line, in list order.
    QStringList lines() const;

    const QFont& font() const { return font_; }

private:
    // The characters that fit a row (0: no wrapping).
    int columns() const;
    // The rows of the lines before line `row`, measured when the width has
    // changed since they were last.
    quint64 rowsBefore(int row) const;
    // The lines are to be measured again.
    void forgetRows();

    SummaryLines lines_;
    QFont font_;
    int lineSpacing_;
    qreal charWidth_;  // of every character: the font is fixed-width
    int itemWidth_ = 0;
    int textWidth_ = 0;
    // SummaryLines::rowsBefore at the columns it was measured at (-1: not
    // measured; empty: every line on one row).
    mutable int measuredColumns_ = -1;
    mutable core::LargeVector<quint64> rowsBefore_;
};

// The fixed-width font of list lines.
QFont listFont(int pointSize = 11);

}  // namespace ui
