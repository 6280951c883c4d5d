#include "ui/TextGrid.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {
constexpr qsizetype kChunkChars = qsizetype(1) << 19;  // 1 MiB of text per block
}

void TextGrid::reset(int columns)
{
    columns_ = std::max(0, columns);
    rows_.clear();
    rows_.shrink_to_fit();
    ends_.clear();
    ends_.shrink_to_fit();
    chunks_.clear();
    chunkSizes_.clear();
    chunkUsed_ = 0;
    used_ = 0;
}

char16_t* TextGrid::reserve(qsizetype length, quint32& chunk, quint32& start)
{
    if (chunks_.empty() || chunkUsed_ + length > chunkSizes_.back()) {
        const qsizetype size = std::max(kChunkChars, length);
        chunks_.push_back(std::make_unique<char16_t[]>(static_cast<std::size_t>(size)));
        chunkSizes_.push_back(size);
        chunkUsed_ = 0;
    }
    chunk = static_cast<quint32>(chunks_.size() - 1);
    start = static_cast<quint32>(chunkUsed_);
    chunkUsed_ += length;
    used_ += length;
    return chunks_.back().get() + start;
}

void TextGrid::addRow(qint64 number, std::span<const QString> cells)
{
    qsizetype length = 0;
    const std::size_t n = std::min<std::size_t>(cells.size(), static_cast<std::size_t>(columns_));
    for (std::size_t c = 0; c < n; ++c)
        length += cells[c].size();
    Row row;
    row.number = std::max<qint64>(0, number);
    row.cellBase = static_cast<quint32>(ends_.size());
    char16_t* out = reserve(length, row.chunk, row.start);
    quint32 end = 0;
    for (int c = 0; c < columns_; ++c) {
        if (static_cast<std::size_t>(c) < n) {
            const QString& text = cells[static_cast<std::size_t>(c)];
            std::memcpy(out + end, text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
            end += static_cast<quint32>(text.size());
        }
        ends_.push_back(end);
    }
    rows_.push_back(row);
}

void TextGrid::addEmptyRows(int count)
{
    for (int i = 0; i < count; ++i)
        rows_.push_back(Row{});
}

QStringView TextGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return {};
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.number < 0)
        return {};
    const quint32 begin = column == 0 ? 0 : ends_[r.cellBase + static_cast<quint32>(column) - 1];
    const quint32 end = ends_[r.cellBase + static_cast<quint32>(column)];
    const char16_t* text = chunks_[r.chunk].get() + r.start;
    return QStringView(text + begin, static_cast<qsizetype>(end - begin));
}

bool TextGrid::setCell(int row, int column, QStringView text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_ ||
        rows_[static_cast<std::size_t>(row)].number < 0)
        return false;
    std::vector<QString> cells(static_cast<std::size_t>(columns_));
    qsizetype length = 0;
    for (int c = 0; c < columns_; ++c) {
        cells[static_cast<std::size_t>(c)] = c == column ? text.toString() : cell(row, c).toString();
        length += cells[static_cast<std::size_t>(c)].size();
    }
    Row& r = rows_[static_cast<std::size_t>(row)];
    const qsizetype before = ends_[r.cellBase + static_cast<quint32>(columns_) - 1];
    char16_t* out = reserve(length, r.chunk, r.start);
    quint32 end = 0;
    for (int c = 0; c < columns_; ++c) {
        const QString& t = cells[static_cast<std::size_t>(c)];
        std::memcpy(out + end, t.utf16(), static_cast<std::size_t>(t.size()) * sizeof(char16_t));
        end += static_cast<quint32>(t.size());
        ends_[r.cellBase + static_cast<quint32>(c)] = end;
    }
    used_ -= before;
    return true;
}

QString TextGrid::number(int row) const
{
    if (row < 0 || row >= rowCount() || rows_[static_cast<std::size_t>(row)].number < 0)
        return {};
    return QString::number(rows_[static_cast<std::size_t>(row)].number);
}

void TextGrid::sortBy(int column, const std::function<bool(QStringView, QStringView)>& less)
{
    std::vector<int> order(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(cell(a, column), cell(b, column)); });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (int i : order)
        sorted.push_back(rows_[static_cast<std::size_t>(i)]);
    rows_ = std::move(sorted);
}

}  // namespace ui

