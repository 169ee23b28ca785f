#include "AnswerLog.h"

#include "AnswerMeasuring.h"
#include "sound/RecordingFiles.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An answer's measures as the log keeps them.
PracticeLog::Measures logged(const SpeechMeasures::Measures& measures)
{
    return { measures.spokenMs, measures.syllables, measures.pauses, measures.longestPauseMs };
}

} // namespace

AnswerLog::AnswerLog(const QString& dataDirectory, QObject* parent)
    : QObject(parent),
      dataDirectory_(dataDirectory),
      log_(dataDirectory),
      measuring_(new AnswerMeasuring(this)),
      leftOver_(new AnswerMeasuring(this))
{
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &AnswerLog::writeWaiting);
    connect(measuring_, &AnswerMeasuring::measured, this,
        [this](qint64 serial, const SpeechMeasures::Measures& measures) {
            // Logged first: whoever hears of it reads the log with this answer's figures in it.
            stored(serial, logged(measures));
            emit measured(serial, feedbackText(measures));
        });
    connect(measuring_, &AnswerMeasuring::failed, this, [this](qint64 serial, const QString& why) {
        emit measured(serial, tr("Your answer could not be measured: %1").arg(why));
    });
    connect(leftOver_, &AnswerMeasuring::measured, this,
        [this](qint64 row, const SpeechMeasures::Measures& measures) {
            try {
                log_.setMeasures(row, logged(measures));
            } catch (const StorageError&) {
                // Tried again at the next start.
            }
            leftOverTried();
        });
    connect(leftOver_, &AnswerMeasuring::failed, this, [this](qint64, const QString&) { leftOverTried(); });
}

void AnswerLog::leftOverTried()
{
    if (--leftOverWaiting_ == 0)
        emit leftOverMeasured();
}

void AnswerLog::measureLeftOver()
{
    std::vector<PracticeLog::Unmeasured> rows;
    try {
        rows = log_.unmeasured();
    } catch (const StorageError&) {
        return; // a log that cannot be read now is said when an answer is written to it
    }
    for (const PracticeLog::Unmeasured& row : rows) {
        const QString path = RecordingFiles::ownRecording(dataDirectory_, row.recording);
        if (path.isEmpty())
            continue; // gone, or not one of the program's recordings
        ++leftOverWaiting_;
        leftOver_->measure(row.id, path);
    }
    if (leftOverWaiting_ == 0)
        emit leftOverMeasured();
}

AnswerLog::~AnswerLog() = default;

void AnswerLog::answerEnded(const AnswerEnded& ended)
{
    const AnswerStarted& answer = ended.answer;
    waiting_.push_back({ answer.serial,
        { answer.startedAt, answer.code, answer.questionId, answer.question, ended.answerMs,
            ended.recording.isEmpty() ? QString() : QFileInfo(ended.recording).fileName() },
        std::nullopt });
    writeWaiting(); // unlogged, the answer is still measured for the learner to see
    if (!ended.recording.isEmpty())
        measuring_->measure(answer.serial, ended.recording);
}

bool AnswerLog::writeWaiting()
{
    while (!waiting_.empty()) {
        const Waiting& first = waiting_.front();
        try {
            const qint64 row = log_.add(first.row);
            rowOf_.insert(first.serial, row);
            if (first.similarity)
                log_.setSimilarity(row, *first.similarity);
        } catch (const StorageError& error) {
            if (error.cause() == StorageError::Cause::Busy) {
                retry_.start(); // held by another program: the answers wait, in order
                return false;
            }
            tellLogProblem(error);
            waiting_.clear(); // the log cannot take them at all; practice goes on without it
            return false;
        }
        waiting_.erase(waiting_.begin());
        tellSetAside();
    }
    return true;
}

AnswerLog::Waiting* AnswerLog::waitingFor(qint64 serial)
{
    for (Waiting& waiting : waiting_) {
        if (waiting.serial == serial)
            return &waiting;
    }
    return nullptr;
}

void AnswerLog::stored(qint64 serial, const PracticeLog::Measures& measures)
{
    if (Waiting* waiting = waitingFor(serial)) {
        waiting->row.measures = measures;
        return;
    }
    const qint64 row = rowOf_.value(serial);
    if (row <= 0)
        return; // the answer could not be logged
    try {
        log_.setMeasures(row, measures);
    } catch (const StorageError& error) {
        tellLogProblem(error);
    }
}

void AnswerLog::setSimilarity(qint64 serial, int similarity)
{
    if (Waiting* waiting = waitingFor(serial)) {
        waiting->similarity = similarity;
        return;
    }
    const qint64 row = rowOf_.value(serial);
    if (row <= 0)
        return; // the answer could not be logged
    try {
        log_.setSimilarity(row, similarity);
    } catch (const StorageError& error) {
        tellLogProblem(error);
    }
}

void AnswerLog::sessionEnds()
{
    if (writeWaiting() || toldLog_)
        return;
    toldLog_ = true;
    emit problem(tr("The practice log %1 is in use by another program: %n answers wait to be "
                    "written, and are written once it is free (if Parlavox is still open then).",
        nullptr, waitingCount())
                     .arg(QDir::toNativeSeparators(log_.path())));
}

void AnswerLog::tellSetAside()
{
    if (log_.setAsideFile().isEmpty() || toldSetAside_)
        return;
    toldSetAside_ = true;
    emit problem(tr("The practice log was damaged. It was set aside as %1, and a new one "
                    "was begun.")
                     .arg(QDir::toNativeSeparators(log_.setAsideFile())));
}

void AnswerLog::tellLogProblem(const StorageError& error)
{
    // The log is the learner's record, not a reason to stop practising: said once.
    if (toldLog_)
        return;
    toldLog_ = true;
    emit problem(tr("Answers are not logged: %1").arg(QString::fromUtf8(error.what())));
}

void AnswerLog::removeOldRecordings(int days)
{
    try {
        RecordingFiles::removeOlderThan(dataDirectory_, log_, days);
    } catch (const StorageError& error) {
        // Without the log nothing is known to be ours: nothing is deleted.
        emit problem(QString::fromUtf8(error.what()));
    }
}
