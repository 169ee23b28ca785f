#pragma once

#include "UserInteraction.h"

#include <QString>

#include <exception>
#include <type_traits>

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
            report(QStringLiteral("An unknown error occurred."));
        }
        return false;
    }

    // The one way a handler is connected: a slot that runs `work` through the guard, passing
    // on what the signal carries when `work` takes it.
    template <typename Work> auto guarded(Work work)
    {
        return [this, work](const auto&... arguments) {
            run([&] {
                if constexpr (std::is_invocable_v<Work, decltype(arguments)...>)
                    work(arguments...);
                else
                    work();
            });
        };
    }

    void report(const QString& text) noexcept;
    // True once the user has chosen to end the program from an error report.
    bool quitRequested() const { return quitRequested_; }

private:
    UserInteraction& interaction_;
    bool quitRequested_ = false;
};
