/*
 * Draws the days as a grid of squares and answers tooltip requests over it. setDays stores three
 * parallel vectors, and painting and tooltips read them by the same day index. cellOf alone turns
 * that index into a rectangle; painting fills it and dayAt tests the pointer against it, so the
 * square drawn and the day named in a tooltip agree.
 */
#include "PracticeCalendar.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kCell = 14;
constexpr int kGap = 3;
constexpr int kStep = kCell + kGap;
constexpr int kLabelWidth = 30; // the weekdays' names at the left

} // namespace

PracticeCalendar::PracticeCalendar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wdCalendar"));
    setAccessibleName(tr("Calendar of practice days"));
}

// The bounds are inclusive and tested from the highest down: 10 minutes gives 3, 9.9 gives 2. A
// practised day with 0 minutes still gets 1, which sets it apart from a day without practice.
int PracticeCalendar::shadeOf(double minutes, bool practised)
{
    if (!practised)
        return 0;
    if (minutes >= 30)
        return 4;
    if (minutes >= 10)
        return 3;
    if (minutes >= 3)
        return 2;
    return 1;
}

// The three vectors must be equally long, since the length of `days` bounds every index into the
// others.
void PracticeCalendar::setDays(
    const std::vector<QDate>& days, const std::vector<double>& minutes, const std::vector<bool>& practised)
{
    days_ = days;
    minutes_ = minutes;
    practised_ = practised;
    int practisedDays = 0;
    double spoken = 0;
    for (std::size_t i = 0; i < days_.size(); ++i) {
        practisedDays += practised_[i] ? 1 : 0;
        spoken += minutes_[i];
    }
    const QLocale locale;
    // The empty case comes first because front() and back() need at least one day.
    setAccessibleDescription(days_.empty()
            ? QString()
            : tr("%n days practised from %1 to %2, %3 minutes spoken", nullptr, practisedDays)
                  .arg(locale.toString(days_.front(), QLocale::ShortFormat),
                      locale.toString(days_.back(), QLocale::ShortFormat), locale.toString(spoken, 'f', 0)));
    // The size hint depends on the number of days, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize PracticeCalendar::sizeHint() const
{
    // Rounds up, so a week just begun gets its column: 15 days give 3.
    const int weeks = int((days_.size() + 6) / 7);
    return { kLabelWidth + qMax(1, weeks) * kStep, 7 * kStep };
}

// Index 9 is column 1, row 2, a Wednesday, at x 47 and y 34.
QRect PracticeCalendar::cellOf(int index) const
{
    // Days run down each week's column from Monday; the first day is a Monday.
    return { kLabelWidth + (index / 7) * kStep, (index % 7) * kStep, kCell, kCell };
}

int PracticeCalendar::dayAt(const QPoint& point) const
{
    for (int i = 0; i < int(days_.size()); ++i) {
        // The gaps between squares belong to no day.
        if (cellOf(i).contains(point))
            return i;
    }
    return -1;
}

void PracticeCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QLocale locale;
    painter.setPen(palette().color(QPalette::WindowText));
    // Labels every second row; dayName counts from 1 for Monday.
    for (int weekday = 0; weekday < 7; weekday += 2)
        painter.drawText(QRect(0, weekday * kStep, kLabelWidth - 4, kCell), Qt::AlignRight | Qt::AlignVCenter,
            locale.dayName(weekday + 1, QLocale::NarrowFormat));
    const QColor practised = palette().color(QPalette::Highlight);
    const QColor none = palette().color(QPalette::Midlight);
    for (int i = 0; i < int(days_.size()); ++i) {
        const int shade = shadeOf(minutes_[std::size_t(i)], practised_[std::size_t(i)]);
        // Shades 1 to 4 become opacities 0.4, 0.6, 0.8 and 1.0.
        QColor colour = practised;
        if (shade == 0)
            colour = none;
        else
            colour.setAlphaF(0.4 + 0.2 * (shade - 1));
        painter.fillRect(cellOf(i), colour);
    }
}

bool PracticeCalendar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int day = dayAt(help->pos());
        if (day < 0) {
            // Removes the tip of a day the pointer has left.
            QToolTip::hideText();
            return true;
        }
        const QLocale locale;
        const QString date = locale.toString(days_[std::size_t(day)], QLocale::LongFormat);
        const QString text = practised_[std::size_t(day)]
            ? tr("%1: %2 min spoken").arg(date, locale.toString(minutes_[std::size_t(day)], 'f', 1))
            : tr("%1: no practice").arg(date);
        QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}
