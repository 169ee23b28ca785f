#pragma once

#include <QObject>
#include <QString>

#include <optional>

class HistoryModel;
class Player;
class PracticeView;
class Recorder;

// Records the learner's answers while a session runs with "Record my answers" ticked: from the
// moment a question is shown (after its reading, when questions are read aloud) until the next
// question, Pause, Exit or the window closing. A kept recording belongs to its history entry,
// which Play my answer plays back.
class AnswerRecording : public QObject {
    Q_OBJECT

public:
    AnswerRecording(
        const QString& dataDirectory, PracticeView& view, HistoryModel& history, QObject* parent = nullptr);
    ~AnswerRecording() override;

    void setRecording(bool record);
    bool isRecording() const { return record_; }
    // Which microphone to use: a device's description; empty for the system's default.
    void setMicrophone(const QString& description) { microphone_ = description; }

    // The answer to the history entry `serial` (question `questionId` of language `code`) begins.
    void answerBegins(const QString& code, qint64 questionId, qint64 serial);
    // The answer being recorded, if any, ends; a kept recording joins its history entry.
    void answerEnds();
    // Plays the recording of the history line `row`, or of the newest entry when none is given.
    void btReplayClick(std::optional<int> row);
    // Play my answer follows the entry it would play.
    void updateReplay(std::optional<int> row);

signals:
    void problem(const QString& text);
    // Recording cannot go on (no microphone, a folder that cannot be written): why, once.
    void unavailable(const QString& why);

private:
    QString dataDirectory_;
    PracticeView& view_;
    HistoryModel& history_;
    Recorder* recorder_;
    Player* player_;
    QString microphone_;
    bool record_ = false;
    qint64 recordingSerial_ = -1;
    bool toldMicrophone_ = false;
    QString lastProblem_;
};
