#pragma once

#include <QListView>

// A list view for lists of any length whose rows are all one line of the same height: where a
// row lies is worked out from its number, so nothing is kept or laid out per row. (QListView
// keeps two integers per row even with uniform item sizes: 24 MiB and a pass over every row
// for three million.) It is still a QListView to the rest of Qt, so keyboard, mouse, selection
// and screen readers treat it as one; only the layout and painting are its own.
class UniformListView : public QListView {
    Q_OBJECT

public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    // The height of every row, in pixels.
    int rowHeight() const;

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    QSize viewportSizeHint() const override;

private:
    int rows() const;
    // The rows `rect` (in viewport coordinates) touches, clamped to the list; first > last when none.
    std::pair<int, int> rowsIn(const QRect& rect) const;
    QRect rowRect(qint64 row) const; // in viewport coordinates

    mutable int rowHeight_ = 0; // measured when first needed, again when the font or style changes
};
