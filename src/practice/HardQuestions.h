#pragma once

#include "PracticeEvents.h"
#include "analysis/SpeechMeasures.h"
#include "storage/PracticeLog.h"
#include "storage/WeakAnswers.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>

// "Bring back hard questions": a question answered weakly comes back on a schedule of boxes
// instead of waiting for its whole language to be worked through.
//
// A weak answer puts its question in the first box, due after five other questions of the
// session or ten minutes, whichever comes first; each later good answer moves it up a box, due
// a day, three days, a week, then three weeks later; after the last box it leaves the review.
// The schedule lives in the practice log's file, so it outlasts the session; what counts in
// questions is the session's own. With the review off nothing is read or written.
//
// What goes wrong with the schedule never stops practice: the draw goes on without it, and
// the problem is said once.
class HardQuestions : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit HardQuestions(PracticeLog& log, QObject* parent = nullptr);

    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }
    // Where the time comes from (UTC); tests step it instead of waiting.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    QDateTime now() const { return clock_(); }

    struct Due {
        QString code;
        qint64 questionId = 0;
    };
    // The question the next draw shows for review among the languages `codes`: the one due the
    // longest, then one due by the count of questions; nothing when none is due.
    std::optional<Due> due(const QStringList& codes);
    // A review named a question its language no longer has: it leaves the review quietly.
    void questionGone(const QString& code, qint64 questionId);

    void questionShown(const QuestionShown& shown);
    // What was learnt of the answer to the history entry `serial`, as it comes.
    void answerMeasured(qint64 serial, const SpeechMeasures::Measures& measures);
    void answerScored(qint64 serial, int similarity);

    // Why an answer was weak.
    enum class Weakness { None, NoSpeech, LongPause, Slow, LowMatch };
    // The measures' verdict; `usualRate` is the learner's median rate in the language
    // (syllables a second), when the log knows it.
    static Weakness weaknessOf(const SpeechMeasures::Measures& measures, std::optional<double> usualRate);

    static constexpr int kLastBox = 5;
    static constexpr int kOtherQuestions = 5;
    static constexpr int kWeakMatch = WeakAnswers::kLowMatch;
    static constexpr qint64 kLongPauseMs = WeakAnswers::kLongPauseMs;
    static constexpr double kSlowShare = WeakAnswers::kSlowShare;
    // The usual rate is taken from the latest kRatesRead measured answers in the language.
    static constexpr int kRatesNeeded = WeakAnswers::kRatesNeeded;
    static constexpr int kRatesRead = 200;
    // How long a question waits in `box` before it is due.
    static qint64 waitSeconds(int box);

signals:
    void problem(const QString& text);

private:
    using Key = QPair<QString, qint64>; // language code and question id
    enum class Verdict { None, Good, Weak };
    struct Shown {
        Key key;
        qint64 drawIndex = 0;
        Verdict verdict = Verdict::None;
    };

    void judge(qint64 serial, bool weak);
    // Puts the question in `box`, due after the box's wait (and in the first box, also after
    // the session's next few questions since `drawIndex`).
    void schedule(const Key& key, int box, qint64 drawIndex);
    std::optional<double> usualRate(const QString& code);
    // Runs storage work; a problem is said once (a log held by another program skips quietly).
    template <typename Work> bool tried(Work&& work);

    PracticeLog& log_;
    Clock clock_;
    bool on_ = false;
    bool told_ = false;
    QDateTime busyUntil_;
    static constexpr int kBusyPauseSeconds = 30;
    qint64 drawsShown_ = 0;
    QHash<qint64, Shown> shown_; // by history serial, for the answers still being judged
    QHash<Key, qint64> dueByCount_; // first-box questions: due once this many draws were shown
};
