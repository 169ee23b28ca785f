#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class HistoryModel;
class Player;
class PracticeView;
class Recorder;

// Records the learner's answers while a session runs, when "Record my answers" is ticked: from
// the moment the question is shown (after its reading, when questions are read aloud) until
// the next question, Pause, Exit or the window closing. The microphone stays open from Start
// to Pause, so nothing is lost between answers. A kept recording belongs to its history entry,
// which Play my answer plays back.
class AnswerRecording : public QObject {
    Q_OBJECT

public:
    AnswerRecording(
        const QString& dataDirectory, PracticeView& view, HistoryModel& history, QObject* parent = nullptr);
    ~AnswerRecording() override;

    void setRecording(bool record);
    bool isRecording() const { return record_; }
    // Repetitions are recorded to be scored, whether or not the learner records every answer.
    void setRecordingRepetitions(bool record);
    // Why recording gave up for this run of the program; empty while it can record.
    QString whyUnavailable() const { return whyUnavailable_; }
    // Which microphone to use: a device's description; empty for the system's default.
    void setMicrophone(const QString& description) { microphone_ = description; }

    // A session starts: the microphone opens now, ahead of the first answer.
    void sessionBegins();
    // The session pauses or the window closes: the microphone closes.
    void sessionEnds();
    // The answer to the history entry `serial` (question `questionId` of language `code`) begins.
    void answerBegins(const QString& code, qint64 questionId, qint64 serial, const QString& question);
    // The answer under way, if any, ends; returns the path of its kept recording (also one kept
    // when recording was turned off during the answer), or nothing.
    QString answerEnds();
    // Whether the answer that ended last was recorded and heard nothing at all (its recording
    // was not kept for that).
    bool lastAnswerSilent() const { return lastAnswerSilent_; }
    // Plays the recording of the history line `row`, or of the newest entry when none is given.
    void btReplayClick(std::optional<int> row);
    // Plays a recording (Compare plays one after the question's reading).
    void play(const QString& path);
    // Play my answer follows the entry it would play.
    void updateReplay(std::optional<int> row);

signals:
    // The loudness the microphone hears, 0 to 1, while it is open.
    void levelHeard(double level);
    void problem(const QString& text);
    // Recording cannot go on (no microphone, a folder that cannot be written, a full disk):
    // why, once.
    void unavailable(const QString& why);

private:
    // Said once: the first trouble of each kind reaches the learner, not every question's.
    void tell(const QString& text);
    // Recording stops for this run of the program, with the reason on the box.
    void giveUp(const QString& why);
    // The folder recordings are kept in can take a new one; if not, recording gives up.
    bool canKeepRecordings();
    // The recording under way ends; a kept one joins its history entry.
    void finishRecording();

    QString dataDirectory_;
    PracticeView& view_;
    HistoryModel& history_;
    Recorder* recorder_;
    Player* player_;
    QString microphone_;
    // Answers are recorded: asked for and still possible.
    bool wanted() const { return (record_ || recordRepetitions_) && whyUnavailable_.isEmpty(); }

    bool record_ = false;
    bool recordRepetitions_ = false;
    QString whyUnavailable_;
    qint64 recordingSerial_ = -1;
    QString question_; // the question of the answer being recorded, for what is said of it
    QStringList told_;
    QString keptPath_; // the answer's kept recording
    bool lastAnswerSilent_ = false;
};
