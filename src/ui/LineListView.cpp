#include "ui/LineListView.h"

#include "ui/SummaryLine.h"

#include <QCursor>
#include <QItemSelection>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// A viewport position of a line far out of sight, kept within int.
int clampedY(qint64 y)
{
    constexpr qint64 kFar = qint64(1) << 30;
    return static_cast<int>(std::clamp(y, -kFar, kFar));
}

}  // namespace

LineListView::LineListView(SummaryListModel* model, QWidget* parent) : QListView(parent), lines_(model)
{
    // Whatever of QListView's own layout still runs asks only the first item
    // for its size.
    setUniformItemSizes(true);
    setModel(model);
}

int LineListView::rows() const { return lines_->count(); }

QModelIndex LineListView::lineIndex(int row) const { return model()->index(row, modelColumn(), rootIndex()); }

int LineListView::topRow() const { return std::clamp(verticalScrollBar()->value(), 0, std::max(0, rows() - 1)); }

qint64 LineListView::topY() const { return lines_->lineTop(topRow()); }

QRect LineListView::lineRect(int row) const
{
    return {0, clampedY(lines_->lineTop(row) - topY()), viewport()->width(), lines_->lineHeight(row)};
}

int LineListView::firstFrom(qint64 y) const
{
    const int row = lines_->lineAt(y);
    return row < rows() && lines_->lineTop(row) < y ? row + 1 : row;
}

int LineListView::topShowingEnd(int row) const
{
    return std::min(row, firstFrom(lines_->lineTop(row + 1) - viewport()->height()));
}

int LineListView::wholeLines(int top) const
{
    const qint64 bottom = lines_->lineTop(top) + viewport()->height();
    // The first line not shown whole (none when the last line ends in sight).
    const int last = lines_->lineTop(rows()) <= bottom ? rows() : lines_->lineAt(bottom);
    return std::max(1, last - top);
}

int LineListView::rowAt(int y) const
{
    const qint64 at = topY() + y;
    if (at < 0)
        return -1;
    if (at >= lines_->lineTop(rows()))
        return rows();
    return lines_->lineAt(at);
}

void LineListView::settle() const
{
    // A layout the view has put off (after the model changed) is done now,
    // as QListView does before it answers where an item lies.
    const_cast<LineListView*>(this)->executeDelayedItemsLayout();
}

void LineListView::doItemsLayout()
{
    // Not QListView's: it would place every item.
    QAbstractItemView::doItemsLayout();
}

void LineListView::updateGeometries()
{
    // The last line ends at the bottom when the list is scrolled to its end;
    // a page is as many lines as that last page shows, as in QListView.
    const int n = rows();
    const int last = n > 0 ? topShowingEnd(n - 1) : 0;
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(std::max(1, n - last));
    verticalScrollBar()->setRange(0, last);
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

QRect LineListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    settle();
    if (index.row() >= rows())
        return {};
    return lineRect(index.row());
}

QModelIndex LineListView::indexAt(const QPoint& point) const
{
    settle();
    const int row = rowAt(point.y());
    if (row < 0 || row >= rows() || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return lineIndex(row);
}

void LineListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    settle();
    const int row = index.row();
    if (row >= rows())
        return;
    const int top = topRow();
    int to = top;
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            to = row;
        else if (lines_->lineTop(row + 1) > topY() + viewport()->height())
            to = topShowingEnd(row);
        break;
    case PositionAtTop: to = row; break;
    case PositionAtBottom: to = topShowingEnd(row); break;
    case PositionAtCenter:
        to = std::min(row, firstFrom(lines_->lineTop(row) + (lines_->lineHeight(row) - viewport()->height()) / 2));
        break;
    }
    verticalScrollBar()->setValue(to);
}

int LineListView::verticalOffset() const { return clampedY(topY()); }

void LineListView::scrollContentsBy(int dx, int dy)
{
    // The scroll bar counts lines; the viewport moves by their heights.
    const int top = topRow();
    const int before = std::clamp(top + dy, 0, std::max(0, rows() - 1));
    const qint64 pixels = lines_->lineTop(before) - lines_->lineTop(top);
    if (std::abs(pixels) >= viewport()->height()) {
        viewport()->update();
        return;
    }
    QAbstractItemView::scrollContentsBy(dx, static_cast<int>(pixels));
}

int LineListView::firstSelection(CursorAction action) const
{
    const int n = rows();
    if (n == 0)
        return -1;
    switch (action) {
    case MoveUp:
    case MoveDown:
    case MovePrevious:
    case MoveNext:
    case MoveHome:
    case MovePageUp: return 0;
    case MoveEnd: return n - 1;
    case MovePageDown: return std::min(n, wholeLines(0)) - 1;
    case MoveLeft:
    case MoveRight: break;
    }
    return -1;
}

