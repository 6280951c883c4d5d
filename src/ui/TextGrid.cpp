#include "ui/TextGrid.h"

#include "core/Text.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

constexpr qsizetype kLongestCell = 0x3FFFFF;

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

void TextGrid::addRow(qint64 number, std::span<const QString> cells)
{
    std::vector<QByteArray> bytes(static_cast<std::size_t>(columns_));
    qsizetype total = 0;
    bool encoded = true;
    for (int c = 0; c < columns_ && encoded; ++c) {
        const auto i = static_cast<std::size_t>(c);
        encoded = encode(i < cells.size() ? QStringView(cells[i]) : QStringView(), bytes[i]) &&
                  bytes[i].size() <= kLongestCell;
        total += bytes[i].size();
    }
    if (!encoded) {
        std::vector<QString> texts;
        for (int c = 0; c < columns_; ++c) {
            const auto i = static_cast<std::size_t>(c);
            texts.push_back(i < cells.size() ? cells[i] : QString());
        }
        addText(number, std::move(texts));
        return;
    }
    addEncodedRow(number, total, [&](int c, char* out) {
        const QByteArray& cell = bytes[static_cast<std::size_t>(c)];
        if (!cell.isEmpty())
            std::memcpy(out, cell.constData(), static_cast<std::size_t>(cell.size()));
        return out + cell.size();
    });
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
