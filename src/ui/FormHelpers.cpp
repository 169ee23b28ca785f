/*
 * Creates buttons and labels with their object names and gives controls the names and descriptions
 * a screen reader says. The button builders build on each other, and spoken() cleans every caption
 * that becomes an accessible name here.
 */
#include "FormHelpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {

// A caption as a reader says it: without its mnemonic's "&", a colon at its end or the spaces
// that widen it on the screen.
QString spoken(QString caption)
{
    // A doubled "&" stands for a real one, so it is parked as \x01 while the mnemonic marks go:
    // "Save && &Close" becomes "Save & Close".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    // Trimmed again because a space may have stood before the colon, as in "Name :".
    return caption.trimmed();
}

} // namespace

void nameWithoutPadding(QAbstractButton* control)
{
    const QString caption = control->text();
    if (caption != caption.trimmed())
        control->setAccessibleName(spoken(caption));
}

void nameByLabel(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    // The name is taken from the label's text as it is now; a later change of that text needs
    // another call.
    control->setAccessibleName(spoken(label->text()));
}

QPushButton* makeButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    nameWithoutPadding(button);
    return button;
}

QPushButton* makeHintedButton(const char* name, const QString& text, const QString& hint, QWidget* parent,
    int designedWidth, HintShown shown)
{
    QPushButton* button = makeButton(name, text, parent);
    button->setAccessibleDescription(hint);
    if (shown == HintShown::AsTooltip)
        button->setToolTip(hint);
    // With a design of 100 and a size hint of 120 the button is 120 wide; 0 leaves the width to
    // the layout.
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
