#include "FittingLabel.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QtMath>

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
    // Measured in the font around the label, which is loaded already, and scaled to the floor:
    // the label's own font at the floor size would be one more font to load at start-up.
    const QFont around = parentWidget() ? parentWidget()->font() : font();
    const QFontMetricsF metrics(around);
    const double scale = double(kFloorPixels) / qMax(1, QFontInfo(around).pixelSize());
    const QMargins margins = contentsMargins();
    return QSize(qCeil(metrics.averageCharWidth() * 12 * scale) + margins.left() + margins.right(),
        qCeil(metrics.height() * 2 * scale) + margins.top() + margins.bottom());
}

QSize FittingLabel::sizeHint() const
{
    return minimumSizeHint();
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    // Nothing to fit: the design size is not even asked for, which would load the large font
    // for a frame that shows no text.
    if (text().isEmpty()) {
        QFrame::paintEvent(event);
        return;
    }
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
