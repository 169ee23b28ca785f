/*
 * Centres the outer frame, then corrects its top-left corner.
 */
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(free.center());
    // A 1200-pixel frame on 1000 free pixels would start near -100; qMax holds it at the edge.
    window.move(qMax(free.left(), frame.left()), qMax(free.top(), frame.top()));
}
