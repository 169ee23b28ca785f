#include "AnswerLog.h"

#include "AnswerMeasuring.h"
#include "sound/RecordingFiles.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QFileInfo>

AnswerLog::AnswerLog(const QString& dataDirectory, QObject* parent)
    : QObject(parent),
      dataDirectory_(dataDirectory),
      log_(dataDirectory),
      measuring_(new AnswerMeasuring(this))
{
    connect(measuring_, &AnswerMeasuring::measured, this,
        [this](qint64 token, const SpeechMeasures::Measures& measures) {
            emit measured(serialOf_.take(token), feedbackText(measures));
            if (token <= 0)
                return; // the answer could not be logged
            try {
                log_.setMeasures(token,
                    { measures.spokenMs, measures.syllables, measures.pauses, measures.longestPauseMs });
            } catch (const StorageError& error) {
                tellLogProblem(error);
            }
        });
    connect(measuring_, &AnswerMeasuring::failed, this, [this](qint64 token, const QString& why) {
        emit measured(serialOf_.take(token), tr("Your answer could not be measured: %1").arg(why));
    });
}

AnswerLog::~AnswerLog() = default;

void AnswerLog::answerEnded(const AnswerEnded& ended)
{
    const AnswerStarted& answer = ended.answer;
    PracticeLog::Answer row { answer.startedAt, answer.code, answer.questionId, answer.question,
        ended.answerMs, ended.recording.isEmpty() ? QString() : QFileInfo(ended.recording).fileName() };
    qint64 token = -answer.serial;
    try {
        token = log_.add(row);
        // A score comes seconds after its answer; a long session keeps only the recent rows.
        if (rowOf_.size() > 100)
            rowOf_.clear();
        rowOf_.insert(answer.serial, token);
        if (!log_.setAsideFile().isEmpty() && !toldLog_) {
            toldLog_ = true;
            emit problem(tr("The practice log was damaged. It was set aside as %1, and a new one "
                            "was begun.")
                             .arg(QDir::toNativeSeparators(log_.setAsideFile())));
        }
    } catch (const StorageError& error) {
        tellLogProblem(error); // unlogged, the answer is still measured for the learner to see
    }
    if (ended.recording.isEmpty())
        return;
    serialOf_.insert(token, answer.serial);
    measuring_->measure(token, ended.recording);
}

void AnswerLog::setSimilarity(qint64 serial, int similarity)
{
    const qint64 row = rowOf_.value(serial);
    if (row <= 0)
        return; // the answer could not be logged
    try {
        log_.setSimilarity(row, similarity);
    } catch (const StorageError& error) {
        tellLogProblem(error);
    }
}

void AnswerLog::tellLogProblem(const StorageError& error)
{
    // The log is the learner's record, not a reason to stop practising: said once.
    if (toldLog_)
        return;
    toldLog_ = true;
    emit problem(tr("The practice log %1 cannot be written, so answers are not logged: %2")
                     .arg(QDir::toNativeSeparators(log_.path()), QString::fromUtf8(error.what())));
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
