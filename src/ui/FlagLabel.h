#pragma once

#include <QLabel>

// Shows a flag at a fixed height, scaled smoothly from whatever size the picture has (a large
// flag down, a user's small picture up, never pixel-doubled), sharp on high-resolution screens.
// pixmap() stays the picture as loaded.
class FlagLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr int kHeight = 48;

    using QLabel::QLabel;

    // The size the flag takes on screen, in device-independent pixels.
    QSize shownSize() const;
    QSize sizeHint() const override { return shownSize(); }
    QSize minimumSizeHint() const override { return shownSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QPixmap scaled_;
    mutable qint64 scaledFrom_ = 0;
};
