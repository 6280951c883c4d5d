#include "ui/SummaryLine.h"

#include "core/FoldedSort.h"
#include "core/Text.h"
#include "core/Workers.h"
#include "storage/Windows1252.h"

#include <QColor>
#include <QFontMetrics>
#include <QSize>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ui {

namespace {

// The rows wrapLine cuts a line of `size` characters into; code(i) is the
// code of character i, and the line is read only as far as the cuts need.
// Each row is given to row(start, end) when kEnds; without, only counted (the
// next row begins at the first character after the cut that is not a blank,
// so where a row ends before its blanks is looked for only when it could be
// empty). Returns the number of rows.
template <bool kEnds, class Code, class Row>
qsizetype walkRows(qsizetype size, int columns, const Code& code, const Row& row)
{
    if (columns <= 0 || size <= columns) {
        row(0, size);
        return 1;
    }
    const auto blank = [&](qsizetype i) { return code(i) == u' '; };
    qsizetype rows = 0;
    qsizetype start = 0;
    while (start < size) {
        ++rows;
        if (size - start <= columns) {
            row(start, size);
            return rows;
        }
        // The row ends between two columns (at two blanks) when one ends in
        // its second half, else at its last blank; with none, the word is cut.
        qsizetype cut = -1;
        for (qsizetype i = start + columns - 1; i >= start + columns / 2 && cut < 0; --i)
            if (blank(i) && blank(i + 1))
                cut = i;
        if (cut < 0)
            for (qsizetype i = start + columns; i > start && cut < 0; --i)
                if (blank(i))
                    cut = i;
        qsizetype end = cut;
        if (kEnds || blank(start))
            while (end > start && blank(end - 1))
                --end;
        if (end <= start)
            end = start + columns;
        row(start, end);
        start = kEnds || end == start + columns ? end : cut;
        while (start < size && blank(start))
            ++start;
    }
    return rows;
}

}  // namespace

QString padValue(const QString& value, int width)
{
    QString padded = core::platformTrim(value);
    if (padded.size() > width)
        padded.truncate(width);
    else
        padded.append(QString(width - padded.size(), u' '));
    return padded;
}

RigaRiepilogo::RigaRiepilogo(storage::Layout layout, const std::vector<LineColumn>& columns) : layout_(layout)
{
    auto shape = std::make_shared<LineShape>();
    shape->columns.reserve(columns.size());
    values_.reserve(columns.size());
    for (const LineColumn& c : columns) {
        QByteArray captionBytes = storage::encodeWindows1252(c.caption);
        RecordValue value(layout, c.value);
        if (storage::decodeWindows1252(captionBytes) != c.caption || !value.encodable())
            encodable_ = false;
        // The value is written whole, then trimmed and cut or padded.
        maxBytes_ += captionBytes.size() + std::max<qsizetype>(value.maxBytes(), c.width);
        // ... and kept after its length (at most three bytes).
        maxValueBytes_ += 3 + value.maxBytes();
        shape->columns.push_back({c.caption, std::move(captionBytes), c.width});
        values_.push_back(std::move(value));
    }
    for (const LineShape::Column& c : shape->columns)
        shape->pieces.push_back({c.captionCopy.data(), static_cast<int>(c.captionBytes.size()), c.width});
    shape_ = std::move(shape);
}

QString RigaRiepilogo::build(const storage::RecordView& record) const
{
    if (encodable_) {
        QByteArray bytes(maxBytes_, Qt::Uninitialized);
        const char* end = writeBytes(record, bytes.data());
        return storage::decodeWindows1252(bytes.constData(), end - bytes.constData());
    }
    QString line;
    for (std::size_t c = 0; c < values_.size(); ++c) {
        const LineShape::Column& column = shape_->columns[c];
        line += column.caption;
        const QString value = values_[c].text(record);
        line += column.width > 0 ? padValue(value, column.width) : core::platformTrim(value);
    }
    return line;
}

int RigaRiepilogo::fixedLength() const
{
    int length = 0;
    for (const LineShape::Column& c : shape_->columns)
        length += static_cast<int>(c.caption.size()) + c.width;
    return length;
}

