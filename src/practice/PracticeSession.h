#pragma once

#include "HistoryModel.h"
#include "PracticeEvents.h"
#include "PracticeState.h"
#include "RepeatAfterMe.h"
#include "analysis/SpeechMeasures.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <random>

class AnswerLog;
class AnswerRecording;
class Catalogue;
class DailyGoal;
class HardQuestions;
class HistoryTools;
class IntervalTimer;
class PracticeDisplay;
class PracticeView;
class QAbstractItemModel;
class QuestionDraw;
class ReadAloud;
class SessionTiming;
class Speaker;
class ConfigStore;
class DatabaseSession;
class ErrorGuard;
class LanguageFolder;
class UserInteraction;

// The practice flow: the draw, the interval and its countdown, reading aloud, recording and
// the history, behind the learner's intents. Whoever shows it forwards buttons, keys and the
// timers' ticks to it and shows what the view is told; whoever keeps track of it (the practice
// log and the measures of the answers) listens to its signals. It keeps its own settings.
//
// A question drawn is read aloud first when every question is to be read; its answer begins
// once the reading ends, or at once. An answer ends at the next draw, Pause, Exit or close.
// With Repeat after me every question is read and the answer recorded; the learner's
// repetition also ends at a pause after speech, the next question following shortly, and it
// is scored against the question's model.
class PracticeSession : public QObject {
    Q_OBJECT

public:
    // `nextTimer` draws the next question ("Timer1"), `countdownTimer` ticks the countdown
    // ("Timer2"); `speaker` may be null (no reading aloud).
    // The questions come from the files of `folder` through `session`; the flow's settings are
    // kept in `config`; the help page and the clipboard go through `interaction`, and the
    // catalogue's later slices through `guard`; `random` picks the language of each draw.
    PracticeSession(DatabaseSession& session, ConfigStore& config, UserInteraction& interaction,
        ErrorGuard& guard, std::mt19937& random, LanguageFolder& folder, PracticeView& view,
        IntervalTimer& nextTimer, IntervalTimer& countdownTimer, Speaker* speaker, QObject* parent = nullptr);
    ~PracticeSession() override;

    PracticeState state() const { return state_; }
    // The one place that decides what an event means in the state the flow is in:
    //
    //   event             | Idle    | Reading      | Answering    | Repeating    | Answered | Paused
    //   Start             | draw    | -            | -            | -            | -        | draw
    //   Pause             | -       | Paused       | Paused       | Paused       | Paused   | -
    //   Next              | -       | draw         | draw         | draw         | draw     | show one
    //   Space             | Start   | Pause        | Pause        | Pause        | Pause    | Start
    //   next timer        | -       | -            | draw         | draw         | draw     | -
    //   countdown tick    | -       | -            | count        | count        | count    | -
    //   reading ended     | -       | Answering/Repeating         | -            | -        | -
    //   repetition ended  | -       | -            | -            | Answered     | -        | -
    //
    // "draw" shows the next question: it is read aloud first (Reading) when questions are
    // read, or its answer begins at once (Answering, or Repeating with Repeat after me). In
    // Paused, Next shows a question and no answer begins. Start asks for a ticked language.
    void handle(PracticeEvent event);

    // Intents of the learner's that are not events of the flow.
    // The history line the view has selected is shown again (no new answer begins).
    void recall();
    // A question the Progress window named is shown as a recall: the language's file of that
    // code, if listed. False when no listed language has that code.
    bool recall(const QString& code, qint64 questionId);
    void listen();
    void replay();
    // The question read aloud, then the learner's recorded answer to it: the selected history
    // line's (shown again), or the newest one's.
    void compare();
    void copyQuestion();
    // The question on display looked up on the help page: the session pauses.
    void lookUp();
    void setRecording(bool record);
    void setRepeatAfterMe(bool on);
    void setSpeakEachQuestion(bool speak);
    // The learner moved the reading speed, in tenths from -10 to 10: stored as the speed of
    // the language on display (in its language file), and read at from now on.
    void setReadingSpeed(int tenths);
    // Bring back hard questions, on or off; the minutes to speak a day (0: no goal). The
    // settings window stores both.
    void setBringBack(bool on);
    void setDailyGoal(int minutes);
    int dailyGoal() const;
    // The learner ticked or unticked the language at `index`.
    void languageTicked(int index);
    void intervalChanged();
    // The history's selection moved: Replay and Compare follow it.
    void selectionChanged();
    // The pointer is on Listen: the speech engine is made, to be ready by the click.
    void listenApproached();

    void setMicrophone(const QString& description);
    // Where the session's time comes from (UTC): the answers' times and the review's
    // schedule. Tests step it instead of waiting.
    void setClock(std::function<QDateTime()> clock);

