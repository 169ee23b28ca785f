#pragma once

#include "CaptionedBox.h"
#include <QList>
#include <QStringList>

class QCheckBox;
class QGridLayout;

// A captioned box of check boxes, five to a row, filled left to right then top to bottom.
// Ticks set by the program raise no event; a tick changed by the user raises itemClicked.
// Boxes added while the group is on the screen appear together, in the next turn of the event
// loop or, while new boxes are held, when they are let go: each box shown on its own would lay
// out every box before it again (thousands of languages took seconds).
class CheckGroup : public CaptionedBox {
    Q_OBJECT

public:
    explicit CheckGroup(const QString& caption, QWidget* parent = nullptr);

    // A name wider than this is shown cut short, whole in its hint.
    static constexpr int kMaxItemWidth = 200;

    // How many boxes a group `groupHeight` pixels tall can show at once, a row cut short by its
    // edge counted, and never fewer (it is asked before the group is laid out).
    int itemsSeenAt(int groupHeight) const;

    void clear();
    int addItem(const QString& text);
    // The item's hint; an item shown cut short has its whole name on the hint's first line.
    void setItemHint(int index, const QString& hint);
    int count() const { return boxes_.size(); }
    QString itemText(int index) const;
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    QCheckBox* box(int index) const { return boxes_.at(index); }
    // While held, boxes added on the screen wait to be shown until holding ends.
    void holdNewBoxes(bool hold);

signals:
    void itemClicked(int index);

private:
    void showWaitingBoxes();

    static constexpr int kColumns = 5;
    QWidget* content_;
    QGridLayout* grid_;
    QList<QCheckBox*> waiting_; // added while the group is visible, not shown yet
    bool holding_ = false;
    QList<QCheckBox*> boxes_;
    QStringList texts_;
    QList<bool> cutShort_;
};
