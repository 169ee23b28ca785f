#include "PracticeSession.h"

#include "AnswerLog.h"
#include "AnswerMeasuring.h"
#include "AnswerRecording.h"
#include "Catalogue.h"
#include "DailyGoal.h"
#include "HardQuestions.h"
#include "HistoryModel.h"
#include "HistoryTools.h"
#include "PracticeDisplay.h"
#include "PracticeView.h"
#include "QuestionDraw.h"
#include "ReadAloud.h"
#include "RepeatAfterMe.h"
#include "SessionTiming.h"
#include "UnusedQuestions.h"
#include "storage/ConfigStore.h"
#include "storage/KeyValueTable.h"
#include "storage/LanguageFile.h"
#include "storage/LanguageFolder.h"
#include "storage/StorageWork.h"
#include "storage/StoredNumber.h"
#include "ui/ErrorGuard.h"
#include "ui/IntervalTimer.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <utility>

PracticeSession::PracticeSession(DatabaseSession& session, ConfigStore& config, UserInteraction& interaction,
    ErrorGuard& guard, std::mt19937& random, LanguageFolder& folder, PracticeView& view,
    IntervalTimer& nextTimer, IntervalTimer& countdownTimer, Speaker* speaker, QObject* parent)
    : QObject(parent),
      session_(session),
      config_(config),
      folder_(folder),
      view_(view),
      keepRecordingsDays_(ConfigStore::kDefaultKeepRecordingsDays),
      history_(std::make_unique<HistoryModel>()),
      display_(std::make_unique<PracticeDisplay>(view, folder.directory())),
      catalogue_(std::make_unique<Catalogue>(session, guard, folder, view)),
      readAloud_(new ReadAloud(*display_, view, speaker, this)),
      recording_(new AnswerRecording(folder.directory(), view, *history_, this)),
      log_(new AnswerLog(folder.directory(), this)),
      repeat_(new RepeatAfterMe(this)),
      hard_(new HardQuestions(log_->log(), this)),
      goal_(std::make_unique<DailyGoal>(log_->log(), view)),
      clock_([] { return QDateTime::currentDateTimeUtc(); })
{
    // The answer under way ends before the draw writes: a full disk freed of its part file
    // lets the draw mark its question used.
    draw_ = std::make_unique<QuestionDraw>(
        session, random, folder, *catalogue_, *display_, *history_, [this] { questionDrawn(); },
        [this] { answerEnds(); });
    // Ready from the start: recall and the draw wait only for a draw under way.
    draw_->setReady();
    draw_->bringBack(hard_);
    timing_ = std::make_unique<SessionTiming>(view_, nextTimer, countdownTimer);
    historyTools_ = std::make_unique<HistoryTools>(
        session, config, interaction, folder.directory(), view_, *display_, *history_, *draw_);

    const auto say = [this](const QString& text) { this->say(text); };
    // The timers run the session on its own: what goes wrong there is said under the countdown
    // and the next turn tries again.
    connect(&nextTimer, &IntervalTimer::timeout, this,
        ErrorGuard::guardedQuietly([this] { handle(PracticeEvent::NextQuestionTimer); }, say));
    connect(&countdownTimer, &IntervalTimer::timeout, this,
        ErrorGuard::guardedQuietly([this] { handle(PracticeEvent::CountdownTick); }, say));
    connect(readAloud_, &ReadAloud::drawnQuestionRead, this,
        ErrorGuard::guardedQuietly([this] { handle(PracticeEvent::ReadingEnded); }, say));
    connect(readAloud_, &ReadAloud::problem, this, &PracticeSession::say);
    connect(readAloud_, &ReadAloud::listenEnded, this, [this] {
        if (!comparing_.isEmpty())
            recording_->play(std::exchange(comparing_, QString()));
    });
    connect(recording_, &AnswerRecording::problem, this, &PracticeSession::say);
    // Without recordings there is nothing to score: Repeat after me says why, as Record does.
    connect(recording_, &AnswerRecording::unavailable, this, [this](const QString& why) {
        view_.setRecordUnavailable(why);
        if (repeat_->isOn())
            view_.setRepeatState(false, why);
    });
    connect(log_, &AnswerLog::problem, this, &PracticeSession::say);
    connect(hard_, &HardQuestions::problem, this, &PracticeSession::say);
    connect(this, &PracticeSession::questionShown, hard_, &HardQuestions::questionShown);
    connect(&log_->measuring(), &AnswerMeasuring::measured, hard_, &HardQuestions::answerMeasured);
    connect(this, &PracticeSession::answerEnded, log_, &AnswerLog::answerEnded);
    connect(recording_, &AnswerRecording::levelHeard, repeat_, &RepeatAfterMe::levelHeard);
    connect(repeat_, &RepeatAfterMe::modelReady, this, [this](const QString& whyNot) {
        const QString unrecorded = recording_->whyUnavailable();
        const QString why = unrecorded.isEmpty() ? whyNot : unrecorded;
        view_.setRepeatState(why.isEmpty(), why);
    });
    connect(repeat_, &RepeatAfterMe::repetitionEnded, this,
        ErrorGuard::guardedQuietly([this] { handle(PracticeEvent::RepetitionEnded); }, say));
    connect(this, &PracticeSession::answerEnded, repeat_, [this](const AnswerEnded& ended) {
        repeat_->answerEnded(ended.answer.serial, ended.recording, recording_->whyUnavailable().isEmpty());
    });
    connect(repeat_, &RepeatAfterMe::scored, this, [this](const RepeatAfterMe::Result& result) {
        view_.setScoreText(scoreText(result));
        view_.setScoreParts(partsText(result));
        view_.setMelodies(result.melodies);
        if (result.why.isEmpty() && result.heard) {
            log_->setSimilarity(result.serial, result.value);
            hard_->answerScored(result.serial, result.value);
        }
        emit repetitionScored(result);
    });
    connect(log_, &AnswerLog::measured, this, [this](qint64 serial, const QString& feedback) {
        history_->setFeedback(serial, feedback);
        view_.setFeedbackText(feedbackLine(serial, feedback));
        goal_->update();
    });
    // Replay and Compare follow the newest answer's recording and the selected line.
    const auto followReplay
        = ErrorGuard::guardedQuietly([this] { recording_->updateReplay(view_.selectedHistoryRow()); }, say);
    connect(history_.get(), &QAbstractItemModel::dataChanged, this, followReplay);
    connect(history_.get(), &QAbstractItemModel::rowsInserted, this, followReplay);
    showControls();
}

