#include "SessionTiming.h"

#include "QuestionDraw.h"
#include "storage/ConfigStore.h"
#include "ui/IntervalTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

SessionTiming::SessionTiming(ConfigStore& config, QuestionDraw& draw, QSpinBox* seTime, QPushButton* btStart,
    QPushButton* btPause, QPushButton* btNext, QLabel* lblTimer, IntervalTimer* Timer1, IntervalTimer* Timer2)
    : config_(config),
      draw_(draw),
      seTime_(seTime),
      btStart_(btStart),
      btPause_(btPause),
      btNext_(btNext),
      lblTimer_(lblTimer),
      Timer1_(Timer1),
      Timer2_(Timer2)
{
}

int SessionTiming::intervalMs() const
{
    return seTime_->value() * 1000;
}

void SessionTiming::btStartClick()
{
    draw_.nextsentence();
    Timer1_->setInterval(intervalMs());
    btStart_->setEnabled(false);
    btPause_->setEnabled(true);
    btNext_->setEnabled(true);
    Timer1_->setEnabled(true);
    countdown_ = seTime_->value();
    Timer2_->setEnabled(true);
}

void SessionTiming::btPauseClick()
{
    Timer1_->setEnabled(false);
    btStart_->setEnabled(true);
    btPause_->setEnabled(false);
    Timer2_->setEnabled(false);
    lblTimer_->clear();
}

void SessionTiming::btNextClick()
{
    draw_.nextsentence();
    Timer1_->setInterval(intervalMs());
    // The next automatic question comes a full interval after this one, as the countdown says.
    if (Timer1_->isEnabled()) {
        Timer1_->setEnabled(false);
        Timer1_->setEnabled(true);
    }
    countdown_ = seTime_->value();
}

void SessionTiming::Timer1Timer()
{
    Timer1_->setInterval(intervalMs());
    draw_.nextsentence();
    countdown_ = seTime_->value();
    Timer2_->setEnabled(true);
}

void SessionTiming::Timer2Timer()
{
    lblTimer_->setText(QString::number(countdown_ - 1) + QStringLiteral(" seconds remaining."));
    countdown_ = qMax(0, countdown_ - 1);
}

void SessionTiming::seTimeChange()
{
    config_.storeInterval(seTime_->value());
}
