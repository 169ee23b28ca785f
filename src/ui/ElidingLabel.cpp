/*
 * Draws a text cut short when it is wider than the contents rectangle, while text() stays whole.
 * The small minimum width lets a layout squeeze the label; painting and the hint then share
 * isElided() to decide whether anything is missing.
 */
#include "ElidingLabel.h"

#include "Fonts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

QSize ElidingLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026));
    // Room for the ellipsis alone, with margin and frame on both sides; a text narrower than that
    // keeps its own smaller width.
    return { qMin(full.width(), ellipsis + 2 * margin() + 2 * frameWidth()), full.height() };
}

bool ElidingLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void ElidingLabel::paintEvent(QPaintEvent* event)
{
    // Differs from font() when an italic lacks letters of the text; such a text is drawn here even
    // if it fits.
    const QFont shownFont = Fonts::covering(font(), text());
    if ((!isElided() && shownFont == font()) || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(shownFont);
    const QRect room = contentsRect();
    const QString shown = QFontMetrics(shownFont).elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(QStyle::visualAlignment(layoutDirection(), alignment())),
        palette(), isEnabled(), shown, foregroundRole());
}

bool ElidingLabel::event(QEvent* event)
{
    // A cut-short text with no hint of its own shows itself whole as the hint.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}