QStringList wrapLine(const QString& line, int columns)
{
    QStringList rows;
    walkRows<true>(
        line.size(), columns, [&](qsizetype i) { return line.at(i).unicode(); },
        [&](qsizetype start, qsizetype end) { rows << line.mid(start, end - start); });
    return rows;
}

char* RigaRiepilogo::writeValue(std::size_t c, const storage::RecordView& record, char* out) const
{
    // The value is written where it goes, then trimmed (the bytes up to 0x20
    // are the characters up to U+0020) and cut to its width.
    const auto blank = [](char b) { return static_cast<unsigned char>(b) <= 0x20; };
    char* end = values_[c].writeBytes(record, out);
    char* first = out;
    while (first < end && blank(*first))
        ++first;
    while (end > first && blank(end[-1]))
        --end;
    qsizetype length = end - first;
    const int width = shape_->columns[c].width;
    if (width > 0 && length > width)
        length = width;
    if (first > out)
        std::memmove(out, first, static_cast<std::size_t>(length));
    return out + length;
}

char* RigaRiepilogo::writeBytes(const storage::RecordView& record, char* out) const
{
    for (std::size_t c = 0; c < values_.size(); ++c) {
        const LineShape::Column& column = shape_->columns[c];
        if (!column.captionBytes.isEmpty()) {
            std::memcpy(out, column.captionBytes.constData(), static_cast<std::size_t>(column.captionBytes.size()));
            out += column.captionBytes.size();
        }
        char* const end = writeValue(c, record, out);
        if (column.width > 0 && end - out < column.width)
            std::memset(end, ' ', static_cast<std::size_t>(column.width - (end - out)));
        out = column.width > 0 ? out + column.width : end;
    }
    return out;
}

char* RigaRiepilogo::writeValues(const storage::RecordView& record, char* out) const
{
    for (std::size_t c = 0; c < values_.size(); ++c)
        out = placeLength(out, writeValue(c, record, out + 1));
    return out;
}

void SummaryLines::add(const RigaRiepilogo& line, const storage::RecordView& record, qint64 position)
{
    // The line's shape: one met before, or a new one (a kind byte tells it).
    std::size_t shape = shapes_.size();
    while (shape > 0 && shapes_[shape - 1] != line.shape())
        --shape;
    if (shape == 0 && line.encodable() && shapes_.size() + 1 < kWide) {
        shapes_.push_back(line.shape());
        shape = shapes_.size();
    }
    if (shape == 0) {
        add(line.build(record), position);
        return;
    }
    char* out = store_.reserve(1 + line.maxValueBytes());
    *out = static_cast<char>(shape);
    append(store_.commit(line.writeValues(record, out + 1) - out), position);
}

