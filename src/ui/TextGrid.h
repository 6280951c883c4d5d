#pragma once
// The cells of an export grid, kept compactly: a row is the Windows-1252 bytes
// of its cells (one byte a character, as the record files hold them), each
// cell after its length, in large shared blocks, so that a grid of a million
// records with 25 columns holds little more than their text. A row with a
// character Windows-1252 does not have keeps its cells as they are. Each row
// also carries its running number (the grid's column 0).
#include "core/BulkMemory.h"
#include "ui/TextBlocks.h"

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
    // together take at most `maxBytes` bytes (none longer than 0x3FFFFF).
    template <class WriteCell>
    void addEncodedRow(qint64 number, qsizetype maxBytes, WriteCell&& write);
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
        return r.number < 0 || r.ref.block == kText ? 0 : qsizetype(r.ref.length);
    }

    // Characters held by the cells (for the memory budget).
    qsizetype characters() const { return characters_; }

private:
    struct Row {
        qint64 number = -1;   // -1: an empty row
        TextBlocks::Ref ref;  // ref.block kText: the row is text_[ref.start]
    };
    static constexpr quint32 kText = 0xFFFFFFFF;
    const Row& rowAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    // The bytes of cell `column` of an encoded row.
    QByteArrayView encodedCell(const Row& row, int column) const;
    void addText(qint64 number, std::vector<QString> cells);

    int columns_ = 0;
    core::BulkVector<Row> rows_;
    TextBlocks blocks_;
    std::vector<std::vector<QString>> text_;
    qsizetype characters_ = 0;
};

// A cell's length before its bytes: one byte below 0x80, else two bytes (up to
// 0x3FFF, the first 10xxxxxx) or three (up to 0x3FFFFF, the first 11xxxxxx).
namespace text_grid_detail {
inline qsizetype readLength(const unsigned char*& p)
{
    if (p[0] < 0x80)
        return *p++;
    if (p[0] < 0xC0) {
        const qsizetype n = qsizetype(p[0] & 0x3F) << 8 | p[1];
        p += 2;
        return n;
    }
    const qsizetype n = qsizetype(p[0] & 0x3F) << 16 | qsizetype(p[1]) << 8 | p[2];
    p += 3;
    return n;
}
// Puts the length of the cell written at out + 1 .. end before it, moving the
// bytes when the length takes more than one byte; returns the cell's end.
inline char* placeLength(char* out, char* end)
{
    const qsizetype n = end - (out + 1);
    auto* length = reinterpret_cast<unsigned char*>(out);
    if (n < 0x80) {
        length[0] = static_cast<unsigned char>(n);
        return end;
    }
    const qsizetype extra = n <= 0x3FFF ? 1 : 2;
    std::memmove(out + 1 + extra, out + 1, static_cast<std::size_t>(n));
    if (extra == 1) {
        length[0] = static_cast<unsigned char>(0x80 | (n >> 8));
        length[1] = static_cast<unsigned char>(n & 0xFF);
    } else {
        length[0] = static_cast<unsigned char>(0xC0 | (n >> 16));
        length[1] = static_cast<unsigned char>((n >> 8) & 0xFF);
        length[2] = static_cast<unsigned char>(n & 0xFF);
    }
    return end + extra;
}
}  // namespace text_grid_detail

template <class WriteCell>
void TextGrid::addEncodedRow(qint64 number, qsizetype maxBytes, WriteCell&& write)
{
    char* const start = blocks_.reserve(maxBytes + 3 * qsizetype(columns_));
    char* out = start;
    for (int c = 0; c < columns_; ++c) {
        char* const end = write(c, out + 1);
        characters_ += end - (out + 1);
        out = text_grid_detail::placeLength(out, end);
    }
    rows_.push_back({number < 0 ? 0 : number, blocks_.commit(out - start)});
}

template <class Each>
bool TextGrid::forEachEncodedCell(int row, Each&& each) const
{
    const Row& r = rowAt(row);
    if (r.number < 0 || r.ref.block == kText)
        return false;
    const QByteArrayView bytes = blocks_.view(r.ref);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (int c = 0; c < columns_; ++c) {
        const qsizetype n = text_grid_detail::readLength(p);
        each(c, QByteArrayView(reinterpret_cast<const char*>(p), n));
        p += n;
    }
    return true;
}

}  // namespace ui
