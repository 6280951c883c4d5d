/*
 * Draws a list whose items all share one height and works every position out from a row number and
 * the vertical scroll bar's value, never from positions kept per item. doItemsLayout reads that
 * height from the delegate's size hint for the first item. updateGeometries then makes the scroll
 * bar count rows, so topRow() is the scroll value and a viewport height maps to a row by dividing
 * by rowHeight_. The methods that answer where an item lies, move the cursor or select call
 * settle() first, so a postponed layout has set rowHeight_ and the scroll range before they
 * compute. paintEvent draws only the rows the exposed rectangle crosses, each through its item
 * delegate.
 */
#include "ui/UniformListView.h"

#include <QCursor>
#include <QItemSelection>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ui {

namespace {

// A viewport position of a row far out of sight, kept within int.
int clampedY(qint64 y)
{
    // The limit is 2^30. At a height of 20, a row 200,000,000 rows away would lie 4,000,000,000
    // pixels off, past int; clamped, it still lies far outside the viewport.
    constexpr qint64 kFar = qint64(1) << 30;
    return static_cast<int>(std::clamp(y, -kFar, kFar));
}

}  // namespace

UniformListView::UniformListView(QWidget* parent) : QListView(parent) { setUniformItemSizes(true); }

int UniformListView::rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int UniformListView::topRow() const { return verticalScrollBar()->value(); }

// For example, a 100-pixel viewport with 18-pixel rows shows 5 whole rows; a viewport lower than
// one row still counts as 1.
int UniformListView::wholeRows() const { return std::max(1, viewport()->height() / rowHeight_); }

// For example, 100 pixels and 18-pixel rows give (100 - 18 + 9) / 18 = 5 rows.
int UniformListView::pageMove() const
{
    // As QListView pages: by the viewport's height less one item, to the
    // nearest item, and never less than one.
    return std::max(1, (viewport()->height() - rowHeight_ + rowHeight_ / 2) / rowHeight_);
}