void SummaryLines::add(const QString& text, qint64 position)
{
    const QByteArray bytes = storage::encodeWindows1252(text);
    if (bytes.size() <= kLongestStoredText && storage::decodeWindows1252(bytes) == text) {
        char* out = store_.reserve(4 + bytes.size());
        out[0] = static_cast<char>(kBytes);
        if (!bytes.isEmpty())
            std::memcpy(out + 2, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        append(store_.commit(placeLength(out + 1, out + 2 + bytes.size()) - out), position);
        return;
    }
    // Its characters are not bytes: a sort reads every line as text.
    dropKeys();
    wide_.push_back(text);
    const auto index = static_cast<quint32>(wide_.size() - 1);
    char* out = store_.reserve(1 + sizeof index);
    out[0] = static_cast<char>(kWide);
    std::memcpy(out + 1, &index, sizeof index);
    append(store_.commit(1 + sizeof index), position);
}

void SummaryLines::append(quint64 offset, qint64 position)
{
    // Offsets and positions are kept in 32 bits: four gigabytes of lines,
    // four billion records.
    if (offset > 0xFFFFFFFFu || position < 0 || position > 0xFFFFFFFF)
        throw std::bad_alloc();
    if (keyed_) {
        items_.push_back({keyAt(reinterpret_cast<const unsigned char*>(store_.at(offset)), 0),
                          sortText(static_cast<quint32>(offset), static_cast<quint32>(position))});
    } else {
        entries_.push_back({static_cast<quint32>(offset), static_cast<quint32>(position)});
    }
}

void SummaryLines::reserve(qint64 lines, const RigaRiepilogo& line)
{
    const auto n = static_cast<std::size_t>(count() + lines);
    if (keyed_)
        items_.reserve(n);
    else
        entries_.reserve(n);
    store_.reserveMore(lines * (1 + line.maxValueBytes()));
}

void SummaryLines::append(SummaryLines&& part)
{
    if (part.count() == 0)
        return;
    if (count() == 0 && wide_.empty() && !removed_) {
        *this = std::move(part);
        return;
    }
    // The part's shapes as this list's: shape s there is shape kind[s] - 1 here.
    std::vector<unsigned char> kind(part.shapes_.size() + 1, 0);
    bool sameKinds = true;
    bool room = true;
    for (std::size_t s = 0; s < part.shapes_.size() && room; ++s) {
        std::size_t here = 0;
        while (here < shapes_.size() && shapes_[here] != part.shapes_[s])
            ++here;
        if (here == shapes_.size()) {
            room = shapes_.size() + 1 < kWide;
            if (room)
                shapes_.push_back(part.shapes_[s]);
        }
        kind[s + 1] = static_cast<unsigned char>(here + 1);
        sameKinds = sameKinds && here == s;
    }
    if (!room || !part.wide_.empty() || part.removed_) {
        // Rare (a line with a character outside Windows-1252): line by line.
        for (int i = 0; i < part.count(); ++i)
            add(part.text(i), part.position(i));
        return;
    }
    // The part's store after this one: its lines keep their order and move by `base`.
    const auto size = static_cast<std::size_t>(part.store_.size());
    const auto base = static_cast<quint64>(store_.size());
    if (base + size > 0xFFFFFFFFu)
        throw std::bad_alloc();
    char* const out = store_.reserve(static_cast<qsizetype>(size));
    std::memcpy(out, part.store_.at(0), size);
    store_.commit(static_cast<qsizetype>(size));
    if (!sameKinds) {
        auto* line = reinterpret_cast<unsigned char*>(out);
        const unsigned char* const end = line + size;
        while (line < end) {
            if (line[0] != kBytes)
                line[0] = kind[line[0]];
            const unsigned char* next = nullptr;
            lengthAt(line, &next);
            line = const_cast<unsigned char*>(next);
        }
    }
    if (keyed_ && !part.keyed_)
        dropKeys();
    const auto moved = [&](quint64 text) {
        const Entry e = entryOf(text);
        return sortText(static_cast<quint32>(e.offset + base), e.position);
    };
    if (keyed_) {
        for (const core::FoldedItem& item : part.items_)
            items_.push_back({item.key, moved(item.text)});
    } else if (part.keyed_) {
        for (const core::FoldedItem& item : part.items_)
            entries_.push_back(entryOf(moved(item.text)));
    } else {
        for (const Entry& e : part.entries_)
            entries_.push_back({static_cast<quint32>(e.offset + base), e.position});
    }
}

SummaryLines SummaryLines::joined(std::vector<SummaryLines>&& parts)
{
    SummaryLines lines;
    if (!parts.empty())
        lines = std::move(parts.front());
    // Room for every part at once: the list grows only once.
    qsizetype bytes = 0;
    std::size_t count = static_cast<std::size_t>(lines.count());
    for (std::size_t p = 1; p < parts.size(); ++p) {
        bytes += parts[p].store_.size();
        count += static_cast<std::size_t>(parts[p].count());
    }
    lines.store_.reserveMore(bytes);
    if (lines.keyed_)
        lines.items_.reserve(count);
    else
        lines.entries_.reserve(count);
    for (std::size_t p = 1; p < parts.size(); ++p)
        lines.append(std::move(parts[p]));
    parts.clear();
    return lines;
}

core::FoldedKey SummaryLines::keyAt(const unsigned char* line, int level) const
{
    static const core::FoldedRanks ranks = core::foldedRanks(storage::windows1252Codes());
    char bytes[32];
    return core::foldedKey(ranks, bytes, copyBytes(line, qsizetype(level) * 16, 16, bytes));
}

void SummaryLines::dropKeys()
{
    if (!keyed_)
        return;
    entries_ = core::LargeVector<Entry>::convertedFrom(std::move(items_),
                                                       [](const core::FoldedItem& item) { return entryOf(item.text); });
    keyed_ = false;
}

qsizetype SummaryLines::copyBytes(const unsigned char* line, qsizetype from, qsizetype count, char* out) const
{
    const unsigned char* p = line + 1;
    if (line[0] == kBytes) {
        const qsizetype length = readLength(p);
        const qsizetype n = std::clamp<qsizetype>(length - from, 0, count);
        if (n > 0)
            std::memcpy(out, p + from, static_cast<std::size_t>(n));
        return n;
    }
    // A shape's line: each column's caption, then its value padded to its
    // width with blanks (a column without a width: the value as it is). The
    // pieces are short: they are copied 16 bytes at a time, the bytes beyond
    // a piece written over by the next one (its source and `out` have room).
    static const char kBlanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const auto copy = [](char* to, const char* bytes, qsizetype n) {
        for (qsizetype k = 0; k < n; k += 16)
            std::memcpy(to + k, bytes + k, 16);
    };
    const qsizetype to = from + count;
    qsizetype at = 0;  // where the piece being walked begins in the line
    char* const start = out;
    for (const LineShape::Piece& column : shapes_[line[0] - 1]->pieces) {
        const qsizetype caption = column.captionLength;
        if (at + caption > from) {
            const qsizetype begin = from > at ? from - at : 0;
            const qsizetype end = std::min(caption, to - at);
            copy(out, column.caption + begin, end - begin);
            out += end - begin;
        }
        at += caption;
        if (at >= to)
            break;
        const qsizetype length = readLength(p);
        const qsizetype span = column.width > 0 ? column.width : length;
        if (at + span > from) {
            const qsizetype begin = from > at ? from - at : 0;
            const qsizetype end = std::min(span, to - at);
            const qsizetype copied = std::min(end, length);
            if (copied > begin) {
                copy(out, reinterpret_cast<const char*>(p) + begin, copied - begin);
                out += copied - begin;
            }
            for (qsizetype k = std::max(begin, copied); k < end; k += 16)
                std::memcpy(out + (k - std::max(begin, copied)), kBlanks, 16);
            out += end - std::max(begin, copied);
        }
        at += span;
        p += length;
        if (at >= to)
            break;
    }
    return out - start;
}

qsizetype SummaryLines::lengthAt(const unsigned char* line, const unsigned char** next) const
{
    const unsigned char* p = line + 1;
    qsizetype length = 0;
    if (line[0] == kBytes) {
        length = readLength(p);
        p += length;
    } else if (line[0] == kWide) {
        quint32 index = 0;
        std::memcpy(&index, p, sizeof index);
        p += sizeof index;
        length = wide_[index].size();
    } else {
        for (const LineShape::Piece& column : shapes_[line[0] - 1]->pieces) {
            const qsizetype value = readLength(p);
            p += value;
            length += column.captionLength + (column.width > 0 ? column.width : value);
        }
    }
    if (next)
        *next = p;
    return length;
}

QString SummaryLines::text(int i) const
{
    const unsigned char* line = at(static_cast<std::size_t>(i));
    if (line[0] == kWide) {
        quint32 index = 0;
        std::memcpy(&index, line + 1, sizeof index);
        return wide_[index];
    }
    const qsizetype length = lengthAt(line);
    QVarLengthArray<char, 512> bytes(length + 16);
    copyBytes(line, 0, length, bytes.data());
    return storage::decodeWindows1252(bytes.constData(), length);
}

qsizetype SummaryLines::length(int i) const { return lengthAt(at(static_cast<std::size_t>(i))); }

qsizetype SummaryLines::rowsAt(const unsigned char* line, int columns) const
{
    const qsizetype length = lengthAt(line);
    if (columns <= 0 || length <= columns)
        return 1;
    const auto ignore = [](qsizetype, qsizetype) {};
    if (line[0] == kWide) {
        quint32 index = 0;
        std::memcpy(&index, line + 1, sizeof index);
        const QString& text = wide_[index];
        return walkRows<false>(
            text.size(), columns, [&](qsizetype k) { return text.at(k).unicode(); }, ignore);
    }
    // A line is copied whole to be measured; a very long one a window at a
    // time, as the row count reads it (around the ends of its rows). The
    // blank is the same byte in Windows-1252.
    constexpr qsizetype kWindow = 512;
    char window[kWindow + 16];
    if (length <= kWindow) {
        copyBytes(line, 0, length, window);
        return walkRows<false>(
            length, columns, [&](qsizetype k) { return char16_t(static_cast<unsigned char>(window[k])); }, ignore);
    }
    qsizetype from = 0;
    qsizetype held = 0;
    return walkRows<false>(
        length, columns,
        [&](qsizetype k) {
            if (k < from || k >= from + held) {
                from = std::max<qsizetype>(0, k - kWindow / 2);
                held = copyBytes(line, from, kWindow, window);
            }
            return char16_t(static_cast<unsigned char>(window[k - from]));
        },
        ignore);
}

core::LargeVector<quint64> SummaryLines::rowsBefore(int columns) const
{
    const auto n = static_cast<std::size_t>(count());
    core::LargeVector<quint64> before;
    before.resizeForOverwrite(n + 1);
    before[0] = 0;
    // Each part sums its own lines' rows; the rows of the parts before it are
    // added afterwards.
    const std::size_t parts = n >= kMeasuredApartFrom ? core::workShares() : 1;
    const auto first = [&](std::size_t p) { return n * p / parts; };
    std::vector<quint64> partRows(parts, 0);
    core::shareWork(parts, [&](std::size_t p) {
        // The lines lie in the store in the order they were added: in a sorted
        // list the next ones are fetched while one is measured.
        constexpr std::size_t kAhead = 8;
        quint64 sum = 0;
        const std::size_t end = first(p + 1);
        for (std::size_t i = first(p); i < end; ++i) {
            if (i + kAhead < end)
                __builtin_prefetch(at(i + kAhead));
            sum += static_cast<quint64>(rowsAt(at(i), columns));
            before[i + 1] = sum;
        }
        partRows[p] = sum;
    });
    if (parts > 1) {
        std::vector<quint64> base(parts, 0);
        for (std::size_t p = 1; p < parts; ++p)
            base[p] = base[p - 1] + partRows[p - 1];
        core::shareWork(parts - 1, [&](std::size_t p) {
            for (std::size_t i = first(p + 1); i < first(p + 2); ++i)
                before[i + 1] += base[p + 1];
        });
    }
    return before;
}

void SummaryLines::sortFolded()
{
    const std::size_t n = static_cast<std::size_t>(count());
    if (n < 2) {
        dropKeys();
        return;
    }
    if (!wide_.empty()) {
        // Lines kept as they are: every line as text.
        std::vector<QString> texts(n);
        for (std::size_t i = 0; i < n; ++i)
            texts[i] = text(static_cast<int>(i));
        const std::vector<qsizetype> order = core::foldedOrder(qsizetype(n), [&](qsizetype i) -> core::SortText {
            const QString& t = texts[static_cast<std::size_t>(i)];
            return {reinterpret_cast<const char16_t*>(t.constData()), nullptr, t.size()};
        });
        core::LargeVector<Entry> sorted;
        sorted.resizeForOverwrite(n);
        for (std::size_t k = 0; k < n; ++k)
            sorted[k] = entries_[static_cast<std::size_t>(order[k])];
        entries_ = std::move(sorted);
        return;
    }
    // Each line is sorted as its offset and position: lines lie in the store
    // in the order they were added, so equal lines keep that order.
    if (!keyed_) {
        items_.resizeForOverwrite(n);
        for (std::size_t i = 0; i < n; ++i)
            items_[i] = {keyAt(at(i), 0), sortText(entries_[i].offset, entries_[i].position)};
        entries_.release();
        keyed_ = true;
    }
    const auto line = [this](quint64 text) {
        return reinterpret_cast<const unsigned char*>(store_.at(entryOf(text).offset));
    };
    core::sortFoldedShared(
        items_.data(), n, [&](quint64 text, int level) { return keyAt(line(text), level); },
        [&](quint64 text) { __builtin_prefetch(line(text)); });
    dropKeys();
}

void SummaryLines::remove(int i)
{
    dropKeys();
    entries_.erase(static_cast<std::size_t>(i));
    removed_ = true;
}

QFont listFont(int pointSize)
{
    QFont font(QStringLiteral("Courier New"), pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

SummaryListModel::SummaryListModel(QObject* parent, int pointSize)
    : QAbstractListModel(parent), font_(listFont(pointSize)), lineSpacing_(QFontMetrics(font_).lineSpacing()),
      charWidth_(QFontMetricsF(font_).horizontalAdvance(u'M'))
{}

int SummaryListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SummaryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole: return shownRows(index.row()).join(u'\n');
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignLeft | Qt::AlignTop);
    case Qt::FontRole: return font_;
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::SizeHintRole: {
        const int width =
            itemWidth_ > 0 ? itemWidth_
                           : static_cast<int>(std::ceil(charWidth_ * static_cast<qreal>(lines_.length(index.row()))));
        return QSize(width, lineHeight(index.row()));
    }
    default: return {};
    }
}

