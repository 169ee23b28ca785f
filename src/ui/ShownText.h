#pragma once

#include <QString>

// What the labels, hints and lists show of a text: at most kMaxShownCharacters, then an
// ellipsis. Laying out a question of a million characters in a word-wrapped label takes
// minutes; the stored and saved text stays whole.
inline constexpr qsizetype kMaxShownCharacters = 2000;

QString shownText(const QString& text);
