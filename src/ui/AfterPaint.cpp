#include "AfterPaint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>

namespace {

// One per widget, holding the work that waits for its next frame on the screen.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget& widget) : QObject(&widget), widget_(widget)
    {
        setObjectName(QStringLiteral("AfterPaint"));
        widget.installEventFilter(this);
        watchWindowOnceMade();
    }

    void add(std::function<void()> then, AfterPaint::Order order)
    {
        if (order == AfterPaint::Order::First)
            waiting_.push_front(std::move(then));
        else
            waiting_.push_back(std::move(then));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == &widget_) {
            painted_ = true;
            // The first paint may come before the window is exposed (or even made); that
            // frame reaches the screen when the expose is handled.
            watchWindowOnceMade();
        } else if (event->type() != QEvent::Expose || watched == &widget_) {
            return false;
        }
        const QWindow* window = widget_.window()->windowHandle();
        if (painted_ && window && window->isExposed() && !scheduled_) {
            scheduled_ = true;
            // The frame is handed over in the turn that painted or exposed it; the next turn
            // makes sure the display has taken it before the work starts.
            QTimer::singleShot(0, this, [this] { runWaitingWork(); });
        }
        return false;
    }

private:
    void watchWindowOnceMade()
    {
        if (watchingWindow_)
            return;
        if (QWindow* window = widget_.window()->windowHandle()) {
            window->installEventFilter(this);
            watchingWindow_ = true;
        }
    }

    void runWaitingWork()
    {
        QGuiApplication::sync();
        std::deque<std::function<void()>> work;
        work.swap(waiting_);
        painted_ = false;
        scheduled_ = false;
        for (const std::function<void()>& then : work)
            then();
    }

    QWidget& widget_;
    std::deque<std::function<void()>> waiting_;
    bool watchingWindow_ = false;
    bool painted_ = false;
    bool scheduled_ = false;
};

} // namespace

void AfterPaint::once(QWidget& widget, std::function<void()> then, Order order)
{
    auto* watcher = widget.findChild<FrameWatcher*>(QStringLiteral("AfterPaint"), Qt::FindDirectChildrenOnly);
    if (!watcher)
        watcher = new FrameWatcher(widget);
    watcher->add(std::move(then), order);
}
