#pragma once
// The cells of an export grid, kept compactly: a row is the Windows-1252 bytes
// of its cells (one byte a character, as the record files hold them), each
// cell after its length, in one large store, so that a grid of a million
// records with 25 columns holds little more than their text. A row with a
// character Windows-1252 does not have keeps its cells as they are. Each row
// also carries its running number (the grid's column 0).
#include "core/LargeMemory.h"
#include "ui/TextStore.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstring>
#include <span>
#include <vector>

namespace ui {

class TextGrid {
public:
    explicit TextGrid(int columns = 0) { reset(columns); }

    // Empties the grid and gives it `columns` text columns (the running number aside).
    void reset(int columns);
    int columnCount() const { return columns_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    // Adds a row with its running number; missing cells are empty, extra ones ignored.
    void addRow(qint64 number, std::span<const QString> cells);
    // Adds a row whose cells are written in place as Windows-1252 bytes:
    // write(c, out) writes cell c at `out` and returns its end; the cells
    // together take at most `maxBytes` bytes (none longer than kLongestStoredText).
    template <class WriteCell>
    void addEncodedRow(qint64 number, qsizetype maxBytes, WriteCell&& write);
    // Room for `rows` more rows of up to `maxBytes` bytes (address space only:
    // the memory is taken as they are added, 4 KiB at a time below
    // core::kPartSmallPagesBelow), so that the grid never moves as it grows:
    // for the grids of the parts of a shared scan.
    void reserve(qint64 rows, qsizetype maxBytes);
    // Adds the rows of `part` after these, their running numbers after `numberBase`;
    // their bytes stay where they are (the grid takes over the part's stores).
    void append(TextGrid&& part, qint64 numberBase);
    // Adds rows without a number and without text (a grid's empty design rows).
    void addEmptyRows(int count);

    QString cell(int row, int column) const;
    // Replaces the text of one cell of a row that has cells (not an empty
    // design row); false when there is no such cell. The row's earlier text
    // stays unused in its block.
    bool setCell(int row, int column, QStringView text);
    // The running number as shown ("" for an empty row).
    QString number(int row) const;

    // Reorders the rows by the text of `column`, the letters a-z counted as
    // their capitals, then character codes compared (`StringGridSort`); every
    // cell and the running number travel with their row, equal rows keep
    // their order.
    void sortFolded(int column);

    // The cells of a row as Windows-1252 bytes: each(column, bytes) for each
    // cell in order. False, and nothing called, for an empty design row or a
    // row kept as text (use cell()).
    template <class Each>
    bool forEachEncodedCell(int row, Each&& each) const;

    // The bytes of a row held as bytes (0 for any other row).
    qsizetype encodedSize(int row) const
    {
        const Row& r = rowAt(row);
        return r.length >= kText ? 0 : qsizetype(r.length);
    }

    // Characters held by the cells (for the memory budget).
    qsizetype characters() const { return characters_; }

private:
    // A row: where its cells lie in the store and their bytes, or kText (its
    // cells are text_[offset]) or kEmpty (an empty design row).
    struct Row {
        quint64 offset = 0;
        quint32 number = 0;
        quint32 length = kEmpty;
    };
    static constexpr quint32 kText = 0xFFFFFFFE;
    static constexpr quint32 kEmpty = 0xFFFFFFFF;
    const Row& rowAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const unsigned char* cellsOf(const Row& row) const
    {
        const auto segment = static_cast<std::size_t>(row.offset >> kSegmentShift);
        const TextStore& store = segment < joined_.size() ? joined_[segment] : store_;
        return reinterpret_cast<const unsigned char*>(store.at(row.offset & kInSegment));
    }
    // The bytes of cell `column` of an encoded row.
    QByteArrayView encodedCell(const Row& row, int column) const;
    void addText(qint64 number, std::vector<QString> cells);
    static quint32 numberOf(qint64 number);

    int columns_ = 0;
    core::LargeVector<Row> rows_;
    // The rows' bytes: the stores of grids joined before (append), then the
    // store rows are added to. An encoded row's offset is its store's index
    // (from bit kSegmentShift on) and its place in that store.
    std::vector<TextStore> joined_;
    TextStore store_;
    static constexpr int kSegmentShift = 40;
    static constexpr quint64 kInSegment = (quint64(1) << kSegmentShift) - 1;
    quint64 segmentBase() const { return quint64(joined_.size()) << kSegmentShift; }
    std::vector<std::vector<QString>> text_;
    qsizetype characters_ = 0;
};

template <class WriteCell>
void TextGrid::addEncodedRow(qint64 number, qsizetype maxBytes, WriteCell&& write)
{
    char* const start = store_.reserve(maxBytes + 3 * qsizetype(columns_));
    char* out = start;
    for (int c = 0; c < columns_; ++c) {
        char* const end = write(c, out + 1);
        characters_ += end - (out + 1);
        out = placeLength(out, end);
    }
    const qsizetype length = out - start;
    rows_.push_back({segmentBase() | store_.commit(length), numberOf(number), static_cast<quint32>(length)});
}

template <class Each>
bool TextGrid::forEachEncodedCell(int row, Each&& each) const
{
    const Row& r = rowAt(row);
    if (r.length >= kText)
        return false;
    const unsigned char* p = cellsOf(r);
    for (int c = 0; c < columns_; ++c) {
        const qsizetype n = readLength(p);
        each(c, QByteArrayView(reinterpret_cast<const char*>(p), n));
        p += n;
    }
    return true;
}

}  // namespace ui