PracticeSession::~PracticeSession() = default;

QString PracticeSession::feedbackLine(qint64 serial, const QString& feedback) const
{
    // The figures come once the answer is measured, when the next question is often on display
    // already: the line says which question they belong to, its beginning at least.
    const int row = history_->rowOf(serial);
    if (row < 0)
        return feedback;
    const HistoryModel::Entry& entry = history_->entry(row);
    QString question = entry.text.mid(entry.text.indexOf(QStringLiteral(") ")) + 2).trimmed();
    if (question.isEmpty())
        return feedback;
    constexpr qsizetype kLongestNamed = 40;
    if (question.size() > kLongestNamed)
        question = question.left(kLongestNamed).trimmed() + QChar(0x2026);
    return tr("\u201c%1\u201d \u2014 %2").arg(question, feedback);
}

void PracticeSession::say(const QString& text)
{
    if (told_.contains(text))
        return;
    told_ << text;
    view_.setStatusText(text);
    emit problem(text);
}

void PracticeSession::handle(PracticeEvent event)
{
    using State = PracticeState;
    switch (event) {
    case PracticeEvent::Start:
        if (state_ == State::Idle || state_ == State::Paused)
            start();
        break;
    case PracticeEvent::Pause:
        if (isRunning(state_))
            pause();
        break;
    case PracticeEvent::Next:
        if (state_ != State::Idle)
            drawNext();
        break;
    case PracticeEvent::StartOrPause:
        if (isRunning(state_))
            pause();
        else if (canStart())
            start();
        break;
    case PracticeEvent::NextQuestionTimer:
        if (state_ == State::Answering || state_ == State::Repeating || state_ == State::Answered)
            drawNext();
        break;
    case PracticeEvent::CountdownTick:
        if (state_ == State::Answering || state_ == State::Repeating || state_ == State::Answered)
            timing_->tick();
        break;
    case PracticeEvent::ReadingEnded:
        // The learner has the whole interval to answer, from the reading's end.
        if (state_ == State::Reading) {
            answerBegins();
            timing_->beginInterval(true);
        }
        break;
    case PracticeEvent::RepetitionEnded:
        if (state_ == State::Repeating) {
            answerEnds();
            state_ = State::Answered;
            timing_->nextIn(kAfterRepetitionMs);
        }
        break;
    }
    showControls();
}

