/*
 * Holds a grid of text cells in which each row carries a 32-bit running number. A row whose cells
 * all have Windows-1252 bytes, each no longer than kLongestStoredText, is kept as its cells' bytes
 * led by their lengths in store_. Any other row keeps its cells as QStrings in text_, and an empty
 * row keeps neither. Row.length tells the three kinds apart (kText, kEmpty or a byte row), and
 * Row.offset points into text_ or the store. append() joins the grids that parts filled, and
 * sortFolded() reorders only rows_.
 */
#include "ui/TextGrid.h"

#include "core/FoldedSort.h"
#include "core/Text.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

// The cell's text in Windows-1252, when it has no other character.
bool encode(QStringView text, QByteArray& out)
{
    out = storage::encodeWindows1252(text);
    // The text has no other character exactly when decoding the bytes gives back the same text.
    return storage::decodeWindows1252(out) == text;
}

}  // namespace

quint32 TextGrid::numberOf(qint64 number)
{
    // Running numbers are kept in 32 bits: four billion records.
    if (number > 0xFFFFFFFF)
        throw std::bad_alloc();
    return static_cast<quint32>(std::max<qint64>(0, number));
}

void TextGrid::reset(int columns)
{
    columns_ = std::max(0, columns);
    rows_.release();
    store_.clear();
    joined_.clear();
    text_.clear();
    text_.shrink_to_fit();
    characters_ = 0;
}

void TextGrid::addRow(qint64 number, std::span<const QString> cells)
{
    std::vector<QByteArray> bytes(static_cast<std::size_t>(columns_));
    qsizetype total = 0;
    bool encoded = true;
    // The loop stops at the first cell that cannot be kept as bytes. total is the byte length of
    // the whole row, which addEncodedRow needs before it writes.
    for (int c = 0; c < columns_ && encoded; ++c) {
        const auto i = static_cast<std::size_t>(c);
        encoded = encode(i < cells.size() ? QStringView(cells[i]) : QStringView(), bytes[i]) &&
                  bytes[i].size() <= kLongestStoredText;
        total += bytes[i].size();
    }
    // Here every cell is kept as text, and a column with no cell given gets an empty text.
    if (!encoded) {
        std::vector<QString> texts;
        for (int c = 0; c < columns_; ++c) {
            const auto i = static_cast<std::size_t>(c);
            texts.push_back(i < cells.size() ? cells[i] : QString());
        }
        addText(number, std::move(texts));
        return;
    }
    // The writer copies column c's bytes to out and returns where they end.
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
    rows_.push_back({text_.size() - 1, numberOf(number), kText});
}

void TextGrid::reserve(qint64 rows, qsizetype maxBytes)
{
    // One of many grids filled at once: a small one takes small pages.
    const qint64 bytes = rows * (maxBytes + 3 * qsizetype(columns_));
    if (bytes < qint64(core::kPartSmallPagesBelow)) {
        rows_.useSmallPages();
        store_.useSmallPages();
    }
    rows_.reserve(rows_.size() + static_cast<std::size_t>(rows));
    store_.reserveMore(bytes);
}

void TextGrid::append(TextGrid&& part, qint64 numberBase)
{
    // This grid's store and the part's go after the stores joined before:
    // no byte moves, the part's rows only count their stores from `base`.
    joined_.push_back(std::move(store_));
    const quint64 base = segmentBase();
    for (TextStore& store : part.joined_)
        joined_.push_back(std::move(store));
    store_ = std::move(part.store_);
    const auto texts = static_cast<quint64>(text_.size());
    rows_.reserve(rows_.size() + part.rows_.size());
    // The part's byte rows move up by base, its text rows by this grid's text count, and its
    // numbers by numberBase. Empty rows are kept as they are.
    for (const Row& r : part.rows_) {
        Row moved = r;
        if (r.length == kText)
            moved.offset += texts;
        else if (r.length != kEmpty)
            moved.offset += base;
        if (r.length != kEmpty)
            moved.number = numberOf(r.number + numberBase);
        rows_.push_back(moved);
    }
    for (std::vector<QString>& cells : part.text_)
        text_.push_back(std::move(cells));
    characters_ += part.characters_;
    // The part's stores now belong to this grid, so the part is emptied.
    part.reset(part.columns_);
}

void TextGrid::addEmptyRows(int count)
{
    for (int i = 0; i < count; ++i)
        rows_.push_back(Row{});
}

