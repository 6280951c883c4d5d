#include "ui/SummaryLine.h"

#include "core/Text.h"
#include "storage/Windows1252.h"

#include <QColor>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

namespace {

// The rows wrapLine cuts a line of `size` characters into, given one by one to
// row(start, end); code(i) is the code of character i. The line is read only
// as far as the cuts need.
template <class Code, class Row>
void cutRows(qsizetype size, int columns, const Code& code, const Row& row)
{
    if (columns <= 0 || size <= columns) {
        row(0, size);
        return;
    }
    const auto blank = [&](qsizetype i) { return code(i) == u' '; };
    qsizetype start = 0;
    while (start < size) {
        if (size - start <= columns) {
            row(start, size);
            return;
        }
        // The row ends between two columns (at two blanks) when one ends in
        // its second half, else at its last blank; with none, the word is cut.
        qsizetype end = -1;
        for (qsizetype i = start + columns - 1; i >= start + columns / 2 && end < 0; --i)
            if (blank(i) && blank(i + 1))
                end = i;
        if (end < 0)
            for (qsizetype i = start + columns; i > start && end < 0; --i)
                if (blank(i))
                    end = i;
        while (end > start && blank(end - 1))
            --end;
        if (end <= start)
            end = start + columns;
        row(start, end);
        start = end;
        while (start < size && blank(start))
            ++start;
    }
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
    columns_.reserve(columns.size());
    for (const LineColumn& c : columns) {
        QByteArray captionBytes = storage::encodeWindows1252(c.caption);
        RecordValue value(layout, c.value);
        if (storage::decodeWindows1252(captionBytes) != c.caption || !value.encodable())
            encodable_ = false;
        // The value is written whole, then trimmed and cut or padded.
        maxBytes_ += captionBytes.size() + std::max<qsizetype>(value.maxBytes(), c.width);
        columns_.push_back({c.caption, std::move(captionBytes), std::move(value), c.width});
    }
}

QString RigaRiepilogo::build(const storage::RecordView& record) const
{
    if (encodable_) {
        QByteArray bytes(maxBytes_, Qt::Uninitialized);
        const char* end = writeBytes(record, bytes.data());
        return storage::decodeWindows1252(bytes.constData(), end - bytes.constData());
    }
    QString line;
    for (const Column& c : columns_) {
        line += c.caption;
        const QString value = c.value.text(record);
        line += c.width > 0 ? padValue(value, c.width) : core::platformTrim(value);
    }
    return line;
}

int RigaRiepilogo::fixedLength() const
{
    int length = 0;
    for (const Column& c : columns_)
        length += static_cast<int>(c.caption.size()) + c.width;
    return length;
}

QStringList wrapLine(const QString& line, int columns)
{
    QStringList rows;
    cutRows(
        line.size(), columns, [&](qsizetype i) { return line.at(i).unicode(); },
        [&](qsizetype start, qsizetype end) { rows << line.mid(start, end - start); });
    return rows;
}

char* RigaRiepilogo::writeBytes(const storage::RecordView& record, char* out) const
{
    // Each value is written where it goes, then trimmed (the bytes up to 0x20
    // are the characters up to U+0020) and cut or padded to its width.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    for (const Column& c : columns_) {
        if (!c.captionBytes.isEmpty()) {
            std::memcpy(out, c.captionBytes.constData(), static_cast<std::size_t>(c.captionBytes.size()));
            out += c.captionBytes.size();
        }
        char* const start = out;
        char* end = c.value.writeBytes(record, start);
        char* first = start;
        while (first < end && blank(*first))
            ++first;
        while (end > first && blank(end[-1]))
            --end;
        const qsizetype length = end - first;
        if (first > start)
            std::memmove(start, first, static_cast<std::size_t>(length));
        out = start + length;
        if (c.width > 0) {
            if (length < c.width)
                std::memset(out, ' ', static_cast<std::size_t>(c.width - length));
            out = start + c.width;
        }
    }
    return out;
}

void SummaryLines::add(const RigaRiepilogo& line, const storage::RecordView& record, qint64 position)
{
    if (!line.encodable()) {
        add(line.build(record), position);
        return;
    }
    char* out = blocks_.reserve(line.maxBytes());
    append(blocks_.commit(line.writeBytes(record, out) - out), position);
}

