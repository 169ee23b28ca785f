/*
 * Builds fonts by family, pixel height and style, swaps an italic for its upright form where
 * letters are missing, and changes a widget's font through a modified copy.
 */
#include "Fonts.h"

#include <QFontMetrics>

#include <QWidget>

#include <algorithm>

namespace Fonts {

QFont design(const char* family, int pixelHeight, Style style, const char* fallback)
{
    QFont font;
    font.setFamilies({ QLatin1String(family), QLatin1String(fallback) });
    return styled(font, pixelHeight, style);
}

QFont styled(const QFont& base, int pixelHeight, Style style)
{
    QFont font = base;
    font.setPixelSize(pixelHeight);
    // The styles are bits, so BoldItalic (3) passes both tests.
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    return font;
}

QFont covering(const QFont& font, const QString& text)
{
    if (!font.italic())
        return font;
    QFont upright = font;
    upright.setItalic(false);
    const QFontMetrics slanted(font);
    const QFontMetrics straight(upright);
    for (const char32_t letter : text.toUcs4()) {
        if (QChar::isSpace(letter) || !QChar::isPrint(letter))
            continue;
        // One such letter turns the whole text upright; a letter that both forms lack changes
        // nothing.
        if (!slanted.inFontUcs4(letter) && straight.inFontUcs4(letter))
            return upright;
    }
    return font;
}

void setPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    // Zero or a negative size leaves the widget's present size alone; 10000 is applied as 144.
    if (points > 0)
        font.setPointSize(std::clamp(points, kMinPointSize, kMaxPointSize));
    widget->setFont(font);
}

void setFamily(QWidget* widget, const QString& family)
{
    QFont font = widget->font();
    font.setFamilies({ family, QLatin1String(kSansFallback) });
    widget->setFont(font);
}

} // namespace Fonts
