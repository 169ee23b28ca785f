#pragma once

#include <QDate>
#include <QWidget>

#include <vector>

// The calendar of practice days: a column a week (Monday at the top), a square a day, shaded by
// the minutes spoken that day, as a contribution calendar shows a year. What it shows is also
// its accessible description, in words.
class PracticeCalendar : public QWidget {
    Q_OBJECT

public:
    explicit PracticeCalendar(QWidget* parent = nullptr);

    // The days from a Monday until today, with the minutes spoken and whether any answer was
    // given on each.
    void setDays(const std::vector<QDate>& days, const std::vector<double>& minutes,
        const std::vector<bool>& practised);
    // How dark a day is drawn: 0 (no answer) to 4 (half an hour or more).
    static int shadeOf(double minutes, bool practised);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The day under `point`; -1 for none.
    int dayAt(const QPoint& point) const;
    QRect cellOf(int index) const;

    std::vector<QDate> days_;
    std::vector<double> minutes_;
    std::vector<bool> practised_;
};
