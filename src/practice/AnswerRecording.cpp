#include "AnswerRecording.h"

#include "HistoryModel.h"
#include "PracticeView.h"
#include "sound/Player.h"
#include "sound/Recorder.h"
#include "sound/RecordingFiles.h"

#include <QDateTime>
#include <QFileInfo>

AnswerRecording::AnswerRecording(
    const QString& dataDirectory, PracticeView& view, HistoryModel& history, QObject* parent)
    : QObject(parent),
      dataDirectory_(dataDirectory),
      view_(view),
      history_(history),
      recorder_(new Recorder(this)),
      player_(new Player(this))
{
    connect(
        recorder_, &Recorder::levelChanged, this, [this](double level) { view_.setMicrophoneLevel(level); });
    // Trouble is said once, not at every question of a running session.
    connect(recorder_, &Recorder::problem, this, [this](const QString& text) {
        lastProblem_ = text;
        if (!toldMicrophone_) {
            toldMicrophone_ = true;
            emit problem(text);
        }
    });
    connect(player_, &Player::problem, this, &AnswerRecording::problem);
    updateReplay(std::nullopt);
}

AnswerRecording::~AnswerRecording() = default;

void AnswerRecording::setRecording(bool record)
{
    record_ = record;
    if (!record_)
        answerEnds();
}

void AnswerRecording::answerBegins(const QString& code, qint64 questionId, qint64 serial)
{
    answerEnds();
    if (!record_ || questionId <= 0)
        return;
    const QString target
        = RecordingFiles::pathFor(dataDirectory_, code, questionId, QDateTime::currentDateTime());
    if (recorder_->start(
            target, Recorder::microphone(microphone_), RecordingFiles::partFile(dataDirectory_))) {
        recordingSerial_ = serial;
        return;
    }
    // Practice goes on without recording; the box says why.
    record_ = false;
    emit unavailable(lastProblem_);
}

void AnswerRecording::answerEnds()
{
    if (!recorder_->isRecording())
        return;
    const QString kept = recorder_->stop();
    if (!kept.isEmpty())
        history_.setRecording(recordingSerial_, kept);
    recordingSerial_ = -1;
    view_.setMicrophoneLevel(0);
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
