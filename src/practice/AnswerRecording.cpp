#include "AnswerRecording.h"

#include "AnswerMeasuring.h"
#include "HistoryModel.h"
#include "PracticeView.h"
#include "sound/Player.h"
#include "sound/Recorder.h"
#include "sound/RecordingFiles.h"
#include "storage/StorageError.h"
#include "ui/ShownText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

AnswerRecording::AnswerRecording(
    const QString& dataDirectory, PracticeView& view, HistoryModel& history, QObject* parent)
    : QObject(parent),
      dataDirectory_(dataDirectory),
      view_(view),
      history_(history),
      log_(dataDirectory),
      recorder_(new Recorder(this)),
      player_(new Player(this)),
      measuring_(new AnswerMeasuring(this))
{
    connect(measuring_, &AnswerMeasuring::measured, this,
        [this](qint64 row, const SpeechMeasures::Measures& measures) {
            const qint64 serial = serialOfRow_.take(row);
            const QString text = feedbackText(measures);
            history_.setFeedback(serial, text);
            view_.setFeedbackText(text);
            if (row <= 0)
                return; // the answer could not be logged
            try {
                log_.setMeasures(
                    row, { measures.spokenMs, measures.syllables, measures.pauses, measures.longestPauseMs });
            } catch (const StorageError& error) {
                tellLogProblem(error);
            }
        });
    connect(measuring_, &AnswerMeasuring::failed, this, [this](qint64 row, const QString& why) {
        serialOfRow_.remove(row);
        view_.setFeedbackText(QStringLiteral("Your answer could not be measured: %1").arg(why));
    });
    connect(
        recorder_, &Recorder::levelChanged, this, [this](double level) { view_.setMicrophoneLevel(level); });
    connect(recorder_, &Recorder::problem, this, &AnswerRecording::tell);
    connect(recorder_, &Recorder::writeFailed, this, [this](bool diskFull, const QString& reason) {
        const QString question = answer_ ? shownText(answer_->question) : QString();
        giveUp(diskFull
                ? QStringLiteral("The disk is full: the recording of \"%1\" was not kept.").arg(question)
                : QStringLiteral("The recording of \"%1\" could not be written (%2) and was not kept.")
                      .arg(question, reason));
    });
    connect(player_, &Player::problem, this, &AnswerRecording::problem);
    updateReplay(std::nullopt);
}

AnswerRecording::~AnswerRecording() = default;

void AnswerRecording::tell(const QString& text)
{
    if (told_.contains(text))
        return;
    told_ << text;
    emit problem(text);
}

void AnswerRecording::giveUp(const QString& why)
{
    record_ = false;
    recorder_->close();
    view_.setMicrophoneLevel(0);
    tell(why);
    emit unavailable(why);
}

void AnswerRecording::setRecording(bool record)
{
    record_ = record;
    if (!record_) {
        // What was recorded so far is kept with its answer, and so known to the log.
        finishRecording();
        recorder_->close();
    }
}

void AnswerRecording::sessionBegins()
{
    view_.setFeedbackText({});
    if (record_ && !recorder_->open(Recorder::microphone(microphone_)))
        giveUp(QStringLiteral("No microphone can be used for recording."));
}

void AnswerRecording::sessionEnds()
{
    answerEnds();
    recorder_->close();
    view_.setMicrophoneLevel(0);
}

bool AnswerRecording::canKeepRecordings()
{
    // A folder the recordings cannot go into is found before the learner answers, not after.
    const QFileInfo folder(QDir::cleanPath(RecordingFiles::folder(dataDirectory_)));
    const QFileInfo where = folder.exists() ? folder : QFileInfo(dataDirectory_);
    if (where.isDir() && where.isWritable())
        return true;
    giveUp(QStringLiteral("Answers are not recorded: the folder %1 cannot be written.")
               .arg(QDir::toNativeSeparators(where.absoluteFilePath())));
    return false;
}

