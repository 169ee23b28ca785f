#include "SessionTiming.h"

#include "PracticeView.h"
#include "ui/IntervalTimer.h"

#include <QCoreApplication>

namespace {

QString countdownText(int seconds)
{
    // Only an interval of 0 shows a count below zero, and always this one: a message of its
    // own, since %n takes no negative count.
    if (seconds < 0)
        return QCoreApplication::translate("SessionTiming", "-1 seconds remaining.");
    return QCoreApplication::translate("SessionTiming", "%n seconds remaining.", nullptr, seconds);
}

// Restarts a timer for a full period from now, whether or not it ran.
void restart(IntervalTimer& timer)
{
    timer.setEnabled(false);
    timer.setEnabled(true);
}

} // namespace

SessionTiming::SessionTiming(
    PracticeView& view, IntervalTimer& nextQuestionTimer, IntervalTimer& countdownTimer)
    : view_(view), nextQuestionTimer_(nextQuestionTimer), countdownTimer_(countdownTimer)
{
}

int SessionTiming::intervalSeconds() const
{
    return view_.intervalSeconds();
}

void SessionTiming::beginInterval(bool afterReading)
{
    // The next question comes a full interval from now, as the countdown says (the learner's
    // interval again after a short one for a repetition).
    nextQuestionTimer_.setInterval(intervalSeconds() * 1000);
    restart(nextQuestionTimer_);
    // The countdown keeps its one-second rhythm from draw to draw; after a reading, whose
    // caption it replaces at once, it starts over with the interval.
    if (afterReading)
        restart(countdownTimer_);
    else
        countdownTimer_.setEnabled(true);
    countdown_ = intervalSeconds();
    if (afterReading)
        view_.setCountdownText(countdownText(countdown_));
}

void SessionTiming::hold(const QString& caption)
{
    nextQuestionTimer_.setEnabled(false);
    countdownTimer_.setEnabled(false);
    countdown_ = intervalSeconds();
    view_.setCountdownText(caption);
}

void SessionTiming::stop()
{
    nextQuestionTimer_.setEnabled(false);
    countdownTimer_.setEnabled(false);
    view_.setCountdownText(QString());
}

void SessionTiming::nextIn(int ms)
{
    if (intervalSeconds() == 0)
        return;
    nextQuestionTimer_.setInterval(ms);
    restart(nextQuestionTimer_);
    restart(countdownTimer_);
    countdown_ = (ms + 999) / 1000;
    view_.setCountdownText(countdownText(countdown_));
}

void SessionTiming::tick()
{
    // Only an interval of 0, where no question follows, counts on below zero; otherwise a tick
    // that comes just before the next question (the two timers are not in step, and the
    // interval may have changed since the draw) shows 0, never a negative number.
    const int shown = intervalSeconds() == 0 ? countdown_ - 1 : qMax(0, countdown_ - 1);
    view_.setCountdownText(countdownText(shown));
    countdown_ = qMax(0, countdown_ - 1);
}
