#pragma once

#include <QLabel>

// A one-line label that never widens its window: a text longer than the room it has is
// drawn cut short with an ellipsis, and its hint then shows the whole text. text() stays the
// whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
