#pragma once

#include "UserInteraction.h"

#include <QString>

#include <exception>

class QWidget;

// The one place where errors end: every handler runs its work through `run`, so no exception
// ever reaches Qt's event loop. The handler stops at the failing step; the general error
// report shows the error's text and lets the user go on or end the program.
class ErrorGuard {
public:
    ErrorGuard(UserInteraction& interaction, QWidget* parent) : interaction_(interaction), parent_(parent) { }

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

    void report(const QString& text) noexcept;
    // True once the user has chosen to end the program from an error report.
    bool quitRequested() const { return quitRequested_; }

private:
    UserInteraction& interaction_;
    QWidget* parent_;
    bool quitRequested_ = false;
};
