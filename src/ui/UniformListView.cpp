/*
 * Places, paints and navigates the rows of a one-column list by arithmetic. A row's top is its
 * number times rowHeight(), less the scroll bar's value, and a point becomes a row by the reverse
 * division. Painting, hit testing, selection and scrolling all rest on that one height, and
 * updateGeometries() derives the scroll range from it too, so they must change together. Products
 * of rows and height are worked out in 64 bits, since a long list can pass the range of an int.
 */
#include "UniformListView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

UniformListView::UniformListView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    // verticalOffset() takes the scroll bar's value as pixels, so scrolling must not count in
    // items.
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int UniformListView::rows() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int UniformListView::rowHeight() const
{
    // 0 means not measured yet.
    if (rowHeight_ > 0)
        return rowHeight_;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = rows() > 0 ? model()->index(0, 0, rootIndex()) : QModelIndex();
    // Row 0 speaks for all rows: its delegate's size hint sets the height of the whole list.
    int height = first.isValid() ? itemDelegateForIndex(first)->sizeHint(option, first).height() : 0;
    // The height must stay above 0, because rowsIn(), indexAt() and moveCursor() divide by it.
    if (height <= 0)
        height = fontMetrics().height() + 2;
    // Measured on a real row only: an empty list measures again when it has one.
    if (first.isValid())
        rowHeight_ = height;
    return height;
}

QRect UniformListView::rowRect(qint64 row) const
{
    const int height = rowHeight();
    // Row 200,000,000 at 20 pixels starts at 4,000,000,000, beyond an int. Clamping to half the
    // range leaves room to add the height.
    const qint64 top = row * height - verticalOffset();
    return QRect(0, int(std::clamp<qint64>(top, INT_MIN / 2, INT_MAX / 2)), viewport()->width(), height);
}

std::pair<int, int> UniformListView::rowsIn(const QRect& rect) const
{
    const int height = rowHeight();
    const int count = rows();
    if (count == 0 || rect.isEmpty())
        return { 0, -1 };
    // With rows of 20 pixels scrolled by 50, a rectangle from 0 to 99 gives 50 / 20 = 2 and 149 /
    // 20 = 7. Only the last row is held to the count, so a rectangle below the list yields first >
    // last.
    const qint64 first = (qint64(rect.top()) + verticalOffset()) / height;
    const qint64 last = (qint64(rect.bottom()) + verticalOffset()) / height;
    return { int(std::max<qint64>(0, first)), int(std::min<qint64>(count - 1, last)) };
}

QRect UniformListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    return rowRect(index.row());
}