bool PracticeSession::canStart() const
{
    // Paused, Start goes on whatever is ticked now, as its button does.
    if (state_ == PracticeState::Paused)
        return true;
    if (state_ != PracticeState::Idle)
        return false;
    for (int i = 0; i < view_.languageCount(); ++i) {
        if (view_.isLanguageTicked(i))
            return true;
    }
    return false;
}

void PracticeSession::showControls()
{
    view_.setStartEnabled(canStart());
    view_.setPauseEnabled(isRunning(state_));
    view_.setNextEnabled(state_ != PracticeState::Idle);
}

void PracticeSession::start()
{
    // A new session says again what still goes wrong.
    told_.clear();
    view_.setStatusText({});
    view_.setFeedbackText({});
    view_.setScoreText({});
    view_.setScoreParts({});
    view_.setMelodies({});
    goal_->update(); // the day may have changed since the last answer
    recording_->sessionBegins();
    // The session runs from the draw on (what follows the draw, a recording say, sees it);
    // a draw that fails leaves it as it was.
    const PracticeState before = state_;
    state_ = PracticeState::Answering;
    try {
        drawNext();
    } catch (...) {
        state_ = before;
        showControls();
        throw;
    }
}

void PracticeSession::pause()
{
    // Paused before the reading stops: the end of a reading then begins no answer.
    state_ = PracticeState::Paused;
    comparing_.clear();
    readAloud_->stop();
    answerEnds();
    recording_->sessionEnds();
    timing_->stop();
    emit paused();
}

void PracticeSession::drawNext()
{
    drawn_ = false;
    draw_->drawNextQuestion();
    // A draw that showed nothing (no ticked language, or a file held by an import) tries again
    // at the interval's end; the answer under way, if any, goes on.
    if (!drawn_ && isRunning(state_) && state_ != PracticeState::Reading)
        timing_->beginInterval(false);
    if (state_ == PracticeState::Paused)
        timing_->resetCount();
}

void PracticeSession::recall()
{
    comparing_.clear();
    historyTools_->recallSelected();
    readAloud_->questionShown(false);
}

void PracticeSession::setReadingSpeed(int tenths)
{
    PracticeDisplay::Voice voice = display_->languageVoice();
    const QString fileName = voice.code.isEmpty() ? QString() : catalogue_->fileOf(voice.code);
    if (fileName.isEmpty())
        return;
    voice.rate = QString::number(qBound(-10, tenths, 10) / 10.0);
    {
        const StorageWork work(session_, folder_.filePath(fileName));
        KeyValueTable::replace(work.session(),
            { { &LanguageFile::kWriteKeyValue, QLatin1String(LanguageFile::kVoiceRate), voice.rate } });
    }
    display_->setLanguageVoice(voice);
}

