/*
 * Draws the label's picture at a fixed height and in proportion, keeping the scaled copy until the
 * picture or the size in device pixels changes.
 */
#include "FlagLabel.h"

#include <QPainter>

QSize FlagLabel::shownSize() const
{
    const QPixmap picture = pixmap();
    if (picture.isNull() || picture.height() == 0)
        return { 0, 0 };
    // A 300 by 200 picture becomes 72 by 48; a very narrow one keeps at least one pixel of width.
    const int width = qMax(1, qRound(double(picture.width()) * kHeight / picture.height()));
    return { width, kHeight };
}

void FlagLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize shown = shownSize();
    const QSize device = (QSizeF(shown) * ratio).toSize();
    if (scaledFrom_ != picture.cacheKey() || scaled_.size() != device) {
        scaled_ = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
        scaledFrom_ = picture.cacheKey();
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), scaled_);
}
