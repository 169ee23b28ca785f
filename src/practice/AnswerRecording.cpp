/*
 * Turns one answer at a time into a sound file tied to its history entry. answerBegins() ends the
 * previous answer, checks the settings and the folder, and starts the recorder under the entry's
 * serial. finishRecording() stops it and hands the kept path to the history and to keptPath_,
 * which answerEnds() gives out once. Trouble goes through tell(), which drops repeats, or through
 * giveUp(), which also fills whyUnavailable_ and so turns wanted() false. Playback stands apart:
 * it takes a path from the history or the caller and passes it to the player.
 */
#include "AnswerRecording.h"

#include "HistoryModel.h"
#include "PracticeView.h"
#include "sound/Player.h"
#include "sound/Recorder.h"
#include "sound/RecordingFiles.h"
#include "storage/SafeFiles.h"
#include "ui/ShownText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <utility>

AnswerRecording::AnswerRecording(
    const QString& dataDirectory, PracticeView& view, HistoryModel& history, QObject* parent)
    : QObject(parent),
      dataDirectory_(dataDirectory),
      view_(view),
      history_(history),
      recorder_(new Recorder(this)),
      player_(new Player(this))
{
    connect(recorder_, &Recorder::levelChanged, this, [this](double level) {
        view_.setMicrophoneLevel(level);
        emit levelHeard(level);
    });
    // Recorder trouble is collected in told_, where answerBegins() and finishRecording() look for
    // the reason of a failure.
    connect(recorder_, &Recorder::problem, this, &AnswerRecording::tell);
    connect(recorder_, &Recorder::writeFailed, this, [this](bool diskFull, const QString& reason) {
        const QString question = shownText(question_);
        giveUp(diskFull ? tr("The disk is full: the recording of \"%1\" was not kept.").arg(question)
                        : tr("The recording of \"%1\" could not be written (%2) and was not kept.")
                              .arg(question, reason));
    });
    // Player trouble bypasses told_: it is repeated at each failed playback, and cannot be taken
    // for the reason a recording failed.
    connect(player_, &Player::problem, this, &AnswerRecording::problem);
    updateReplay(std::nullopt);
}

AnswerRecording::~AnswerRecording() = default;

void AnswerRecording::tell(const QString& text)
{
    // The whole text is compared, so the same trouble naming another question counts as new.
    if (told_.contains(text))
        return;
    told_ << text;
    emit problem(text);
}

void AnswerRecording::giveUp(const QString& why)
{
    record_ = false;
    // This, not record_, is what stops the recording of repetitions too: recordRepetitions_ keeps
    // its value.
    whyUnavailable_ = why;
    recorder_->close();
    view_.setMicrophoneLevel(0);
    // tell() drops a text already told, as when giveUp() is called with told_.last(); unavailable
    // still goes out.
    tell(why);
    emit unavailable(why);
}

void AnswerRecording::setRecording(bool record)
{
    record_ = record;
    // Recording goes on when repetitions still want it, even though the learner's own setting is
    // now off.
    if (!wanted()) {
        // What was recorded so far is kept with its answer, and so known to the log.
        finishRecording();
        recorder_->close();
    }
}

void AnswerRecording::setRecordingRepetitions(bool record)
{
    recordRepetitions_ = record;
    if (!wanted()) {
        finishRecording();
        recorder_->close();
    }
}

void AnswerRecording::sessionBegins()
{
    if (wanted() && !recorder_->open(Recorder::microphone(microphone_)))
        giveUp(tr("No microphone can be used for recording."));
}

void AnswerRecording::sessionEnds()
{
    finishRecording();
    recorder_->close();
    view_.setMicrophoneLevel(0);
}

bool AnswerRecording::canKeepRecordings()
{
    // A folder the recordings cannot go into is found before the learner answers, not after.
    const QFileInfo folder(QDir::cleanPath(RecordingFiles::folder(dataDirectory_)));
    // A recordings folder that does not exist yet is judged by the data directory.
    const QFileInfo where = folder.exists() ? folder : QFileInfo(dataDirectory_);
    if (!where.isDir() || !where.isWritable()) {
        giveUp(tr("Answers are not recorded: the folder %1 cannot be written.")
                   .arg(QDir::toNativeSeparators(where.absoluteFilePath())));
        return false;
    }
    // Nor does a recording go through a link, out of the data folder.
    const QString outside = SafeFiles::folderProblem(RecordingFiles::folder(dataDirectory_), dataDirectory_);
    if (!outside.isEmpty()) {
        giveUp(tr("Answers are not recorded: %1").arg(outside));
        return false;
    }
    return true;
}

void AnswerRecording::answerBegins(
    const QString& code, qint64 questionId, qint64 serial, const QString& question)
{
    // The path returned is dropped here on purpose of order: it empties keptPath_, so the new
    // answer cannot report the old one's file.
    answerEnds();
    // Reset after answerEnds(), which may have set it for the previous answer.
    lastAnswerSilent_ = false;
    if (questionId <= 0)
        return;
    // Set after the previous answer has ended, so a write failure while that one is finished still
    // names its own question.
    question_ = question;
    if (!wanted() || !canKeepRecordings())
        return;
    const QString target
        = RecordingFiles::pathFor(dataDirectory_, code, questionId, QDateTime::currentDateTime());
    // The microphone open for the session; looked up again only when none is open (recording
    // ticked during a session, say): listing the devices at every answer costs time.
    const QString device = recorder_->isOpen() ? recorder_->device() : Recorder::microphone(microphone_);
    if (recorder_->start(target, device, RecordingFiles::partFile(dataDirectory_))) {
        recordingSerial_ = serial;
        return;
    }
    // Practice goes on without recording; the box says why (unless a full disk said it already).
    if (wanted())
        giveUp(told_.isEmpty() ? tr("Recording is not possible.") : told_.last());
}

void AnswerRecording::finishRecording()
{
    if (!recorder_->isRecording())
        return;
    // Trouble reported while stopping makes told_ grow, say from 1 to 2; that tells a failed
    // recording from a silent one, after which recording goes on.
    const int toldBefore = told_.size();
    const QString kept = recorder_->stop();
    lastAnswerSilent_ = kept.isEmpty() && recorder_->lastWasSilent();
    if (!kept.isEmpty()) {
        history_.setRecording(recordingSerial_, kept);
        keptPath_ = kept;
    } else if (told_.size() > toldBefore && wanted()) {
        giveUp(told_.last()); // kept nowhere: the next answers would be lost the same way
    }
    recordingSerial_ = -1;
}

QString AnswerRecording::answerEnds()
{
    finishRecording();
    // The path is handed over and cleared, so a second call returns an empty string.
    return std::exchange(keptPath_, QString());
}

void AnswerRecording::btReplayClick(std::optional<int> row)
{
    const int index = row.value_or(0);
    if (index < 0 || index >= history_.rowCount())
        return;
    const QString path = history_.entry(index).recording;
    // The file is looked for at the click, since updateReplay() goes by the entry's path alone.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    player_->play(path);
}

void AnswerRecording::play(const QString& path)
{
    player_->play(path);
}

void AnswerRecording::updateReplay(std::optional<int> row)
{
    const int index = row.value_or(0);
    const bool has = index >= 0 && index < history_.rowCount() && !history_.entry(index).recording.isEmpty();
    view_.setReplayState(
        has, has ? tr("Play my answer (R)") : tr("Play my answer (R): no recording of this question"));
}
