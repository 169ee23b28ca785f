#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The typefaces the window designs name, each with a fallback that Linux desktops have, and
// the font changes the configuration applies to the display labels.
namespace Fonts {

inline constexpr const char* kLucidaSansUnicode = "Lucida Sans Unicode";

enum Style { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline constexpr const char* kSansFallback = "DejaVu Sans";
inline constexpr const char* kSerifFallback = "DejaVu Serif";

// A font of the named typeface, falling back to one that Linux desktops have, with a
// character height in pixels.
QFont design(const char* family, int pixelHeight, Style style = Plain, const char* fallback = kSansFallback);
// `base` with another character height in pixels and style.
QFont styled(const QFont& base, int pixelHeight, Style style = Plain);

// Stored sizes are applied within these bounds (the stored value itself is left alone): a
// size of 10000 would make the window larger than any screen, its buttons out of reach.
inline constexpr int kMinPointSize = 6;
inline constexpr int kMaxPointSize = 144;

// `font`, or its upright form where `text` has letters the italic form lacks and the upright
// one has: the slanted faces of many typefaces cover fewer scripts (DejaVu Sans Oblique has no
// Arabic), and an empty box says less than an upright letter.
QFont covering(const QFont& font, const QString& text);

void setPointSize(QWidget* widget, int points);
void setFamily(QWidget* widget, const QString& family);

} // namespace Fonts
