#include "CheckGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString escaped(QString name)
{
    return name.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// What a check box's hint adds to its text's width: the box itself and the room beside it.
int indicatorWidth(const QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = QStringLiteral("x"); // the room beside the box is added only to a box with text
    return box.style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, 0), &box).width();
}

} // namespace

CheckGroup::CheckGroup(const QString& caption, QWidget* parent) : CaptionedBox(caption, parent)
{
    // Many languages still fit: the boxes scroll inside the group.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The boxes take the keyboard, not the area they scroll in.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(scroll);
    content_ = content;
    grid_ = new QGridLayout(content);
    grid_->setSpacing(6);
    grid_->setAlignment(Qt::AlignTop);
    for (int column = 0; column < kColumns; ++column)
        grid_->setColumnStretch(column, 1);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(scroll);
}

int CheckGroup::itemsSeenAt(int groupHeight) const
{
    // Every guess errs towards more boxes: the caption is taken as one line of the font and
    // the margins as the layout's, and a box as no taller than its text or tick mark plus the
    // four pixels a check box adds.
    const QFontMetrics metrics = content_->fontMetrics();
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, content_);
    const QMargins margins = layout()->contentsMargins();
    const int view = groupHeight - metrics.height() - margins.top() - margins.bottom();
    const int row = qMax(metrics.height(), indicator) + 4 + grid_->verticalSpacing();
    return kColumns * (qMax(0, view) / qMax(1, row) + 1);
}

void CheckGroup::clear()
{
    for (QCheckBox* box : boxes_)
        delete box;
    boxes_.clear();
    waiting_.clear();
    texts_.clear();
    cutShort_.clear();
}

int CheckGroup::addItem(const QString& text)
{
    const int index = boxes_.size();
    // Made in its place, so the name is cut in the font it is shown in (a box without a parent
    // has the application's font) and the box is not moved between parents.
    // A "&" in a language's name is text, not a keyboard accelerator.
    auto* box = new QCheckBox(escaped(text), content_);
    // The box's hint, which the layout asks for anyway and the box keeps, says how wide the name
    // is: only a name wider than the room is measured again, to be cut.
    QString shown = text;
    if (box->sizeHint().width() - indicatorWidth(*box) > kMaxItemWidth) {
        shown = box->fontMetrics().elidedText(text, Qt::ElideRight, kMaxItemWidth);
        box->setText(escaped(shown));
    }
    box->setAccessibleName(text);
    if (shown != text)
        box->setToolTip(text);
    // A click leaves the keyboard focus where it was, so Space keeps starting and pausing the
    // session; Tab still reaches every box.
    box->setFocusPolicy(Qt::TabFocus);
    if (content_->isVisible()) {
        box->hide(); // until showWaitingBoxes()
        if (waiting_.isEmpty() && !holding_)
            QTimer::singleShot(0, this, &CheckGroup::showWaitingBoxes);
        waiting_.append(box);
    }
    grid_->addWidget(box, index / kColumns, index % kColumns);
    // clicked() comes only from the user (mouse or keyboard), never from setChecked().
    connect(box, &QCheckBox::clicked, this, [this, box] { emit itemClicked(boxes_.indexOf(box)); });
    boxes_.append(box);
    texts_.append(text);
    cutShort_.append(shown != text);
    return index;
}

void CheckGroup::holdNewBoxes(bool hold)
{
    holding_ = hold;
    if (!hold)
        showWaitingBoxes();
}

void CheckGroup::showWaitingBoxes()
{
    if (waiting_.isEmpty() || holding_)
        return;
    // A box shown inside a hidden parent lays nothing out: the parent's showing lays them all
    // out once. The box that had the keyboard gets it back.
    QWidget* focused = QApplication::focusWidget();
    const bool focusInside = focused && content_->isAncestorOf(focused);
    content_->hide();
    for (QCheckBox* box : std::as_const(waiting_))
        box->show();
    waiting_.clear();
    content_->show();
    if (focusInside)
        focused->setFocus();
}

void CheckGroup::setItemHint(int index, const QString& hint)
{
    QCheckBox* box = boxes_.at(index);
    box->setToolTip(cutShort_.at(index) ? texts_.at(index) + QLatin1Char('\n') + hint : hint);
}

QString CheckGroup::itemText(int index) const
{
    return texts_.at(index);
}

bool CheckGroup::isChecked(int index) const
{
    return boxes_.at(index)->isChecked();
}

void CheckGroup::setChecked(int index, bool checked)
{
    boxes_.at(index)->setChecked(checked);
}