void SummaryLines::add(const QString& text, qint64 position)
{
    const QByteArray bytes = storage::encodeWindows1252(text);
    if (storage::decodeWindows1252(bytes) == text) {
        append(blocks_.add(bytes), position);
        return;
    }
    wide_.push_back(text);
    append({kWide, static_cast<quint32>(wide_.size() - 1), 0}, position);
}

void SummaryLines::append(TextBlocks::Ref ref, qint64 position)
{
    order_.push_back(static_cast<quint32>(lines_.size()));
    lines_.push_back({ref, position});
}

QString SummaryLines::text(int i) const
{
    const Line& line = lines_[order_[static_cast<std::size_t>(i)]];
    if (line.ref.block == kWide)
        return wide_[line.ref.start];
    const QByteArrayView bytes = blocks_.view(line.ref);
    return storage::decodeWindows1252(bytes.data(), bytes.size());
}

qsizetype SummaryLines::length(int i) const
{
    const Line& line = lines_[order_[static_cast<std::size_t>(i)]];
    return line.ref.block == kWide ? wide_[line.ref.start].size() : qsizetype(line.ref.length);
}

qsizetype SummaryLines::wrappedRows(int i, int columns) const
{
    qsizetype rows = 0;
    const auto count = [&rows](qsizetype, qsizetype) { ++rows; };
    const Line& line = lines_[order_[static_cast<std::size_t>(i)]];
    if (line.ref.block == kWide) {
        const QString& text = wide_[line.ref.start];
        cutRows(
            text.size(), columns, [&](qsizetype k) { return text.at(k).unicode(); }, count);
    } else {
        // The blank is the same byte in Windows-1252.
        const QByteArrayView bytes = blocks_.view(line.ref);
        cutRows(
            bytes.size(), columns, [&](qsizetype k) { return char16_t(static_cast<unsigned char>(bytes[k])); }, count);
    }
    return rows;
}

core::SortText SummaryLines::sortText(const Line& line) const
{
    if (line.ref.block == kWide) {
        const QString& text = wide_[line.ref.start];
        return {reinterpret_cast<const char16_t*>(text.constData()), nullptr, text.size()};
    }
    const QByteArrayView bytes = blocks_.view(line.ref);
    return {nullptr, bytes.data(), bytes.size()};
}

void SummaryLines::sortFolded()
{
    const core::BulkVector<qsizetype> sorted = core::foldedOrder(
        count(), [this](qsizetype i) { return sortText(lines_[order_[static_cast<std::size_t>(i)]]); },
        storage::windows1252Codes());
    core::BulkVector<quint32> order(sorted.size());
    for (std::size_t k = 0; k < sorted.size(); ++k)
        order[k] = order_[static_cast<std::size_t>(sorted[k])];
    order_ = std::move(order);
}

void SummaryLines::remove(int i) { order_.erase(order_.begin() + i); }

QFont listFont(int pointSize)
{
    QFont font(QStringLiteral("Courier New"), pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

SummaryListModel::SummaryListModel(QObject* parent, int pointSize)
    : QAbstractListModel(parent), font_(listFont(pointSize))
{
    updateItemSize();
}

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
    case Qt::SizeHintRole: return itemSize_;
    default: return {};
    }
}

void SummaryListModel::setLines(SummaryLines lines, bool sorted)
{
    if (sorted)
        lines.sortFolded();
    beginResetModel();
    lines_ = std::move(lines);
    updateItemSize();
    endResetModel();
}

void SummaryListModel::clear() { setLines({}, false); }

void SummaryListModel::removeLine(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    lines_.remove(row);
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
    updateItemSize();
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
    return std::max(1, static_cast<int>(textWidth_ / QFontMetricsF(font_).horizontalAdvance(u'M')));
}

QStringList SummaryListModel::shownRows(int row) const { return wrapLine(line(row), columns()); }

void SummaryListModel::updateItemSize()
{
    const QFontMetrics metrics(font_);
    const int columns = this->columns();
    qsizetype longest = 0;
    qsizetype rows = 1;
    for (int i = 0; i < count(); ++i) {
        const qsizetype length = lines_.length(i);
        longest = std::max(longest, length);
        if (columns > 0 && length > columns)
            rows = std::max(rows, lines_.wrappedRows(i, columns));
    }
    const int width = itemWidth_ > 0
                          ? itemWidth_
                          : static_cast<int>(std::ceil(QFontMetricsF(font_).horizontalAdvance(u'M') * longest));
    itemSize_ = QSize(width, metrics.lineSpacing() * static_cast<int>(rows) + 2);
}

}  // namespace ui