    // The window's life. At start-up each stored setting of the flow's is taken by
    // `applySetting` (true when it was one of the flow's); `begin` then loads the catalogue
    // and clears away recordings older than the learner keeps. What can wait until the window
    // is on the screen follows its first paint: `windowShown` (the speech engine is made when
    // reading aloud is on) and `measureLeftOver` (answers of an earlier run that ended while
    // they were being measured get their figures, behind the window).
    bool applySetting(const QString& key, const QString& value);
    // With `firstLanguages`, only that many languages are listed at once, and the rest when
    // listRemainingLanguages() is called: the window's first frame needs only those it shows.
    void begin(std::function<void(bool complete)> sliceListed, int firstLanguages = 0);
    void listRemainingLanguages();
    void windowShown();
    void measureLeftOver();
    // The language files may have changed (the database window closed): listed afresh.
    void loadCatalogue(std::function<void(bool complete)> sliceListed);
    void countQuestions();
    // The window closes: a reading stops, the answer ends and the microphone closes; the
    // answer's measures and score are waited for, kCloseWaitsMs at most, and logged.
    void close();
    static constexpr int kCloseWaitsMs = 1000;
    // Something went wrong while the session runs on: said once a session, in the status line
    // (and by `problem`), never in a box that waits for a click.
    void say(const QString& text);

    // For the view: the history's lines, and each language's name by its code.
    QAbstractItemModel& historyLines();
    const QHash<QString, QString>& languageNames() const;

    // What the flow holds, read only, for whoever checks it from outside (the parts stay
    // the session's own).
    // The history's lines, newest first.
    int historyLength() const;
    const HistoryModel::Entry& historyEntry(int row) const;
    // The listed languages' files in the order shown, and the ticked ones among them.
    QStringList listedFiles() const;
    QStringList tickedFiles() const;
    // The languages are still being listed, or their questions counted.
    bool isCataloguing() const;
    // No draw is under way.
    bool isReadyToDraw() const;
    // Every unused question of the file at `path` is in memory (the draws gather them a slice
    // at a time).
    bool holdsAllUnused(const QString& path) const;
    // Seconds left on the countdown.
    int countdown() const;
    bool speaksEachQuestion() const;
    bool isRecording() const;
    bool bringsBackHardQuestions() const;

    // Another question, whatever the state: what Next does once a session has begun. In a
    // session under way its reading or its answer follows; otherwise it is only shown.
    void drawQuestion();
    // Waits, `timeoutMs` at most, for the measuring and the scoring of the answers that ended;
    // their results are taken in before it returns. False when some are still under way.
    bool waitForResults(int timeoutMs);
    // The figures of the answer `serial` and a repetition's score, taken as the measuring and
    // the scoring report them once they are done: whoever checks what follows from them can
    // say them without sound.
    void reportMeasured(qint64 serial, const SpeechMeasures::Measures& measures);
    void reportScored(const RepeatAfterMe::Result& result);

    // After a repetition heard to its end, the next question comes this much later.
    static constexpr int kAfterRepetitionMs = 2000;

signals:
    void questionShown(const QuestionShown& shown);
    void answerStarted(const AnswerStarted& answer);
    void answerEnded(const AnswerEnded& ended);
    void paused();
    // A repetition was scored (and the view shown its score).
    void repetitionScored(const RepeatAfterMe::Result& result);
    // Something the learner was told in the status line (once each a session).
    void problem(const QString& text);

private:
    // Lists the catalogue afresh; with `firstLanguages`, that many now and the rest on asking.
    void listCatalogue(std::function<void(bool complete)> sliceListed, int firstLanguages);
    void start();
    void pause();
    // Shows the next question; in a running session its reading or its answer follows.
    void drawNext();
    void questionDrawn();
    void answerBegins();
    void answerEnds();
    // Start, Pause and Next as the state allows.
    void showControls();
    bool canStart() const;
    // Repeat after me on or off, as set or as stored (setRepeatAfterMe also stores it).
    void applyRepeatAfterMe(bool on);
    // Repeat after me: whether the question on display can be repeated after.
    bool repeatsThisQuestion();
    // The feedback line for the answer `serial`: its question, then its figures.
    QString feedbackLine(qint64 serial, const QString& feedback) const;

    DatabaseSession& session_;
    ConfigStore& config_;
    LanguageFolder& folder_;
    PracticeView& view_;
    PracticeState state_ = PracticeState::Idle;
    bool drawn_ = false; // the last draw showed a question
    bool repeatsQuestion_ = false; // the question on display is repeated after (its model is made)
    int keepRecordingsDays_;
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
    HardQuestions* hard_;
    std::unique_ptr<DailyGoal> goal_;
    std::function<QDateTime()> clock_;
    std::optional<AnswerStarted> answer_;
    QString comparing_; // the recording to play once the question has been read
    QStringList told_; // what the status line said this session
    QElapsedTimer answerClock_;
};
