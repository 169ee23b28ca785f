#include "PracticeSession.h"

#include "AnswerLog.h"
#include "AnswerMeasuring.h"
#include "AnswerRecording.h"
#include "Catalogue.h"
#include "HistoryModel.h"
#include "HistoryTools.h"
#include "PracticeDisplay.h"
#include "PracticeView.h"
#include "QuestionDraw.h"
#include "ReadAloud.h"
#include "RepeatAfterMe.h"
#include "SessionTiming.h"
#include "ui/AppContext.h"
#include "ui/ErrorGuard.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <utility>

PracticeSession::PracticeSession(AppContext& context, PracticeView& view, IntervalTimer& nextTimer,
    IntervalTimer& countdownTimer, Speaker* speaker, QObject* parent)
    : QObject(parent),
      context_(context),
      view_(view),
      history_(std::make_unique<HistoryModel>()),
      display_(std::make_unique<PracticeDisplay>(view, context.programDirectory)),
      catalogue_(std::make_unique<Catalogue>(context, view)),
      readAloud_(new ReadAloud(*display_, view, speaker, this)),
      recording_(new AnswerRecording(context.programDirectory, view, *history_, this)),
      log_(new AnswerLog(context.programDirectory, this)),
      repeat_(new RepeatAfterMe(this))
{
    // The answer under way ends before the draw writes: a full disk freed of its part file
    // lets the draw mark its question used.
    draw_ = std::make_unique<QuestionDraw>(
        context_, *catalogue_, *display_, *history_, [this] { questionDrawn(); }, [this] { answerEnds(); });
    timing_ = std::make_unique<SessionTiming>(context_.config, *draw_, view_, nextTimer, countdownTimer);
    historyTools_ = std::make_unique<HistoryTools>(context_, view_, *display_, *history_, *timing_, *draw_);

    const auto say = [this](const QString& text) { this->say(text); };
    connect(readAloud_, &ReadAloud::drawnQuestionRead, this,
        ErrorGuard::guardedQuietly(
            [this] {
                timing_->restartInterval();
                answerBegins();
            },
            say));
    connect(readAloud_, &ReadAloud::problem, this, &PracticeSession::say);
    connect(readAloud_, &ReadAloud::listenEnded, this, [this] {
        if (!comparing_.isEmpty())
            recording_->play(std::exchange(comparing_, QString()));
    });
    connect(recording_, &AnswerRecording::problem, this, &PracticeSession::say);
    // Without recordings there is nothing to score: Repeat after me says why, as Record does.
    connect(recording_, &AnswerRecording::unavailable, this, [this](const QString& why) {
        if (repeat_->isOn())
            view_.setRepeatState(false, why);
    });
    connect(log_, &AnswerLog::problem, this, &PracticeSession::say);
    connect(this, &PracticeSession::answerEnded, log_, &AnswerLog::answerEnded);
    connect(recording_, &AnswerRecording::levelHeard, repeat_, &RepeatAfterMe::levelHeard);
    connect(repeat_, &RepeatAfterMe::modelReady, this, [this](const QString& whyNot) {
        const QString unrecorded = recording_->whyUnavailable();
        const QString why = unrecorded.isEmpty() ? whyNot : unrecorded;
        view_.setRepeatState(why.isEmpty(), why);
    });
    connect(repeat_, &RepeatAfterMe::repetitionEnded, this,
        ErrorGuard::guardedQuietly(
            [this] {
                answerEnds();
                timing_->answerEndedEarly(kAfterRepetitionMs);
            },
            say));
    connect(this, &PracticeSession::answerEnded, repeat_, [this](const AnswerEnded& ended) {
        repeat_->answerEnded(ended.answer.serial, ended.recording, recording_->whyUnavailable().isEmpty());
    });
    connect(repeat_, &RepeatAfterMe::scored, this, [this](const RepeatAfterMe::Result& result) {
        view_.setScoreText(scoreText(result));
        view_.setMelodies(result.melodies);
        if (result.why.isEmpty() && result.heard)
            log_->setSimilarity(result.serial, result.value);
    });
    connect(log_, &AnswerLog::measured, this, [this](qint64 serial, const QString& feedback) {
        history_->setFeedback(serial, feedback);
        view_.setFeedbackText(feedback);
    });
}

PracticeSession::~PracticeSession() = default;

void PracticeSession::say(const QString& text)
{
    if (told_.contains(text))
        return;
    told_ << text;
    view_.setStatusText(text);
    emit problem(text);
}

