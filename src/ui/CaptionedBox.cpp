#include "CaptionedBox.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>

QSize CaptionedBox::minimumSizeHint() const
{
    // A tick box in the caption is measured by Qt itself, as it is seldom asked about.
    if (isCheckable())
        return QGroupBox::minimumSizeHint();
    if (!captionSize_.isValid() || measuredTitle_ != title() || measuredFont_ != font()) {
        const QFontMetrics metrics = fontMetrics();
        captionSize_ = QSize(metrics.horizontalAdvance(title()) + metrics.horizontalAdvance(QLatin1Char(' ')),
            metrics.height());
        measuredTitle_ = title();
        measuredFont_ = font();
    }
    // The style's part and the contents' are asked for each time: they are quick, and change with
    // the style and the layout inside.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()
        ->sizeFromContents(QStyle::CT_GroupBox, &option, captionSize_, this)
        .expandedTo(QWidget::minimumSizeHint());
}
