#pragma once

class QWidget;

// Centres a top-level window on the screen it is on. A window larger than the screen's free
// area keeps its title bar and top-left corner on screen.
void centreOnScreen(QWidget& window);
