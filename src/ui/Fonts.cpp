#include "Fonts.h"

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
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    return font;
}

void setPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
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