void PracticeSession::start()
{
    // A new session says again what still goes wrong.
    told_.clear();
    view_.setStatusText({});
    view_.setFeedbackText({});
    view_.setScoreText({});
    view_.setMelodies({});
    recording_->sessionBegins();
    timing_->btStartClick();
}

void PracticeSession::pause()
{
    comparing_.clear();
    readAloud_->stop();
    answerEnds();
    recording_->sessionEnds();
    timing_->btPauseClick();
    emit paused();
}

void PracticeSession::next()
{
    timing_->btNextClick();
}

void PracticeSession::recall()
{
    comparing_.clear();
    historyTools_->lstHistoryDblClick();
    readAloud_->questionShown(false);
}

void PracticeSession::listen()
{
    readAloud_->btListenClick();
}

void PracticeSession::replay()
{
    recording_->btReplayClick(view_.selectedHistoryRow());
}

void PracticeSession::compare()
{
    const std::optional<int> selected = view_.selectedHistoryRow();
    const int row = selected.value_or(0);
    if (row < 0 || row >= history_->rowCount())
        return;
    const QString path = history_->entry(row).recording;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // Another line than the question on display is shown again first, so that its question
    // is the one read.
    if (selected && row > 0)
        recall();
    comparing_ = path;
    if (!readAloud_->readOnRequest())
        recording_->play(std::exchange(comparing_, QString())); // no reading here: the answer alone
}

void PracticeSession::setRecording(bool record)
{
    recording_->setRecording(record);
}

void PracticeSession::setRepeatAfterMe(bool on)
{
    repeat_->setOn(on);
    readAloud_->setRepeatAfterMe(on);
    recording_->setRecordingRepetitions(on);
    if (!on)
        view_.setRepeatState(true, {});
}

bool PracticeSession::repeatsThisQuestion()
{
    if (!repeat_->isOn() || display_->question().isEmpty())
        return false;
    // Whether the language has a voice is known once its model is made (modelReady).
    const QString why = recording_->whyUnavailable();
    view_.setRepeatState(why.isEmpty(), why);
    return why.isEmpty();
}

void PracticeSession::close()
{
    comparing_.clear();
    readAloud_->stop();
    // No timer may draw a question while the close waits below.
    if (timing_->state() == SessionTiming::State::Running)
        timing_->btPauseClick();
    answerEnds();
    recording_->sessionEnds();
    // The answer just ended is measured and scored, and its results logged, before the program
    // ends: the event loop has returned by the time they would otherwise come back. What takes
    // longer than the bound is measured at the next start.
    QElapsedTimer waited;
    waited.start();
    log_->measuring().waitForDone(kCloseWaitsMs);
    repeat_->waitForDone(std::max(0, kCloseWaitsMs - int(waited.elapsed())));
    log_->sessionEnds();
}

void PracticeSession::questionDrawn()
{
    comparing_.clear();
    if (history_->rowCount() > 0) {
        const HistoryModel::Entry& entry = history_->entry(0);
        emit questionShown({ display_->languageCode(), entry.id, entry.serial });
    }
    if (repeatsThisQuestion() && history_->rowCount() > 0) {
        const HistoryModel::Entry& entry = history_->entry(0);
        const PracticeDisplay::Voice& voice = display_->languageVoice();
        repeat_->questionShown(
            entry.serial, entry.id, display_->question(), { voice.code, voice.name, voice.usableRate() });
    }
    readAloud_->questionShown(true);
    if (!readAloud_->isReadingDrawnQuestion()) {
        answerBegins();
        return;
    }
    // Also while the engine is still being made: the reading follows it without another word.
    timing_->beginReading(tr("Reading\u2026"));
}

void PracticeSession::answerBegins()
{
    answerEnds();
    if (timing_->state() != SessionTiming::State::Running || history_->rowCount() == 0)
        return;
    const HistoryModel::Entry& entry = history_->entry(0);
    if (entry.id <= 0)
        return;
    answer_ = AnswerStarted { display_->languageCode(), entry.id, entry.serial, display_->question(),
        QDateTime::currentDateTimeUtc() };
    answerClock_.start();
    recording_->answerBegins(answer_->code, entry.id, entry.serial, answer_->question);
    repeat_->answerBegins(entry.serial);
    emit answerStarted(*answer_);
}

void PracticeSession::answerEnds()
{
    const QString kept = recording_->answerEnds();
    if (!answer_)
        return;
    const AnswerEnded ended { *std::exchange(answer_, std::nullopt), answerClock_.elapsed(), kept };
    emit answerEnded(ended);
}
