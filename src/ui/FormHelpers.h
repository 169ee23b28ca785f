#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;

// Builders for the controls the windows are made of, so each control gets its object name
// (by which tests, and a reader of the code, find it) in one way.

// A button that is never the window's default by accident: Enter belongs to the window's
// own default button (or to the text box that has the focus).
QPushButton* makeButton(const char* name, const QString& text, QWidget* parent);

enum class HintShown { AsTooltip, ToScreenReadersOnly };
// A button with a hint, which screen readers read as its description and which shows as a
// tooltip unless told otherwise. With `designedWidth`, the button is that wide, or wider where
// this desktop's font needs it: a caption is never cut.
QPushButton* makeHintedButton(const char* name, const QString& text, const QString& hint, QWidget* parent,
    int designedWidth = 0, HintShown shown = HintShown::AsTooltip);
// A caption widened with spaces on the screen ("   Settings   ") is said without them.
void nameWithoutPadding(QAbstractButton* control);
// `label` names `control`: its buddy (Alt and its letter reach the control) and what a screen
// reader calls it. A list to choose from is otherwise said by the item chosen now.
void nameByLabel(QLabel* label, QWidget* control);

// A label that shows its text as plain text, never as markup.
QLabel* makeLabel(const char* name, const QString& text, QWidget* parent);
