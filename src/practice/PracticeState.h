#pragma once

// Where the practice flow is. The session is in exactly one of these, and one place
// (PracticeSession::handle) decides what each event means in each.
enum class PracticeState {
    Idle, // no session has begun: Start waits for a ticked language
    Reading, // the question just drawn is read aloud; no timer runs until its answer begins
    Answering, // the learner answers the question on display while the interval runs
    Repeating, // Repeat after me: the learner repeats the question; a pause after speech ends it
    Answered, // the repetition was heard to its end; the next question follows shortly
    Paused, // Pause (or Help): no timer runs, Next still draws, Start goes on
};

// What can happen to the flow: the learner's intents, the two timers and the ends of a
// reading or a repetition.
enum class PracticeEvent {
    Start,
    Pause,
    Next,
    StartOrPause, // Space: Start when it can start, else Pause when it runs
    NextQuestionTimer, // the interval ran out
    CountdownTick,
    ReadingEnded, // the drawn question has been read aloud
    RepetitionEnded, // a pause after the learner's speech: the repetition is complete
};

// A running session: a question is on the clock.
inline bool isRunning(PracticeState state)
{
    return state == PracticeState::Reading || state == PracticeState::Answering
        || state == PracticeState::Repeating || state == PracticeState::Answered;
}
