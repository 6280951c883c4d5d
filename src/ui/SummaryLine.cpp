#include "ui/SummaryLine.h"

#include "core/Text.h"

#include <QColor>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ui {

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
    for (const LineColumn& c : columns)
        columns_.push_back({c.caption, RecordValue(layout, c.value), c.width});
}

QString RigaRiepilogo::build(const storage::RecordView& record) const
{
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
    if (columns <= 0 || line.size() <= columns)
        return {line};
    QStringList rows;
    qsizetype start = 0;
    while (start < line.size()) {
        if (line.size() - start <= columns) {
            rows << line.mid(start);
            break;
        }
        // The row ends between two columns (at two blanks) when one ends in
        // its second half, else at its last blank; with none, the word is cut.
        qsizetype end = line.lastIndexOf(QLatin1String("  "), start + columns - 1);
        if (end < start + columns / 2)
            end = line.lastIndexOf(u' ', start + columns);
        while (end > start && line[end - 1] == u' ')
            --end;
        if (end <= start)
            end = start + columns;
        rows << line.mid(start, end - start);
        start = end;
        while (start < line.size() && line[start] == u' ')
            ++start;
    }
    return rows;
}

void sortEntries(std::vector<SummaryEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const SummaryEntry& a, const SummaryEntry& b) {
        return core::lessFolded(a.line, b.line);
    });
}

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

int SummaryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SummaryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownRows(index.row()).join(u'\n');
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignLeft | Qt::AlignTop);
    case Qt::FontRole:
        return font_;
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::SizeHintRole:
        return itemSize_;
    default:
        return {};
    }
}

void SummaryListModel::setEntries(std::vector<SummaryEntry> entries, bool sorted)
{
    if (sorted)
        sortEntries(entries);
    beginResetModel();
    entries_ = std::move(entries);
    updateItemSize();
    endResetModel();
}

void SummaryListModel::clear() { setEntries({}, false); }

void SummaryListModel::removeLine(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

QStringList SummaryListModel::lines() const
{
    QStringList out;
    out.reserve(count());
    for (const SummaryEntry& e : entries_)
        out << e.line;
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
    for (const SummaryEntry& e : entries_) {
        longest = std::max(longest, e.line.size());
        if (columns > 0 && e.line.size() > columns)
            rows = std::max(rows, wrapLine(e.line, columns).size());
    }
    const int width =
        itemWidth_ > 0 ? itemWidth_ : static_cast<int>(std::ceil(QFontMetricsF(font_).horizontalAdvance(u'M') * longest));
    itemSize_ = QSize(width, metrics.lineSpacing() * static_cast<int>(rows) + 2);
}

}  // namespace ui
