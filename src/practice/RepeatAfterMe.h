#pragma once

#include "analysis/Repetition.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

// Repeat after me: the learner hears each question read, repeats it, and is told how closely
// the repetition followed it. The model each repetition is judged against is the question
// spoken in memory by espeak-ng with the language's voice and speed (the voice the question is
// read with, as the speech service reads with espeak-ng), made off the window's thread while
// the question is read and kept for the session. The answer ends at 1.5 s of quiet after
// speech; its score and the two melodies follow once the recording is analysed.
class RepeatAfterMe : public QObject {
    Q_OBJECT

public:
    // Quiet this long after speech ends a repetition.
    static constexpr int kQuietEndsMs = 1500;
    // The microphone's level (0 to 1, a peak) from which sound counts as speech: about -30 dB.
    static constexpr double kSpeechLevel = 0.03;

    // The language of a question: its code and the voice and speed stored for reading it.
    struct Voice {
        QString code;
        QString name;
        double rate = 0;
    };

    struct Result {
        qint64 serial = 0; // the history entry of the answer
        bool heard = false;
        int value = 0; // 0 to 100
        // Its parts, each 0 to 100 (Repetition::Score has what each judges).
        int complete = 0;
        int rhythm = 0;
        int melody = 0;
        int sounds = 0;
        Repetition::Melodies melodies; // with the stretch to listen for
        QString why; // why it could not be scored; empty when it was
        bool cut = false; // only the question's first half minute was the model
        // The answer ran far over the model: only its first this many seconds were compared.
        int answerComparedSeconds = 0;
    };

    explicit RepeatAfterMe(QObject* parent = nullptr);
    ~RepeatAfterMe() override;

    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }

    // A question to repeat is shown (entry `serial`): its model is made now, while it is read;
    // `modelReady` follows.
    void questionShown(qint64 serial, qint64 questionId, const QString& question, const Voice& voice);
    // The answer to entry `serial` begins: a repetition's end is listened for.
    void answerBegins(qint64 serial);
    // What the microphone hears while the repetition goes on.
    void levelHeard(double level);
    // The answer to entry `serial` ended with the recording at `path` (empty when none was
    // kept: silence, or `recordable` false when recording was not possible, which is no score).
    void answerEnded(qint64 serial, const QString& path, bool recordable = true);
    // Waits for every scoring under way (for tests and an orderly close).
    bool waitForDone(int timeoutMs);

signals:
    // The model of the question on display is made: `whyNot` says why its language cannot be
    // repeated after (no espeak-ng, no voice for it); empty when it can.
    void modelReady(const QString& whyNot);
    // The learner spoke and has now been quiet for kQuietEndsMs.
    void repetitionEnded();
    void scored(const RepeatAfterMe::Result& result);

private:
    struct Model;
    std::shared_ptr<Model> modelFor(qint64 questionId, const QString& question, const Voice& voice);

    bool on_ = false;
    QHash<QString, std::shared_ptr<Model>> models_; // by language, voice and question
    QHash<qint64, std::shared_ptr<Model>> modelOfAnswer_; // by history entry
    bool listening_ = false;
    bool heardSpeech_ = false;
    QElapsedTimer sinceSpeech_;
    int underWay_ = 0;
};

// "Match: 82", or why there is no score.
QString scoreText(const RepeatAfterMe::Result& result);
// "Complete 90 · Rhythm 75 · Melody 80 · Sounds 85"; empty when there is no score.
QString partsText(const RepeatAfterMe::Result& result);
