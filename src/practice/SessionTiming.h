#pragma once

#include <QString>

class IntervalTimer;
class PracticeView;

// The two clocks of a running session and what the countdown shows: the next-question timer
// (Timer1, every interval) and the countdown (Timer2, once a second). It decides nothing: the
// session says when an interval begins, is held or stops, and what a tick of either means.
class SessionTiming {
public:
    SessionTiming(PracticeView& view, IntervalTimer& nextQuestionTimer, IntervalTimer& countdownTimer);

    // A whole interval begins now: the next question comes at its end, and the countdown
    // starts from the full value. After a reading the countdown also starts a new second and
    // shows the full count at once, in place of the reading's caption.
    void beginInterval(bool afterReading);
    // No timer runs while the question is read aloud; `caption` is what the countdown shows.
    void hold(const QString& caption);
    // The session stops: no timer runs and the countdown is blank.
    void stop();
    // The next question comes `ms` from now instead (a repetition heard to its end), unless
    // the learner draws questions only by hand (an interval of 0).
    void nextIn(int ms);
    // Paused, a question was shown by hand: the count starts again from the full interval,
    // shown once the session goes on.
    void resetCount() { countdown_ = intervalSeconds(); }
    // A second of the countdown went by.
    void tick();

    int countdown() const { return countdown_; }

private:
    int intervalSeconds() const;

    PracticeView& view_;
    IntervalTimer& nextQuestionTimer_; // "Timer1"
    IntervalTimer& countdownTimer_; // "Timer2"
    int countdown_ = 0;
};
