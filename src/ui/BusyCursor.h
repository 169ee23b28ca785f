#pragma once

#include <QApplication>
#include <QCursor>

// Shows the busy cursor for as long as it lives; the default cursor comes back also when
// an error ends the work early.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
