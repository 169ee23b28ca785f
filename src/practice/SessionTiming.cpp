#include "SessionTiming.h"

#include "PracticeView.h"
#include "QuestionDraw.h"
#include "storage/ConfigStore.h"
#include "ui/IntervalTimer.h"

#include <QCoreApplication>

namespace {

QString countdownText(int seconds)
{
    // Only a count of at least 0 takes the place of %n, so one below zero (an interval of 0
    // counts on) is written in after.
    const QString text
        = QCoreApplication::translate("SessionTiming", "%n seconds remaining.", nullptr, qAbs(seconds));
    if (seconds >= 0)
        return text;
    const QString count = QString::number(-seconds);
    const qsizetype at = text.indexOf(count);
    return at < 0 ? text : QString(text).replace(at, count.size(), QString::number(seconds));
}

} // namespace

SessionTiming::SessionTiming(
    ConfigStore& config, QuestionDraw& draw, PracticeView& view, IntervalTimer& Timer1, IntervalTimer& Timer2)
    : config_(config), draw_(draw), view_(view), Timer1_(Timer1), Timer2_(Timer2)
{
}

int SessionTiming::intervalMs() const
{
    return view_.intervalSeconds() * 1000;
}

void SessionTiming::btStartClick()
{
    // The session runs from the draw on (what follows the draw, a recording say, sees it);
    // a draw that fails leaves it as it was.
    const State before = state_;
    state_ = State::Running;
    try {
        draw_.nextsentence();
    } catch (...) {
        state_ = before;
        throw;
    }
    view_.setStartEnabled(false);
    view_.setPauseEnabled(true);
    view_.setNextEnabled(true);
    if (reading_)
        return;
    Timer1_.setInterval(intervalMs());
    Timer1_.setEnabled(true);
    countdown_ = view_.intervalSeconds();
    Timer2_.setEnabled(true);
}

void SessionTiming::btPauseClick()
{
    // Help pauses too; a session that never started stays idle.
    if (state_ == State::Running)
        state_ = State::Paused;
    reading_ = false;
    Timer1_.setEnabled(false);
    view_.setStartEnabled(true);
    view_.setPauseEnabled(false);
    Timer2_.setEnabled(false);
    view_.setCountdownText(QString());
}

void SessionTiming::btNextClick()
{
    draw_.nextsentence();
    if (reading_)
        return;
    Timer1_.setInterval(intervalMs());
    // The next automatic question comes a full interval after this one, as the countdown says.
    if (Timer1_.isEnabled()) {
        Timer1_.setEnabled(false);
        Timer1_.setEnabled(true);
    }
    countdown_ = view_.intervalSeconds();
}

void SessionTiming::Timer1Timer()
{
    Timer1_.setInterval(intervalMs());
    draw_.nextsentence();
    if (reading_)
        return;
    countdown_ = view_.intervalSeconds();
    Timer2_.setEnabled(true);
}

void SessionTiming::Timer2Timer()
{
    // Only an interval of 0, where no question follows, counts on below zero; otherwise a tick
    // that comes just before the next question (the two timers are not in step, and the
    // interval may have changed since the draw) shows 0, never a negative number.
    const int shown = view_.intervalSeconds() == 0 ? countdown_ - 1 : qMax(0, countdown_ - 1);
    view_.setCountdownText(countdownText(shown));
    countdown_ = qMax(0, countdown_ - 1);
}

void SessionTiming::beginReading(const QString& caption)
{
    if (state_ != State::Running)
        return;
    reading_ = true;
    Timer1_.setEnabled(false);
    Timer2_.setEnabled(false);
    countdown_ = view_.intervalSeconds();
    view_.setCountdownText(caption);
}

void SessionTiming::restartInterval()
{
    const bool wasReading = reading_;
    reading_ = false;
    if (state_ != State::Running)
        return;
    Timer1_.setInterval(intervalMs());
    Timer1_.setEnabled(false);
    Timer1_.setEnabled(true);
    // The countdown starts over with it, a whole second to each step, from the full value.
    Timer2_.setEnabled(false);
    Timer2_.setEnabled(true);
    countdown_ = view_.intervalSeconds();
    if (wasReading)
        view_.setCountdownText(countdownText(countdown_));
}

void SessionTiming::answerEndedEarly(int ms)
{
    if (state_ != State::Running || reading_ || view_.intervalSeconds() == 0)
        return;
    // Timer1Timer sets the learner's interval again for the question after.
    Timer1_.setInterval(ms);
    Timer1_.setEnabled(false);
    Timer1_.setEnabled(true);
    Timer2_.setEnabled(false);
    Timer2_.setEnabled(true);
    countdown_ = (ms + 999) / 1000;
    view_.setCountdownText(countdownText(countdown_));
}

void SessionTiming::ticksChanged(bool anyTicked)
{
    if (state_ == State::Idle)
        view_.setStartEnabled(anyTicked);
}

void SessionTiming::catalogueLoaded()
{
    if (state_ == State::Running)
        view_.setStartEnabled(false);
}

void SessionTiming::seTimeChange()
{
    config_.storeInterval(view_.intervalSeconds());
}
