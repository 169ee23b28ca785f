#pragma once

#include <QString>

class ConfigStore;
class IntervalTimer;
class PracticeView;
class QuestionDraw;

// Start, Pause and Next, the interval timer that draws every s seconds, the countdown that
// ticks once a second, and the interval setting, stored at every change.
//
//   state    | Start    | Pause    | Next     | Timer1   | Timer2
//   Idle     | catalog  | disabled | disabled | disabled | disabled
//   Running  | disabled | enabled  | enabled  | enabled  | enabled
//   Paused   | enabled  | disabled | enabled  | disabled | disabled
//
// When questions are read aloud, a running session's question has two phases: while it is
// read no timer runs (the countdown says so), and the answer that follows gets the whole
// interval, its countdown starting from the full value.
class SessionTiming {
public:
    SessionTiming(ConfigStore& config, QuestionDraw& draw, PracticeView& view, IntervalTimer& Timer1,
        IntervalTimer& Timer2);

    void btStartClick();
    void btPauseClick();
    void btNextClick();
    void Timer1Timer();
    void Timer2Timer();
    void seTimeChange();
    // The user ticked or unticked a language: while no session runs or is paused, Start
    // follows whether any language is ticked.
    void ticksChanged(bool anyTicked);
    // The catalogue was loaded again and set Start by its ticks: a running session keeps Start
    // disabled, so Start and Pause are never enabled together.
    void catalogueLoaded();
    // The question just drawn is being read aloud: no timer runs until its answer begins.
    // `caption` is what the countdown shows meanwhile.
    void beginReading(const QString& caption);
    // The question has just been read aloud: a running session's interval starts now, so the
    // learner has all of it to answer.
    void restartInterval();
    bool isReading() const { return reading_; }
    // The answer ended before its interval did (a repetition heard to its end): the next
    // question comes `ms` from now, unless the learner draws questions only by hand (an
    // interval of 0).
    void answerEndedEarly(int ms);

    enum class State { Idle, Running, Paused };
    State state() const { return state_; }

    int countdown() const { return countdown_; }

private:
    int intervalMs() const;

    ConfigStore& config_;
    QuestionDraw& draw_;
    PracticeView& view_;
    IntervalTimer& Timer1_;
    IntervalTimer& Timer2_;
    int countdown_ = 0;
    State state_ = State::Idle;
    bool reading_ = false;
};
