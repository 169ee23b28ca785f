#pragma once

#include "UserInteraction.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <utility>

// The one place where errors end: every handler runs its work through `run`, so no exception
// ever reaches Qt's event loop. The handler stops at the failing step; the general error
// report shows the error's text and lets the user go on or end the program.
class ErrorGuard {
public:
    explicit ErrorGuard(UserInteraction& interaction) : interaction_(interaction) { }

    template <typename Work> bool run(Work&& work) noexcept
    {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            report(QString::fromUtf8(error.what()));
        } catch (...) {
            report(QCoreApplication::translate("ErrorGuard", "An unknown error occurred."));
        }
        return false;
    }

    // The one way a handler is connected: a slot that runs `work` (a lambda) through the
    // guard. The slot takes the parameters `work` takes, so Qt passes on just those of the
    // signal's arguments.
    template <typename Work> auto guarded(Work work)
    {
        return guardedWith(std::move(work), &Work::operator());
    }

    // The way a handler that nobody asked for at that moment is connected (a timer's, the end of
    // a reading): an error stops its step as in guarded(), but is told to `say` (a status line)
    // instead of in a box, which would stop hands-free practice until someone clicked it.
    template <typename Work, typename Say> static auto guardedQuietly(Work work, Say say)
    {
        return [work, say]() noexcept {
            try {
                work();
            } catch (const std::exception& error) {
                sayQuietly(say, QString::fromUtf8(error.what()));
            } catch (...) {
                sayQuietly(say, QCoreApplication::translate("ErrorGuard", "An unknown error occurred."));
            }
        };
    }

    void report(const QString& text) noexcept;
    // True once the user has chosen to end the program from an error report.
    bool quitRequested() const { return quitRequested_; }

private:
    template <typename Say> static void sayQuietly(const Say& say, const QString& text) noexcept
    {
        try {
            say(text);
        } catch (...) {
            // Saying it failed too; the next turn of the timer tries again.
        }
    }
    template <typename Work, typename Result, typename Class, typename... Parameters>
    auto guardedWith(Work work, Result (Class::*)(Parameters...) const)
    {
        return [guard = this, work](Parameters... arguments) { guard->run([&] { work(arguments...); }); };
    }

    UserInteraction& interaction_;
    bool quitRequested_ = false;
};