void AnswerRecording::answerBegins(
    const QString& code, qint64 questionId, qint64 serial, const QString& question)
{
    answerEnds();
    if (questionId <= 0)
        return;
    answer_ = PracticeLog::Answer { QDateTime::currentDateTimeUtc(), code, questionId, question, 0, {} };
    answerClock_.start();
    if (!record_ || !canKeepRecordings())
        return;
    const QString target
        = RecordingFiles::pathFor(dataDirectory_, code, questionId, QDateTime::currentDateTime());
    // The microphone open for the session; looked up again only when none is open (recording
    // ticked during a session, say): listing the devices at every answer costs time.
    const QAudioDevice device = recorder_->isOpen() ? recorder_->device() : Recorder::microphone(microphone_);
    if (recorder_->start(target, device, RecordingFiles::partFile(dataDirectory_))) {
        recordingSerial_ = serial;
        return;
    }
    // Practice goes on without recording; the box says why (unless a full disk said it already).
    if (record_)
        giveUp(told_.isEmpty() ? QStringLiteral("Recording is not possible.") : told_.last());
}

void AnswerRecording::finishRecording()
{
    if (!recorder_->isRecording())
        return;
    const int toldBefore = told_.size();
    const QString kept = recorder_->stop();
    if (!kept.isEmpty()) {
        history_.setRecording(recordingSerial_, kept);
        keptName_ = QFileInfo(kept).fileName();
        keptPath_ = kept;
        keptSerial_ = recordingSerial_;
    } else if (told_.size() > toldBefore && record_) {
        giveUp(told_.last()); // kept nowhere: the next answers would be lost the same way
    }
    recordingSerial_ = -1;
}

void AnswerRecording::answerEnds()
{
    finishRecording();
    if (answer_)
        logAnswer(keptName_, keptPath_);
    answer_.reset();
    keptName_.clear();
    keptPath_.clear();
    keptSerial_ = -1;
}

void AnswerRecording::logAnswer(const QString& recording, const QString& recordingPath)
{
    answer_->answerMs = answerClock_.elapsed();
    answer_->recording = recording;
    try {
        const qint64 row = log_.add(*answer_);
        // The figures follow once the recording is measured, off this thread.
        if (!recordingPath.isEmpty()) {
            serialOfRow_.insert(row, keptSerial_);
            measuring_->measure(row, recordingPath);
        }
        if (!log_.setAsideFile().isEmpty() && !toldLog_) {
            toldLog_ = true;
            emit problem(QStringLiteral("The practice log was damaged. It was set aside as %1, and a new one "
                                        "was begun.")
                             .arg(QDir::toNativeSeparators(log_.setAsideFile())));
        }
    } catch (const StorageError& error) {
        tellLogProblem(error);
        // Unlogged, the answer is still measured for the learner to see.
        if (!recordingPath.isEmpty()) {
            serialOfRow_.insert(-keptSerial_, keptSerial_);
            measuring_->measure(-keptSerial_, recordingPath);
        }
    }
}

void AnswerRecording::tellLogProblem(const StorageError& error)
{
    // The log is the learner's record, not a reason to stop practising: said once.
    if (toldLog_)
        return;
    toldLog_ = true;
    emit problem(QStringLiteral("The practice log %1 cannot be written, so answers are not logged: %2")
                     .arg(QDir::toNativeSeparators(log_.path()), QString::fromUtf8(error.what())));
}

void AnswerRecording::removeOldRecordings(int days)
{
    try {
        RecordingFiles::removeOlderThan(dataDirectory_, log_, days);
    } catch (const StorageError& error) {
        // Without the log nothing is known to be ours: nothing is deleted.
        tell(QString::fromUtf8(error.what()));
    }
}

void AnswerRecording::btReplayClick(std::optional<int> row)
{
    const int index = row.value_or(0);
    if (index < 0 || index >= history_.rowCount())
        return;
    const QString path = history_.entry(index).recording;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    player_->play(path);
}

void AnswerRecording::updateReplay(std::optional<int> row)
{
    const int index = row.value_or(0);
    const bool has = index >= 0 && index < history_.rowCount() && !history_.entry(index).recording.isEmpty();
    view_.setReplayState(has,
        has ? QStringLiteral("Play my answer (R)")
            : QStringLiteral("Play my answer (R): no recording of this question"));
}
