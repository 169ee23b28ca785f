#pragma once

#include <QDateTime>

#include <functional>
#include <utility>

class PracticeLog;
class PracticeView;

// The minutes the learner means to speak each day, against those spoken today: the speaking
// time of today's answers in the practice log, today being the learner's local day.
class DailyGoal {
public:
    using Clock = std::function<QDateTime()>;

    DailyGoal(PracticeLog& log, PracticeView& view);

    // 0: no goal (nothing is shown). Read at start-up, it is shown once the log is read.
    void setMinutes(int minutes);
    int minutes() const { return minutes_; }
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Reads today's speaking time from the log and shows it against the goal. A log that
    // cannot be read leaves what was shown (the log says its own problems). The first call
    // comes once the window is on the screen: nothing reads the log before.
    void update();

    // The local day holding `when`, from its first moment until before the next day's.
    static std::pair<QDateTime, QDateTime> localDayOf(const QDateTime& when);

private:
    PracticeLog& log_;
    PracticeView& view_;
    Clock clock_;
    int minutes_;
    bool read_ = false; // update() was called: the log is read from now on
};
