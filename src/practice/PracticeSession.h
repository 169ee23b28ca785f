#pragma once

#include "PracticeEvents.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class AnswerLog;
class AnswerRecording;
class Catalogue;
class HistoryModel;
class HistoryTools;
class IntervalTimer;
class PracticeDisplay;
class PracticeView;
class QuestionDraw;
class RepeatAfterMe;
class ReadAloud;
class SessionTiming;
class Speaker;
struct AppContext;

// The practice flow: the draw, the interval and its countdown, reading aloud, recording and
// the history, behind the learner's intents. Whoever shows it forwards buttons and keys to the
// intents and shows what the view is told; whoever keeps track of it (the practice log and the
// measures of the answers) listens to its events.
//
// A question drawn is read aloud first when every question is to be read; its answer begins
// once the reading ends, or at once. An answer ends at the next draw, Pause, Exit or close.
// With Repeat after me every question is read and the answer recorded; the learner's
// repetition also ends at a pause after speech, the next question following shortly, and it
// is scored against the question's model.
class PracticeSession : public QObject {
    Q_OBJECT

public:
    // `nextTimer` draws the next question, `countdownTimer` ticks the countdown; `speaker` may
    // be null (no reading aloud).
    PracticeSession(AppContext& context, PracticeView& view, IntervalTimer& nextTimer,
        IntervalTimer& countdownTimer, Speaker* speaker, QObject* parent = nullptr);
    ~PracticeSession() override;

    // Intents.
    void start();
    void pause();
    void next();
    // The history line the view has selected is shown again (no new answer begins).
    void recall();
    void listen();
    void replay();
    // The question read aloud, then the learner's recorded answer to it: the selected history
    // line's (shown again), or the newest one's.
    void compare();
    void setRecording(bool record);
    void setRepeatAfterMe(bool on);
    // The window closes: a reading stops, the answer ends and the microphone closes; the
    // answer's measures and score are waited for, kCloseWaitsMs at most, and logged.
    void close();
    static constexpr int kCloseWaitsMs = 1000;
    // Something went wrong while the session runs on: said once a session, in the status line
    // (and by `problem`), never in a box that waits for a click.
    void say(const QString& text);

    Catalogue& catalogue() { return *catalogue_; }
    QuestionDraw& draw() { return *draw_; }
    SessionTiming& timing() { return *timing_; }
    HistoryModel& history() { return *history_; }
    HistoryTools& historyTools() { return *historyTools_; }
    PracticeDisplay& display() { return *display_; }
    ReadAloud& readAloud() { return *readAloud_; }
    AnswerRecording& recording() { return *recording_; }
    AnswerLog& answerLog() { return *log_; }
    RepeatAfterMe& repeatAfterMe() { return *repeat_; }

    // After a repetition heard to its end, the next question comes this much later.
    static constexpr int kAfterRepetitionMs = 2000;

signals:
    void questionShown(const QuestionShown& shown);
    void answerStarted(const AnswerStarted& answer);
    void answerEnded(const AnswerEnded& ended);
    void paused();
    // Something the learner was told in the status line (once each a session).
    void problem(const QString& text);

private:
    void questionDrawn();
    void answerBegins();
    void answerEnds();
    // Repeat after me: whether the question on display can be repeated after.
    bool repeatsThisQuestion();

    AppContext& context_;
    PracticeView& view_;
    std::unique_ptr<HistoryModel> history_;
    std::unique_ptr<PracticeDisplay> display_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<QuestionDraw> draw_;
    std::unique_ptr<SessionTiming> timing_;
    std::unique_ptr<HistoryTools> historyTools_;
    ReadAloud* readAloud_;
    AnswerRecording* recording_;
    AnswerLog* log_;
    RepeatAfterMe* repeat_;
    std::optional<AnswerStarted> answer_;
    QString comparing_; // the recording to play once the question has been read
    QStringList told_; // what the status line said this session
    QElapsedTimer answerClock_;
};
