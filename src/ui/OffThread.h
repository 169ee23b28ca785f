#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

// Work that would hold the window up (reading a large log, analysing a recording) runs on a
// thread of the pool; what it returns comes back on the interface thread, and only while its
// receiver still lives. The receiver is looked at on the interface thread alone: the result is
// posted to the application, which outlives any window.
namespace OffThread {

// `pool`, when given, is a pool of the caller's own (one thread that takes the work in order,
// say); else the application's.
template <typename Work, typename Then>
void run(QObject* receiver, Work work, Then then, QThreadPool* pool = nullptr)
{
    QPointer<QObject> alive(receiver);
    (pool ? pool : QThreadPool::globalInstance())
        ->start([alive, work = std::move(work), then = std::move(then)]() mutable {
            auto result = std::make_shared<decltype(work())>(work());
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [alive, then = std::move(then), result]() mutable {
                    if (alive)
                        then(std::move(*result));
                },
                Qt::QueuedConnection);
        });
}

// What work that may fail gave back: its result, or why there is none.
template <typename T> struct Outcome {
    std::optional<T> result;
    QString why; // the failure's own words; empty with a result
};

// Runs `work` (which returns a T, or throws when it cannot) as run() does; `then` receives an
// Outcome<T>, the exception's message as its `why`.
template <typename Work, typename Then>
void attempt(QObject* receiver, Work work, Then then, QThreadPool* pool = nullptr)
{
    using Result = decltype(work());
    run(
        receiver,
        [work = std::move(work)]() mutable {
            Outcome<Result> outcome;
            try {
                outcome.result.emplace(work());
            } catch (const std::exception& error) {
                outcome.why = QString::fromUtf8(error.what());
            }
            return outcome;
        },
        std::move(then), pool);
}

// Lets the interface thread's events (results coming back among them) run until `settled()`
// holds: for tests and an orderly close. False when `timeoutMs` passed first.
template <typename Settled> bool waitUntil(Settled settled, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!settled()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace OffThread
