/*
 * Turns a widget tree into tab-separated text and rebuilds a plain widget tree from it. The
 * writing side walks the tree depth first, a parent's line before its children's, and each line
 * carries its depth, from which the building side finds the parent again. Both sides share the
 * order of the eight fields, the kind names and the caption escapes, so a change to one of these
 * on one side needs the same change on the other.
 */
#include "WindowPlan.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStringList>
#include <QToolButton>

#include <vector>

namespace {

// The kind a control is written as: the standard class it is, or is made from. Kinds that draw
// their own insides (spin boxes, lists, buttons) are written whole, without their children.
QString kindOf(const QWidget& widget, bool& whole)
{
    // The names are matched with inherits(), so a subclass is written as the standard class it
    // comes from, and the first match wins. A widget that matches none, such as a splitter,
    // becomes a bare QWidget whose children are still written.
    static const std::vector<std::pair<const char*, bool>> kinds { { "QCheckBox", true },
        { "QRadioButton", true }, { "QPushButton", true }, { "QToolButton", true }, { "QLabel", true },
        { "QAbstractSpinBox", true }, { "QSlider", true }, { "QProgressBar", true }, { "QLineEdit", true },
        { "QComboBox", true }, { "QAbstractItemView", true }, { "QScrollArea", false },
        { "QGroupBox", false } };
    for (const auto& [kind, isWhole] : kinds) {
        if (widget.inherits(kind)) {
            whole = isWhole;
            return QString::fromLatin1(kind);
        }
    }
    whole = false;
    return QStringLiteral("QWidget");
}

QString captionOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    // The cast to the common base covers check boxes, radio buttons, push buttons and tool buttons
    // at once.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return {};
}

QString escaped(QString text)
{
    // Backslashes must be doubled first: done last, this would also double the ones added for tabs
    // and newlines. Without the escapes, a caption's tab would split its field and a newline its
    // line.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString unescaped(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A pair is consumed together, so an escaped backslash followed by the letter t gives back
        // a backslash and a t, not a tab. A lone backslash at the end is kept as it is.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            plain += next == QLatin1Char('t') ? QChar('\t') : next == QLatin1Char('n') ? QChar('\n') : next;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

void write(const QWidget& widget, int depth, QStringList& lines)
{
    bool whole = false;
    // The top widget is a plain QWidget whatever its class, and its children are always visited.
    const QString kind = depth == 0 ? QStringLiteral("QWidget") : kindOf(widget, whole);
    const QRect place = widget.geometry();
    lines << QStringList { QString::number(depth), kind, QString::number(place.x()),
        QString::number(place.y()), QString::number(place.width()), QString::number(place.height()),
        widget.font().toString(), escaped(captionOf(widget)) }
                 .join(QLatin1Char('\t'));
    if (whole)
        return;
    // Only the content widget is written, because a QScrollArea makes its own viewport and scroll
    // bars when it is built again.
    if (const auto* area = qobject_cast<const QScrollArea*>(&widget)) {
        if (area->widget())
            write(*area->widget(), depth + 1, lines);
        return;
    }
    for (const QObject* child : widget.children()) {
        const auto* part = qobject_cast<const QWidget*>(child);
        // isVisibleTo() asks whether the child would show if this widget did, so the window need
        // not be on the screen. Child windows such as dialogs are left out.
        if (part && !part->isWindow() && part->isVisibleTo(&widget) && !part->inherits("QSplitterHandle"))
            write(*part, depth + 1, lines);
    }
}

QWidget* made(const QString& kind, const QString& caption, QWidget* parent)
{
    if (kind == QLatin1String("QCheckBox"))
        return new QCheckBox(caption, parent);
    if (kind == QLatin1String("QRadioButton"))
        return new QRadioButton(caption, parent);
    if (kind == QLatin1String("QPushButton"))
        return new QPushButton(caption, parent);
    if (kind == QLatin1String("QToolButton")) {
        auto* button = new QToolButton(parent);
        button->setText(caption);
        return button;
    }
    if (kind == QLatin1String("QLabel")) {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(true);
        return label;
    }
    // QAbstractSpinBox and QAbstractItemView stand for whole families, so one concrete member is
    // built for each, without the value or items of the original.
    if (kind == QLatin1String("QAbstractSpinBox"))
        return new QSpinBox(parent);
    if (kind == QLatin1String("QSlider"))
        return new QSlider(Qt::Horizontal, parent);
    if (kind == QLatin1String("QProgressBar"))
        return new QProgressBar(parent);
    if (kind == QLatin1String("QLineEdit"))
        return new QLineEdit(parent);
    if (kind == QLatin1String("QComboBox"))
        return new QComboBox(parent);
    if (kind == QLatin1String("QAbstractItemView"))
        return new QListView(parent);
    if (kind == QLatin1String("QScrollArea"))
        return new QScrollArea(parent);
    if (kind == QLatin1String("QGroupBox"))
        return new QGroupBox(caption, parent);
    return new QWidget(parent);
}

} // namespace

namespace WindowPlan {

QString of(const QWidget& window)
{
    QStringList lines;
    write(window, 0, lines);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Returns null when no line is accepted; otherwise the caller owns the window, which is not shown
// yet.
QWidget* build(const QString& plan)
{
    std::vector<QWidget*> parents; // by depth
    QWidget* window = nullptr;
    for (const QString& line : plan.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 8)
            continue;
        const std::size_t depth = fields[0].toUInt();
        if (depth > parents.size() || (depth == 0) != parents.empty())
            continue; // a line out of order: the plan is not one of ours
        // Drops finished branches so that the last entry is this line's parent: after depths 0, 1,
        // 2 the list holds three widgets, and a line of depth 1 cuts it to the window alone.
        parents.resize(depth);
        QWidget* parent = depth == 0 ? nullptr : parents.back();
        auto* area = qobject_cast<QScrollArea*>(parent);
        QWidget* widget = made(fields[1], unescaped(fields[7]), area ? nullptr : parent);
        QFont font;
        font.fromString(fields[6]);
        widget->setFont(font);
        const QRect place(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt());
        // setWidget() takes ownership and may size the content by its hint, so the planned
        // geometry is set afterwards.
        if (area)
            area->setWidget(widget);
        if (depth == 0) {
            window = widget;
            window->resize(place.size());
        } else {
            widget->setGeometry(place);
        }
        parents.push_back(widget);
    }
    return window;
}

} // namespace WindowPlan