QModelIndex UniformListView::indexAt(const QPoint& point) const
{
    // Division rounds towards zero, so an unscrolled y of -5 would count as row 0 if it were not
    // turned away here.
    if (!model() || point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const qint64 row = (qint64(point.y()) + verticalOffset()) / rowHeight();
    return row < rows() ? model()->index(int(row), 0, rootIndex()) : QModelIndex();
}

int UniformListView::horizontalOffset() const
{
    return 0;
}

int UniformListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool UniformListView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

void UniformListView::doItemsLayout()
{
    // Nothing to lay out: the scroll bar's range and a repaint are all a change needs. (The
    // list view's own layout, which visits every row, is skipped on purpose.)
    QAbstractItemView::doItemsLayout();
}

void UniformListView::updateGeometries()
{
    const qint64 content = qint64(rows()) * rowHeight();
    const int page = viewport()->height();
    verticalScrollBar()->setSingleStep(rowHeight());
    verticalScrollBar()->setPageStep(page);
    // 100 rows of 20 pixels in a viewport of 500 give a range of 0 to 1500; a list that fits gives
    // 0 to 0.
    verticalScrollBar()->setRange(0, int(std::clamp<qint64>(content - page, 0, INT_MAX)));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

QSize UniformListView::viewportSizeHint() const
{
    return QAbstractItemView::viewportSizeHint();
}

void UniformListView::scrollContentsBy(int dx, int dy)
{
    // Shifts the pixels already drawn, so only the uncovered strip needs paintEvent().
    viewport()->scroll(dx, dy);
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex())
        return;
    executeDelayedItemsLayout(); // the scroll range must be the list's own
    const int height = rowHeight();
    const qint64 top = qint64(index.row()) * height;
    const int page = viewport()->height();
    const qint64 now = verticalOffset();
    qint64 wanted = now;
    switch (hint) {
    case PositionAtTop:
        wanted = top;
        break;
    case PositionAtBottom:
        wanted = top + height - page;
        break;
    case PositionAtCenter:
        wanted = top - (page - height) / 2;
        break;
    // Moves as little as possible: row 10 of 20 pixels, in a page of 100 scrolled to 0, ends at
    // 220, so the offset becomes 120. A row already in full view moves nothing.
    case EnsureVisible:
        if (top < now)
            wanted = top;
        else if (top + height > now + page)
            wanted = top + height - page;
        break;
    }
    // Clamped before narrowing to int; a changed value reaches the view through
    // scrollContentsBy().
    verticalScrollBar()->setValue(int(std::clamp<qint64>(wanted, 0, verticalScrollBar()->maximum())));
}

QModelIndex UniformListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current row, -1 makes MoveDown land on row 0.
    const int row = current.isValid() ? current.row() : -1;
    // One row less than fits, so that a row stays in sight as a landmark: 100 / 20 - 1 = 4. At
    // least 1, or a tiny viewport would leave the page keys stuck.
    const int perPage = std::max(1, viewport()->height() / rowHeight() - 1);
    int wanted = row;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        wanted = row < 0 ? 0 : row - 1;
        break;
    case MoveDown:
    case MoveNext:
        wanted = row + 1;
        break;
    case MovePageUp:
        wanted = row - perPage;
        break;
    case MovePageDown:
        wanted = row < 0 ? perPage : row + perPage;
        break;
    case MoveHome:
        wanted = 0;
        break;
    case MoveEnd:
        wanted = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        return current;
    }
    // Stops at either end without wrapping round.
    return model()->index(std::clamp(wanted, 0, count - 1), 0, rootIndex());
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    // The rectangle is cut to the viewport's width but not its height, so a selection can reach
    // rows scrolled out of view.
    const auto [first, last]
        = rowsIn(rect.normalized().intersected(QRect(0, INT_MIN / 2, viewport()->width(), INT_MAX)));
    // The command is sent even with no rows, so that one which clears still clears the old
    // selection.
    if (first > last) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    // Two corner indexes describe the range, however many rows lie between.
    const QItemSelection chosen(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
    selectionModel()->select(chosen, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const auto [shownFirst, shownLast] = rowsIn(viewport()->rect());
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex())
            continue;
        // Cut to the rows on show: a range of 0 to 999,999 with rows 40 to 60 visible adds one
        // rectangle for 40 to 60.
        const int first = std::max(range.top(), shownFirst);
        const int last = std::min(range.bottom(), shownLast);
        if (first <= last)
            region += rowRect(first).united(rowRect(last));
    }
    return region;
}

void UniformListView::paintEvent(QPaintEvent* event)
{
    const auto [first, last] = rowsIn(event->rect());
    if (first > last)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const bool active = isActiveWindow();
    option.palette.setCurrentColorGroup(!isEnabled() ? QPalette::Disabled
            : active                                 ? QPalette::Active
                                                     : QPalette::Inactive);
    if (active)
        option.state |= QStyle::State_Active;
    const QStyle::State common = option.state;
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus() && current.isValid();
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = rowRect(row);
        // Starts afresh for each row; otherwise the selected and focus flags would carry over to
        // the next.
        option.state = common;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focused && index == current)
            option.state |= QStyle::State_HasFocus;
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && (row & 1));
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void UniformListView::changeEvent(QEvent* event)
{
    // Cleared before the base class handles the event, so a height asked for meanwhile is measured
    // anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        rowHeight_ = 0;
    QListView::changeEvent(event);
}
