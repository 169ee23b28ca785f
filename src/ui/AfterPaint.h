#pragma once

#include <functional>

class QWidget;

// Work that must not hold up what the user sees waits for the frame to reach the screen, not
// just for the paint: on X11 a painted frame is still in the program's send buffer until the
// event loop next sleeps, so anything run in the turns right after a paint delays the window
// it has already drawn.
namespace AfterPaint {
enum class Order { Last, First };
// Calls `then` once, in a later turn of the event loop, after `widget` has been painted while
// its window is exposed and the display has been handed (and has taken) that frame. Work
// waiting on the same widget runs in the order it was given, or first with Order::First.
// Nothing is called when the widget goes away first.
void once(QWidget& widget, std::function<void()> then, Order order = Order::Last);
} // namespace AfterPaint