bool PracticeSession::recall(const QString& code, qint64 questionId)
{
    const QString fileName = catalogue_->fileOf(code);
    if (fileName.isEmpty())
        return false;
    comparing_.clear();
    historyTools_->recall(fileName, questionId);
    readAloud_->questionShown(false);
    return true;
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

void PracticeSession::copyQuestion()
{
    historyTools_->copyQuestion();
}

void PracticeSession::lookUp()
{
    // The learner reads the page: the session waits.
    if (!historyTools_->canLookUp())
        return;
    handle(PracticeEvent::Pause);
    historyTools_->lookUp();
}

void PracticeSession::setRecording(bool record)
{
    recording_->setRecording(record);
    config_.storeValue(ConfigStore::kRecord, record ? QStringLiteral("1") : QStringLiteral("0"));
}

void PracticeSession::setRepeatAfterMe(bool on)
{
    applyRepeatAfterMe(on);
    config_.storeValue(ConfigStore::kShadow, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void PracticeSession::applyRepeatAfterMe(bool on)
{
    repeat_->setOn(on);
    readAloud_->setRepeatAfterMe(on);
    recording_->setRecordingRepetitions(on);
    if (!on)
        view_.setRepeatState(true, {});
}

void PracticeSession::setSpeakEachQuestion(bool speak)
{
    readAloud_->setSpeakEachQuestion(speak);
}

void PracticeSession::setBringBack(bool on)
{
    hard_->setOn(on);
}

void PracticeSession::setDailyGoal(int minutes)
{
    goal_->setMinutes(minutes);
}

int PracticeSession::dailyGoal() const
{
    return goal_->minutes();
}

void PracticeSession::setClock(std::function<QDateTime()> clock)
{
    clock_ = clock;
    goal_->setClock(clock);
    hard_->setClock(std::move(clock));
}

void PracticeSession::languageTicked(int index)
{
    // Start follows the tick even when storing it fails (the problem is said, the tick stays).
    showControls();
    catalogue_->storeTick(index);
}

void PracticeSession::intervalChanged()
{
    // The new interval reaches the timer at the next draw, as the countdown shows it.
    config_.storeInterval(view_.intervalSeconds());
}

void PracticeSession::selectionChanged()
{
    recording_->updateReplay(view_.selectedHistoryRow());
}

void PracticeSession::listenApproached()
{
    readAloud_->listenApproached();
}

bool PracticeSession::applySetting(const QString& key, const QString& value)
{
    const QString path = config_.path();
    const auto flag = [&] { return readStoredNumber(value, key, path) != 0; };
    if (key == QLatin1String(ConfigStore::kRecord)) {
        const bool record = flag();
        view_.setRecordChecked(record);
        recording_->setRecording(record);
    } else if (key == QLatin1String(ConfigStore::kShadow)) {
        const bool on = flag();
        view_.setRepeatChecked(on);
        applyRepeatAfterMe(on);
    } else if (key == QLatin1String(ConfigStore::kKeepRecordings)) {
        keepRecordingsDays_ = qMax(0, readStoredNumber(value, key, path));
    } else if (key == QLatin1String(ConfigStore::kMicrophone)) {
        setMicrophone(value);
    } else if (key == QLatin1String(ConfigStore::kSpeak)) {
        readAloud_->setSpeakEachQuestion(flag());
    } else if (key == QLatin1String(ConfigStore::kReview)) {
        hard_->setOn(flag());
    } else if (key == QLatin1String(ConfigStore::kDailyGoal)) {
        goal_->setMinutes(ConfigStore::dailyGoalMinutes(readStoredNumber(value, key, path)));
    } else {
        return false;
    }
    return true;
}

void PracticeSession::begin(std::function<void(bool complete)> sliceListed, int firstLanguages)
{
    display_->blank();
    listCatalogue(std::move(sliceListed), firstLanguages);
    // Recordings older than the learner wants to keep go; what the program did not record
    // stays, whatever its name.
    log_->removeOldRecordings(keepRecordingsDays_);
}

void PracticeSession::windowShown()
{
    readAloud_->windowShown();
}

void PracticeSession::measureLeftOver()
{
    log_->measureLeftOver();
    // Behind the window too: the log is opened after the first paint.
    goal_->update();
}

void PracticeSession::setMicrophone(const QString& description)
{
    recording_->setMicrophone(description);
}

void PracticeSession::listRemainingLanguages()
{
    catalogue_->listRest();
}

void PracticeSession::loadCatalogue(std::function<void(bool complete)> sliceListed)
{
    listCatalogue(std::move(sliceListed), 0);
}

void PracticeSession::listCatalogue(std::function<void(bool complete)> sliceListed, int firstLanguages)
{
    // Whatever a slice of the listing found, a running session keeps Start disabled beside
    // Pause.
    auto listed = [this, sliceListed = std::move(sliceListed)](bool complete) {
        showControls();
        if (sliceListed)
            sliceListed(complete);
    };
    if (firstLanguages > 0)
        catalogue_->loadFirst(firstLanguages, std::move(listed));
    else
        catalogue_->load(std::move(listed));
    showControls();
    draw_->setReady();
}

void PracticeSession::countQuestions()
{
    catalogue_->countQuestions();
}

QAbstractItemModel& PracticeSession::historyLines()
{
    return *history_;
}

const QHash<QString, QString>& PracticeSession::languageNames() const
{
    return catalogue_->namesByCode();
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
    if (isRunning(state_))
        state_ = PracticeState::Paused;
    timing_->stop();
    answerEnds();
    recording_->sessionEnds();
    // The answer just ended is measured and scored, and its results logged, before the program
    // ends: the event loop has returned by the time they would otherwise come back. What takes
    // longer than the bound is measured at the next start.
    waitForResults(kCloseWaitsMs);
    log_->sessionEnds();
}

bool PracticeSession::waitForResults(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    const bool measured = log_->measuring().waitForDone(timeoutMs);
    const bool scored = repeat_->waitForDone(std::max(0, timeoutMs - int(waited.elapsed())));
    return measured && scored;
}

void PracticeSession::reportMeasured(qint64 serial, const SpeechMeasures::Measures& measures)
{
    emit log_->measuring().measured(serial, measures);
}

void PracticeSession::reportScored(const RepeatAfterMe::Result& result)
{
    emit repeat_->scored(result);
}

void PracticeSession::drawQuestion()
{
    drawNext();
    showControls();
}

int PracticeSession::historyLength() const
{
    return history_->rowCount();
}

const HistoryModel::Entry& PracticeSession::historyEntry(int row) const
{
    return history_->entry(row);
}

QStringList PracticeSession::listedFiles() const
{
    return catalogue_->lbLanguages();
}

QStringList PracticeSession::tickedFiles() const
{
    return catalogue_->tickedFiles();
}

bool PracticeSession::isCataloguing() const
{
    return catalogue_->isLoading() || catalogue_->isCounting();
}

bool PracticeSession::isReadyToDraw() const
{
    return draw_->isReady();
}

bool PracticeSession::holdsAllUnused(const QString& path) const
{
    return draw_->unusedQuestions().holdsAllUnused(path);
}

int PracticeSession::countdown() const
{
    return timing_->countdown();
}

bool PracticeSession::speaksEachQuestion() const
{
    return readAloud_->speaksEachQuestion();
}

bool PracticeSession::isRecording() const
{
    return recording_->isRecording();
}

bool PracticeSession::bringsBackHardQuestions() const
{
    return hard_->isOn();
}

void PracticeSession::questionDrawn()
{
    drawn_ = true;
    comparing_.clear();
    if (history_->rowCount() > 0) {
        const HistoryModel::Entry& entry = history_->entry(0);
        emit questionShown({ display_->languageCode(), entry.id, entry.serial, entry.review });
    }
    repeatsQuestion_ = repeatsThisQuestion() && history_->rowCount() > 0;
    if (repeatsQuestion_) {
        const HistoryModel::Entry& entry = history_->entry(0);
        const PracticeDisplay::Voice& voice = display_->languageVoice();
        repeat_->questionShown(
            entry.serial, entry.id, display_->question(), { voice.code, voice.name, voice.usableRate() });
    }
    readAloud_->questionShown(true);
    if (!isRunning(state_))
        return;
    if (!readAloud_->isReadingDrawnQuestion()) {
        answerBegins();
        timing_->beginInterval(false);
        return;
    }
    // Also while the engine is still being made: the reading follows it without another word.
    state_ = PracticeState::Reading;
    timing_->hold(tr("Reading\u2026"));
}

void PracticeSession::answerBegins()
{
    answerEnds();
    if (!isRunning(state_))
        return;
    state_ = repeatsQuestion_ ? PracticeState::Repeating : PracticeState::Answering;
    if (history_->rowCount() == 0)
        return;
    const HistoryModel::Entry& entry = history_->entry(0);
    if (entry.id <= 0)
        return;
    answer_
        = AnswerStarted { display_->languageCode(), entry.id, entry.serial, display_->question(), clock_() };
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
    // A recording of nothing is not kept, so it is never measured: it is silence, all the same.
    if (kept.isEmpty() && recording_->lastAnswerSilent())
        hard_->answerMeasured(ended.answer.serial, SpeechMeasures::Measures {});
}
