#include "SessionTiming.h"

#include "PracticeView.h"
#include "QuestionDraw.h"
#include "storage/ConfigStore.h"
#include "ui/IntervalTimer.h"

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
    Timer1_.setInterval(intervalMs());
    view_.setStartEnabled(false);
    view_.setPauseEnabled(true);
    view_.setNextEnabled(true);
    Timer1_.setEnabled(true);
    countdown_ = view_.intervalSeconds();
    Timer2_.setEnabled(true);
}

void SessionTiming::btPauseClick()
{
    // Help pauses too; a session that never started stays idle.
    if (state_ == State::Running)
        state_ = State::Paused;
    Timer1_.setEnabled(false);
    view_.setStartEnabled(true);
    view_.setPauseEnabled(false);
    Timer2_.setEnabled(false);
    view_.setCountdownText(QString());
}

void SessionTiming::btNextClick()
{
    draw_.nextsentence();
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
    countdown_ = view_.intervalSeconds();
    Timer2_.setEnabled(true);
}

void SessionTiming::Timer2Timer()
{
    view_.setCountdownText(QString::number(countdown_ - 1) + QStringLiteral(" seconds remaining."));
    countdown_ = qMax(0, countdown_ - 1);
}

void SessionTiming::restartInterval()
{
    if (state_ != State::Running)
        return;
    Timer1_.setEnabled(false);
    Timer1_.setEnabled(true);
    // The countdown starts over with it, a whole second to each step.
    Timer2_.setEnabled(false);
    Timer2_.setEnabled(true);
    countdown_ = view_.intervalSeconds();
}

void SessionTiming::ticksChanged(bool anyTicked)
{
    if (state_ == State::Idle)
        view_.setStartEnabled(anyTicked);
}

void SessionTiming::seTimeChange()
{
    config_.storeInterval(view_.intervalSeconds());
}