void SummaryListModel::setLines(SummaryLines lines, bool sorted)
{
    if (sorted)
        lines.sortFolded();
    beginResetModel();
    lines_ = std::move(lines);
    forgetRows();
    endResetModel();
}

void SummaryListModel::clear() { setLines({}, false); }

void SummaryListModel::removeLine(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    lines_.remove(row);
    forgetRows();
    endRemoveRows();
}

QStringList SummaryListModel::lines() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out << lines_.text(i);
    return out;
}

void SummaryListModel::setRowWidth(int itemWidth, int textWidth)
{
    if (itemWidth == itemWidth_ && textWidth == textWidth_)
        return;
    itemWidth_ = itemWidth;
    textWidth_ = textWidth;
    if (count() > 0) {
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
    }
}

int SummaryListModel::columns() const
{
    if (textWidth_ <= 0)
        return 0;
    // Lines are fixed-width: every character is as wide as any other.
    return std::max(1, static_cast<int>(textWidth_ / charWidth_));
}

QStringList SummaryListModel::shownRows(int row) const { return wrapLine(line(row), columns()); }

void SummaryListModel::forgetRows()
{
    measuredColumns_ = -1;
    rowsBefore_.release();
}

quint64 SummaryListModel::rowsBefore(int row) const
{
    // Measured when the view first asks where a line lies once the list's
    // width has settled (a window being laid out resizes its list several
    // times first), then kept for that width.
    const int columns = this->columns();
    if (measuredColumns_ != columns) {
        rowsBefore_ = columns > 0 ? lines_.rowsBefore(columns) : core::LargeVector<quint64>();
        measuredColumns_ = columns;
    }
    return rowsBefore_.empty() ? static_cast<quint64>(row) : rowsBefore_[static_cast<std::size_t>(row)];
}

qint64 SummaryListModel::lineTop(int row) const
{
    // Each line is its rows and two pixels more.
    return static_cast<qint64>(rowsBefore(row)) * lineSpacing_ + qint64(2) * row;
}

int SummaryListModel::lineAt(qint64 y) const
{
    // The last line that begins at or above y.
    int first = 0;
    int last = count() - 1;
    while (first < last) {
        const int middle = first + (last - first + 1) / 2;
        if (lineTop(middle) <= y)
            first = middle;
        else
            last = middle - 1;
    }
    return std::max(0, first);
}
}  // namespace ui
