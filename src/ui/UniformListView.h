#pragma once
// The list view of the list windows: every item as high as every other (the
// model's size hint of its first item, which the model makes the same for
// all), one under the other, the width of the view. Where an item lies is
// worked out from its row, so laying out, scrolling and drawing cost the same
// for a million lines as for ten: a plain QListView keeps a position for each
// item (and copies them when it scrolls by items), which for a long list takes
// longer than reading the archive. Scrolls by items, as QListView does.
#include <QListView>

namespace ui {

class UniformListView : public QListView {
    Q_OBJECT
public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;

protected:
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    // The row at the top, and how many rows the viewport shows whole (at least one).
    int topRow() const;
    int wholeRows() const;
    // The rows PageUp and PageDown move by.
    int pageMove() const;
    // The row at viewport height `y` (may lie outside 0..rows() - 1).
    int rowAt(int y) const;

    int rowHeight_ = 1;  // the items' height, read at each layout
};

}  // namespace ui
