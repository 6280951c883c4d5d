#include "ui/TextGrid.h"

#include "core/Text.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

constexpr qsizetype kLongestCell = 0x3FFFFF;

// Writes a cell's length (see text_grid_detail::readLength); returns the end.
unsigned char* writeLength(unsigned char* out, qsizetype n)
{
    if (n < 0x80) {
        *out++ = static_cast<unsigned char>(n);
    } else if (n <= 0x3FFF) {
        *out++ = static_cast<unsigned char>(0x80 | (n >> 8));
        *out++ = static_cast<unsigned char>(n & 0xFF);
    } else {
        *out++ = static_cast<unsigned char>(0xC0 | (n >> 16));
        *out++ = static_cast<unsigned char>((n >> 8) & 0xFF);
        *out++ = static_cast<unsigned char>(n & 0xFF);
    }
    return out;
}

// The cell's text in Windows-1252, when it has no other character.
bool encode(QStringView text, QByteArray& out)
{
    out = storage::encodeWindows1252(text);
    return storage::decodeWindows1252(out) == text;
}

}  // namespace

void TextGrid::reset(int columns)
{
    columns_ = std::max(0, columns);
    rows_ = {};
    blocks_.clear();
    text_.clear();
    text_.shrink_to_fit();
    characters_ = 0;
}

void TextGrid::addEncodedRow(qint64 number, QByteArrayView cells, std::span<const qsizetype> ends)
{
    char* const start = blocks_.reserve(cells.size() + 3 * qsizetype(columns_));
    auto* out = reinterpret_cast<unsigned char*>(start);
    qsizetype begin = 0;
    for (int c = 0; c < columns_; ++c) {
        const qsizetype end = static_cast<std::size_t>(c) < ends.size() ? ends[static_cast<std::size_t>(c)] : begin;
        const qsizetype n = end - begin;
        if (n > kLongestCell) {
            // Too long for a length prefix: kept as text.
            std::vector<QString> texts;
            qsizetype from = 0;
            for (int k = 0; k < columns_; ++k) {
                const qsizetype to = static_cast<std::size_t>(k) < ends.size() ? ends[static_cast<std::size_t>(k)] : from;
                texts.push_back(storage::decodeWindows1252(cells.data() + from, to - from));
                from = to;
            }
            addText(number, std::move(texts));
            return;
        }
        out = writeLength(out, n);
        if (n > 0)
            std::memcpy(out, cells.data() + begin, static_cast<std::size_t>(n));
        out += n;
        characters_ += n;
        begin = end;
    }
    rows_.push_back({std::max<qint64>(0, number), blocks_.commit(reinterpret_cast<char*>(out) - start)});
}

void TextGrid::addRow(qint64 number, std::span<const QString> cells)
{
    QByteArray bytes;
    std::vector<qsizetype> ends;
    QByteArray cell;
    for (int c = 0; c < columns_; ++c) {
        const QString text = static_cast<std::size_t>(c) < cells.size() ? cells[static_cast<std::size_t>(c)] : QString();
        if (!encode(text, cell)) {
            std::vector<QString> texts;
            for (int k = 0; k < columns_; ++k)
                texts.push_back(static_cast<std::size_t>(k) < cells.size() ? cells[static_cast<std::size_t>(k)]
                                                                           : QString());
            addText(number, std::move(texts));
            return;
        }
        bytes += cell;
        ends.push_back(bytes.size());
    }
    addEncodedRow(number, bytes, ends);
}

void TextGrid::addText(qint64 number, std::vector<QString> cells)
{
    for (const QString& c : cells)
        characters_ += c.size();
    text_.push_back(std::move(cells));
    rows_.push_back({std::max<qint64>(0, number), {kText, static_cast<quint32>(text_.size() - 1), 0}});
}

void TextGrid::addEmptyRows(int count)
{
    for (int i = 0; i < count; ++i)
        rows_.push_back(Row{});
}

QByteArrayView TextGrid::encodedCell(const Row& row, int column) const
{
    const QByteArrayView bytes = blocks_.view(row.ref);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (int c = 0; c < column; ++c)
        p += text_grid_detail::readLength(p);
    const qsizetype n = text_grid_detail::readLength(p);
    return QByteArrayView(reinterpret_cast<const char*>(p), n);
}

QString TextGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return {};
    const Row& r = rowAt(row);
    if (r.number < 0)
        return {};
    if (r.ref.block == kText)
        return text_[r.ref.start][static_cast<std::size_t>(column)];
    const QByteArrayView bytes = encodedCell(r, column);
    return storage::decodeWindows1252(bytes.data(), bytes.size());
}

bool TextGrid::setCell(int row, int column, QStringView text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_ || rowAt(row).number < 0)
        return false;
    std::vector<QString> cells(static_cast<std::size_t>(columns_));
    for (int c = 0; c < columns_; ++c)
        cells[static_cast<std::size_t>(c)] = c == column ? text.toString() : cell(row, c);
    const Row old = rowAt(row);
    for (int c = 0; c < columns_; ++c)
        characters_ -= cell(row, c).size();
    // The row is added again at the end, then put back in its place.
    addRow(old.number, cells);
    rows_[static_cast<std::size_t>(row)] = rows_.back();
    rows_.pop_back();
    return true;
}

QString TextGrid::number(int row) const
{
    if (row < 0 || row >= rowCount() || rowAt(row).number < 0)
        return {};
    return QString::number(rowAt(row).number);
}

void TextGrid::sortFolded(int column)
{
    if (column < 0 || column >= columns_)
        return;
    // Cells kept as text are sorted from their UTF-16; the others from their bytes.
    const core::BulkVector<qsizetype> order = core::foldedOrder(
        rowCount(),
        [&](qsizetype i) -> core::SortText {
            const Row& r = rows_[static_cast<std::size_t>(i)];
            if (r.number < 0)
                return {};
            if (r.ref.block == kText) {
                const QString& text = text_[r.ref.start][static_cast<std::size_t>(column)];
                return {reinterpret_cast<const char16_t*>(text.constData()), nullptr, text.size()};
            }
            const QByteArrayView bytes = encodedCell(r, column);
            return {nullptr, bytes.data(), bytes.size()};
        },
        storage::windows1252Codes());
    core::BulkVector<Row> sorted;
    sorted.reserve(rows_.size());
    for (qsizetype i : order)
        sorted.push_back(rows_[static_cast<std::size_t>(i)]);
    rows_ = std::move(sorted);
}

}  // namespace ui
