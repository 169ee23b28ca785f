#pragma once

#include <QString>

class QWidget;

// A window's controls written down plainly, one line each: what kind of standard control it
// is, where it sits in its parent, its font and its caption. The start-up floor builds the same
// window again from these lines with plain Qt widgets, placed where they were, reading no data
// and loading nothing but Qt Widgets. Only what is visible is written.
namespace WindowPlan {

// The lines of `window` and everything visible in it.
QString of(const QWidget& window);

// The window the lines describe, built plainly (its children placed by the lines, no layouts).
QWidget* build(const QString& plan);

} // namespace WindowPlan
