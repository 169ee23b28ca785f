#pragma once

#include <QFont>
#include <QGroupBox>
#include <QSize>
#include <QString>

// A group box that measures its caption once for each caption and font. Qt's own hint lays the
// caption's text out on every call, and a splitter asks the boxes in it for their hints again
// and again while the window is built and shown: the language box was asked 38 times before the
// first frame. The hint is Qt's, only remembered.
class CaptionedBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    QSize minimumSizeHint() const override;

private:
    mutable QString measuredTitle_;
    mutable QFont measuredFont_;
    mutable QSize captionSize_; // invalid until measured
};
