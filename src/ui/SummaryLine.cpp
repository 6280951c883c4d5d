#include "ui/SummaryLine.h"

#include "core/Text.h"

#include <QColor>
#include <QFontMetrics>

#include <algorithm>

namespace ui {

namespace {
constexpr int kMinItemWidth = 1400;
}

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
        return line(index.row());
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

void SummaryListModel::updateItemSize()
{
    const QFontMetrics metrics(font_);
    qsizetype longest = 0;
    for (const SummaryEntry& e : entries_)
        longest = std::max(longest, e.line.size());
    // Lines are fixed-width: the longest one in characters is the widest.
    const int width = std::max(kMinItemWidth, metrics.horizontalAdvance(QLatin1Char('M')) * int(longest) + 16);
    itemSize_ = QSize(width, metrics.height() + 2);
}

}  // namespace ui
