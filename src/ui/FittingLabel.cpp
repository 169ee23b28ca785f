/*
 * Draws wrapped text at the label's own size if it fits, otherwise at a smaller size found by
 * search. Painting asks fittedPixelSize(), which measures through fits() and remembers the answer
 * for the last text, room and font.
 */
#include "FittingLabel.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyle>

namespace {

QFont withPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace

bool FittingLabel::fits(int pixelSize, const QRect& room) const
{
    const QFontMetrics metrics(withPixelSize(font(), pixelSize));
    const QRect needed = metrics.boundingRect(room, int(alignment()) | Qt::TextWordWrap, text());
    // The width counts too: a single word too long to wrap sticks out sideways although its height
    // fits.
    return needed.height() <= room.height() && needed.width() <= room.width();
}

int FittingLabel::fittedPixelSize() const
{
    const QRect room = contentsRect();
    const int designed = QFontInfo(font()).pixelSize();
    if (cachedText_ == text() && cachedRoom_ == room.size() && cachedFont_ == font())
        return cachedSize_;
    int size = designed;
    if (!text().isEmpty() && room.isValid() && !fits(designed, room)) {
        // The largest size that fits, found by halving the range between the floor and the design.
        int low = qMin(kFloorPixels, designed);
        int high = designed;
        // `high` is a size known not to fit, and `low` rises only to sizes that do. From 14 and 30
        // the first try is 22; if that fits, 26 comes next. If nothing fits, `low` stays at its
        // start, and a design at or below the floor skips the loop.
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (fits(middle, room) ? low : high) = middle;
        }
        size = low;
    }
    cachedText_ = text();
    cachedRoom_ = room.size();
    cachedFont_ = font();
    cachedSize_ = size;
    return size;
}

QSize FittingLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(withPixelSize(font(), kFloorPixels));
    const QMargins margins = contentsMargins();
    return QSize(metrics.averageCharWidth() * 12 + margins.left() + margins.right(),
        metrics.height() * 2 + margins.top() + margins.bottom());
}

QSize FittingLabel::sizeHint() const
{
    return minimumSizeHint();
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const int size = fittedPixelSize();
    // At its own size the label draws itself, so mouse selection keeps working.
    if (size == QFontInfo(font()).pixelSize()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(withPixelSize(font(), size));
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextWordWrap, palette(),
        isEnabled(), text(), foregroundRole());
}
