#pragma once
// The list view of the list windows: the lines of a SummaryListModel one under
// the other, the width of the view, each as tall as its own rows. Where a line
// lies comes from the model's running sum of the lines' heights (measured once
// per width), so laying out, scrolling and drawing cost the same for a million
// lines as for ten: a plain QListView keeps a position for each item (and
// copies them when it scrolls by items), which for a long list takes longer
// than reading the archive. Scrolls by lines, as QListView does by items; at
// the end of the list the last line is shown whole.
//
// The keys move the selection as in QListView, but with no line selected
// Down, Up, Home and PageUp select the first line, End the last and PageDown
// the last line shown whole at the top of the list (the view's current line,
// which Qt sets on the focus without selecting it, is not where they start).
#include <QListView>

namespace ui {

class SummaryListModel;

class LineListView : public QListView {
    Q_OBJECT
public:
    LineListView(SummaryListModel* model, QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;

protected:
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    QSize viewportSizeHint() const override;

private:
    // Does a layout the view has put off.
    void settle() const;
    int rows() const;
    QModelIndex lineIndex(int row) const;
    // The line at the top, and its place in the list.
    int topRow() const;
    qint64 topY() const;
    // The first line that begins at or below `y` (rows() when none does).
    int firstFrom(qint64 y) const;
    // The line at the top when line `row` ends at the bottom of the viewport
    // (or at the top, when it is taller than the viewport).
    int topShowingEnd(int row) const;
    // How many lines the viewport shows whole from line `top` on (at least one).
    int wholeLines(int top) const;
    // The line at viewport height `y` (-1 above the first line, rows() below
    // the last).
    int rowAt(int y) const;
    // The line a key selects when no line is selected (-1: the key selects nothing).
    int firstSelection(CursorAction action) const;
    // The rows PageUp and PageDown move to from line `row`.
    int pageUp(int row) const;
    int pageDown(int row) const;
    // A line's rectangle in the viewport.
    QRect lineRect(int row) const;

    SummaryListModel* lines_;
};

}  // namespace ui
