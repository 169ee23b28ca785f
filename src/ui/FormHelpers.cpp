#include "FormHelpers.h"

#include <QLabel>
#include <QPushButton>

QPushButton* makeButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QPushButton* makeHintedButton(const char* name, const QString& text, const QString& hint, QWidget* parent,
    int designedWidth, HintShown shown)
{
    QPushButton* button = makeButton(name, text, parent);
    button->setAccessibleDescription(hint);
    if (shown == HintShown::AsTooltip)
        button->setToolTip(hint);
    if (designedWidth > 0)
        button->setFixedWidth(qMax(designedWidth, button->sizeHint().width()));
    return button;
}

QLabel* makeLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}