QByteArrayView TextGrid::encodedCell(const Row& row, int column) const
{
    const unsigned char* p = cellsOf(row);
    // Each earlier cell is skipped by its length, so reaching column c takes c steps.
    for (int c = 0; c < column; ++c)
        p += readLength(p);
    const qsizetype n = readLength(p);
    return QByteArrayView(reinterpret_cast<const char*>(p), n);
}

QString TextGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return {};
    const Row& r = rowAt(row);
    // An empty row reads as an empty text in every column.
    if (r.length == kEmpty)
        return {};
    if (r.length == kText)
        return text_[r.offset][static_cast<std::size_t>(column)];
    const QByteArrayView bytes = encodedCell(r, column);
    return storage::decodeWindows1252(bytes.data(), bytes.size());
}

bool TextGrid::setCell(int row, int column, QStringView text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_ || rowAt(row).length == kEmpty)
        return false;
    // A byte row cannot grow in place, so the whole row is built again with the new cell. Its old
    // cells' characters are taken off characters_ before it is added.
    std::vector<QString> cells(static_cast<std::size_t>(columns_));
    for (int c = 0; c < columns_; ++c)
        cells[static_cast<std::size_t>(c)] = c == column ? text.toString() : cell(row, c);
    const Row old = rowAt(row);
    for (int c = 0; c < columns_; ++c)
        characters_ -= cell(row, c).size();
    // The row is added again at the end, then put back in its place.
    addRow(old.number, cells);
    // The new row takes the old one's place and number. The old bytes stay in the store, unused.
    rows_[static_cast<std::size_t>(row)] = rows_.back();
    rows_.pop_back();
    return true;
}

QString TextGrid::number(int row) const
{
    if (row < 0 || row >= rowCount() || rowAt(row).length == kEmpty)
        return {};
    return QString::number(rowAt(row).number);
}

void TextGrid::sortFolded(int column)
{
    if (column < 0 || column >= columns_)
        return;
    const std::size_t n = rows_.size();
    core::LargeVector<quint32> order;
    order.resizeForOverwrite(n);
    // When there are no text rows, keys are read straight from the bytes, 16 characters a level.
    // The prefetch asks for a row's cells before the sort reads them.
    if (text_.empty()) {
        // Every cell is bytes (an empty design row: an empty text).
        static const core::FoldedRanks ranks = core::foldedRanks(storage::windows1252Codes());
        const auto key = [&](quint64 i, int level) {
            const Row& r = rows_[static_cast<std::size_t>(i)];
            if (r.length == kEmpty)
                return core::FoldedKey{};
            const QByteArrayView cell = encodedCell(r, column);
            // For example, a 20-byte cell at level 2 has from = min(20, 32) = 20, which gives an
            // empty key.
            const qsizetype from = std::min<qsizetype>(cell.size(), qsizetype(level) * 16);
            return core::foldedKey(ranks, cell.data() + from, cell.size() - from);
        };
        core::LargeVector<core::FoldedItem> items;
        items.resizeForOverwrite(n);
        for (std::size_t i = 0; i < n; ++i)
            items[i] = {key(i, 0), i};
        core::sortFolded(items.data(), n, key,
                         [&](quint64 i) { __builtin_prefetch(cellsOf(rows_[static_cast<std::size_t>(i)])); });
        for (std::size_t k = 0; k < n; ++k)
            order[k] = static_cast<quint32>(items[k].text);
    } else {
        // Cells kept as text are sorted from their UTF-16; the others from their bytes.
        const std::vector<qsizetype> sorted = core::foldedOrder(
            rowCount(),
            [&](qsizetype i) -> core::SortText {
                const Row& r = rows_[static_cast<std::size_t>(i)];
                if (r.length == kEmpty)
                    return {};
                if (r.length == kText) {
                    const QString& text = text_[r.offset][static_cast<std::size_t>(column)];
                    return {reinterpret_cast<const char16_t*>(text.constData()), nullptr, text.size()};
                }
                const QByteArrayView bytes = encodedCell(r, column);
                return {nullptr, bytes.data(), bytes.size()};
            },
            storage::windows1252Codes());
        for (std::size_t k = 0; k < n; ++k)
            order[k] = static_cast<quint32>(sorted[k]);
    }
    core::LargeVector<Row> sorted;
    sorted.resizeForOverwrite(n);
    // Only the Row entries move, while stores and texts stay where they are.
    for (std::size_t k = 0; k < n; ++k)
        sorted[k] = rows_[order[k]];
    rows_ = std::move(sorted);
}

}  // namespace ui
