#pragma once

#include <QLabel>

// A word-wrapped label whose text shrinks to fit the room it has, never below a floor, and
// never grows past the label's own font. A text too long even at the floor is cut off at the
// bottom (the label's hint has it whole). font() stays the font the user chose.
class FittingLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr int kFloorPixels = 14;

    using QLabel::QLabel;

    // The pixel size the text is drawn with in the room the label has now.
    int fittedPixelSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fits(int pixelSize, const QRect& room) const;

    mutable QString cachedText_;
    mutable QSize cachedRoom_;
    mutable QFont cachedFont_;
    mutable int cachedSize_ = 0;
};
