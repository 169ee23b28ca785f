#include "ErrorGuard.h"

#include <QCoreApplication>

void ErrorGuard::report(const QString& text) noexcept
{
    try {
        if (interaction_.reportError(nullptr, text) == UserInteraction::ErrorChoice::Quit) {
            quitRequested_ = true;
            // Leaves every running event loop, the main one included; before the main loop
            // has started, the caller reads quitRequested() instead.
            QCoreApplication::exit(1);
        }
    } catch (...) {
        // Showing the report failed too; there is nothing better left to do than go on.
    }
}
