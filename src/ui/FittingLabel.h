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

    // The label fits its text to whatever room the layout gives it, so what it asks for does
    // not depend on the text: working out a long wrapped text's wishes made every new question
    // lay the whole window out again. It asks for two lines at the floor size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fits(int pixelSize, const QRect& room) const;

    mutable QString cachedText_;
    mutable QSize cachedRoom_;
    mutable QFont cachedFont_;
    mutable int cachedSize_ = 0;
};