int LineListView::pageDown(int row) const
{
    // As QListView pages: the line's top moves down by the viewport's height
    // less the line's own, to the line that begins nearest, and never less
    // than one line.
    const int n = rows();
    const qint64 to = lines_->lineTop(row) + viewport()->height() - lines_->lineHeight(row);
    int target = lines_->lineAt(to);
    if (target + 1 < n && lines_->lineTop(target + 1) - to <= to - lines_->lineTop(target))
        ++target;
    return std::clamp(target, std::min(row + 1, n - 1), n - 1);
}

int LineListView::pageUp(int row) const
{
    // The same upwards: the line's bottom moves up, to the line that ends nearest.
    const qint64 to = lines_->lineTop(row) + 2 * qint64(lines_->lineHeight(row)) - viewport()->height();
    int target = lines_->lineAt(to);
    if (target > 0 && to - lines_->lineTop(target) <= lines_->lineTop(target + 1) - to)
        --target;
    return std::clamp(target, 0, std::max(0, row - 1));
}

QModelIndex LineListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    settle();
    const int n = rows();
    if (n == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return lineIndex(std::max(0, firstSelection(action)));
    int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious: row = std::max(0, row - 1); break;
    case MoveDown:
    case MoveNext: row = std::min(n - 1, row + 1); break;
    case MovePageUp: row = pageUp(row); break;
    case MovePageDown: row = pageDown(row); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = n - 1; break;
    case MoveLeft:
    case MoveRight: break;  // one item per line: nothing beside it
    }
    return lineIndex(row);
}

void LineListView::keyPressEvent(QKeyEvent* event)
{
    // With no line selected the keys start from the first page, whatever
    // line Qt has made current.
    static constexpr std::pair<int, CursorAction> kMoves[] = {
        {Qt::Key_Down, MoveDown}, {Qt::Key_Up, MoveUp},         {Qt::Key_Home, MoveHome},
        {Qt::Key_End, MoveEnd},   {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
    };
    const auto move =
        std::find_if(std::begin(kMoves), std::end(kMoves), [&](const auto& m) { return m.first == event->key(); });
    if (move != std::end(kMoves) && selectionModel() && !selectionModel()->hasSelection()) {
        settle();
        const int row = firstSelection(move->second);
        if (row >= 0) {
            if (move->second != MoveEnd)
                verticalScrollBar()->setValue(0);
            const QModelIndex index = lineIndex(row);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            scrollTo(index);
            event->accept();
            return;
        }
    }
    QListView::keyPressEvent(event);
}

void LineListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags)
{
    if (!selectionModel())
        return;
    settle();
    const QRect area = rect.normalized();
    const int first = std::max(0, rowAt(area.top()));
    const int last = std::min(rows() - 1, rowAt(area.bottom()));
    QItemSelection selection;
    if (first <= last && area.right() >= 0 && area.left() < viewport()->width())
        selection.select(lineIndex(first), lineIndex(last));
    selectionModel()->select(selection, flags);
}

QRegion LineListView::visualRegionForSelection(const QItemSelection& selection) const
{
    settle();
    // Only what the viewport shows (a line more either side).
    const int from = std::max(0, topRow() - 1);
    const int to = std::min(rows() - 1, rowAt(viewport()->height()) + 1);
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex() || range.left() > modelColumn() ||
            range.right() < modelColumn())
            continue;
        const int top = std::max(range.top(), from);
        const int bottom = std::min(range.bottom(), to);
        if (top <= bottom) {
            const qint64 y = lines_->lineTop(top) - topY();
            region += QRect(0, clampedY(y), viewport()->width(),
                            static_cast<int>(lines_->lineTop(bottom + 1) - lines_->lineTop(top)));
        }
    }
    return region;
}

void LineListView::paintEvent(QPaintEvent* event)
{
    const int n = rows();
    if (n == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover =
        viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const QItemSelectionModel* selection = selectionModel();
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int last = std::min(n - 1, rowAt(area.bottom()));
    for (int row = std::max(0, rowAt(area.top())); row <= last; ++row) {
        const QModelIndex index = lineIndex(row);
        option.rect = lineRect(row);
        option.state = state;
        if (selection && selection->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = model()->flags(index) & Qt::ItemIsEnabled;
            if (!itemEnabled)
                option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void LineListView::resizeEvent(QResizeEvent* event)
{
    // Laid out again once the window has settled: a window being laid out
    // resizes its list several times, and each new width measures the lines.
    QAbstractScrollArea::resizeEvent(event);
    scheduleDelayedItemsLayout();
}

QSize LineListView::viewportSizeHint() const { return QAbstractItemView::viewportSizeHint(); }

}  // namespace ui
