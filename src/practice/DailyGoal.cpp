#include "DailyGoal.h"

#include "PracticeView.h"
#include "storage/ConfigStore.h"
#include "storage/PracticeLog.h"
#include "storage/StorageError.h"

DailyGoal::DailyGoal(PracticeLog& log, PracticeView& view)
    : log_(log),
      view_(view),
      clock_([] { return QDateTime::currentDateTimeUtc(); }),
      minutes_(ConfigStore::kDefaultDailyGoalMinutes)
{
}

std::pair<QDateTime, QDateTime> DailyGoal::localDayOf(const QDateTime& when)
{
    // From midnight to midnight by the learner's clock, whatever the change to summer time.
    const QDate day = when.toLocalTime().date();
    return { day.startOfDay(), day.addDays(1).startOfDay() };
}

void DailyGoal::setMinutes(int minutes)
{
    minutes_ = qMax(0, minutes);
    if (read_)
        update();
}

void DailyGoal::update()
{
    read_ = true;
    if (minutes_ == 0) {
        view_.setDailyGoal(0, 0);
        return;
    }
    const auto [from, to] = localDayOf(clock_());
    try {
        // Whole minutes only: the goal is reached when it truly is.
        view_.setDailyGoal(int(log_.spokenMsBetween(from, to) / 60000), minutes_);
    } catch (const StorageError&) {
    }
}