// Integer division would round -1 up to 0. Instead, y = -1 at height 18 gives -((1 + 17) / 18) =
// -1, the row just above the top. The sum is taken in qint64 and clamped into int.
int UniformListView::rowAt(int y) const
{
    // Rounded down, also above the viewport.
    const int step = y >= 0 ? y / rowHeight_ : -((-y + rowHeight_ - 1) / rowHeight_);
    return static_cast<int>(
        std::clamp<qint64>(qint64(topRow()) + step, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Callers are const, hence the const_cast; the delayed layout may run doItemsLayout and so change
// rowHeight_.
void UniformListView::settle() const
{
    // A layout the view has put off (after the model changed) is done now,
    // as QListView does before it answers where an item lies.
    const_cast<UniformListView*>(this)->executeDelayedItemsLayout();
}

void UniformListView::doItemsLayout()
{
    // The value 1 stays when the model is empty or the first item has no delegate, so the
    // divisions by rowHeight_ elsewhere never divide by zero.
    rowHeight_ = 1;
    if (rows() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first = model()->index(0, modelColumn(), rootIndex());
        if (QAbstractItemDelegate* delegate = itemDelegateForIndex(first))
            rowHeight_ = std::max(1, delegate->sizeHint(option, first).height());
    }
    // Not QListView's: it would place every item.
    QAbstractItemView::doItemsLayout();
}

// The last scroll value shows the final rows at the bottom: 1000 rows with 5 whole rows give the
// range 0..995. Items span the viewport's width, so there is nothing to scroll sideways.
void UniformListView::updateGeometries()
{
    const int whole = wholeRows();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(whole);
    verticalScrollBar()->setRange(0, std::max(0, rows() - whole));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

QRect UniformListView::visualRect(const QModelIndex& index) const
{
    // Only items directly under the root and in the shown column have a place; any other index
    // gets an empty rectangle.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    settle();
    if (index.row() >= rows())
        return {};
    return {0, clampedY(qint64(index.row() - topRow()) * rowHeight_), viewport()->width(), rowHeight_};
}

// Points left or right of the viewport, or on rows outside 0..rows() - 1, give an invalid index.
QModelIndex UniformListView::indexAt(const QPoint& point) const
{
    settle();
    const int row = rowAt(point.y());
    if (row < 0 || row >= rows() || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    return model()->index(row, modelColumn(), rootIndex());
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    settle();
    const int row = index.row();
    if (row >= rows())
        return;
    const int top = topRow();
    const int whole = wholeRows();
    int to = top;
    switch (hint) {
    // With top 10 and 5 whole rows, row 20 gives to = 16, making it the last whole row; a row
    // already in view leaves the scroll where it is.
    case EnsureVisible:
        if (row < top)
            to = row;
        else if (row >= top + whole)
            to = row - whole + 1;
        break;
    case PositionAtTop: to = row; break;
    case PositionAtBottom: to = row - whole + 1; break;
    case PositionAtCenter: to = row - whole / 2; break;
    }
    // The scroll bar clamps out-of-range values: PositionAtBottom for row 2 with 5 whole rows asks
    // for -2 and gets 0.
    verticalScrollBar()->setValue(to);
}

int UniformListView::verticalOffset() const { return clampedY(qint64(topRow()) * rowHeight_); }

// The viewport is repainted whole instead of scrolled when the move is at least its height. That
// also keeps the int cast on the next line within range.
void UniformListView::scrollContentsBy(int dx, int dy)
{
    // The scroll bar counts items; the viewport moves by pixels.
    const qint64 pixels = qint64(dy) * rowHeight_;
    if (std::abs(pixels) >= viewport()->height()) {
        viewport()->update();
        return;
    }
    QAbstractItemView::scrollContentsBy(dx, static_cast<int>(pixels));
}

// Without a current item, any key goes to the first row. The row is a qint64 so a page move past
// the ends cannot overflow before it is clamped into 0..n-1.
QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    settle();
    const int n = rows();
    if (n == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, modelColumn(), rootIndex());
    qint64 row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp: row -= pageMove(); break;
    case MovePageDown: row += pageMove(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = n - 1; break;
    case MoveLeft:
    case MoveRight: break;  // one item per line: nothing beside it
    }
    return model()->index(static_cast<int>(std::clamp<qint64>(row, 0, n - 1)), modelColumn(), rootIndex());
}

// The rectangle's top and bottom rows are clamped into the model. A rectangle wholly left or right
// of the viewport selects nothing, but the empty selection is still passed on with the flags.
void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags)
{
    if (!selectionModel())
        return;
    settle();
    const QRect area = rect.normalized();
    const int n = rows();
    const int first = std::max(0, rowAt(area.top()));
    const int last = std::min(n - 1, rowAt(area.bottom()));
    QItemSelection selection;
    if (first <= last && area.right() >= 0 && area.left() < viewport()->width())
        selection.select(model()->index(first, modelColumn(), rootIndex()),
                         model()->index(last, modelColumn(), rootIndex()));
    selectionModel()->select(selection, flags);
}

// Ranges are clipped to the rows about the viewport, so selecting a million rows yields one
// rectangle of a screen's height. Ranges of another parent, or ones not covering the shown column,
// are skipped.
QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const
{
    settle();
    // Only what the viewport shows (a row more either side).
    const int from = topRow() - 1;
    const int to = topRow() + wholeRows() + 1;
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex() || range.left() > modelColumn() ||
            range.right() < modelColumn())
            continue;
        const int top = std::max(range.top(), from);
        const int bottom = std::min(range.bottom(), to);
        if (top <= bottom)
            region += QRect(0, clampedY(qint64(top - topRow()) * rowHeight_), viewport()->width(),
                            (bottom - top + 1) * rowHeight_);
    }
    return region;
}

// The state from initViewItemOption is restored for each row, so the selected, focus and enabled
// flags of one row never carry over into the next.
void UniformListView::paintEvent(QPaintEvent* event)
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
    // The hovered item is found from the cursor's current position, and only while the mouse is
    // over the viewport.
    const QModelIndex hover =
        viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const QItemSelectionModel* selection = selectionModel();
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int last = std::min(n - 1, rowAt(area.bottom()));
    for (int row = std::max(0, rowAt(area.top())); row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = visualRect(index);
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

// This calls QAbstractItemView's version directly, passing over QListView's own.
void UniformListView::resizeEvent(QResizeEvent* event) { QAbstractItemView::resizeEvent(event); }

// As with resizeEvent, QListView's version is passed over.
QSize UniformListView::viewportSizeHint() const { return QAbstractItemView::viewportSizeHint(); }

}  // namespace ui
