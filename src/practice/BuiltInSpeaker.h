#pragma once

#include "speech/Speaker.h"

#include <QBuffer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

class SoundOutput;

// Reads questions aloud with the program's own speech engine: espeak-ng inside the program
// (the voice Repeat after me models in), played through the sound output. Nothing outside the
// program is waited for: the engine is opened and its voices listed on a thread of the pool
// when reading is first wanted (a fraction of a second), each question is spoken there in
// memory and played as soon as it is made, and stopping is immediate.
//
// The voices of a language are espeak-ng's (with those it finds installed beside it); a
// stored voice it does not have reads in the language's own voice, said once. A question
// longer than kLongestReadCharacters is read in its first part only (readPart()).
class BuiltInSpeaker : public Speaker {
    Q_OBJECT

public:
    explicit BuiltInSpeaker(QObject* parent = nullptr);
    ~BuiltInSpeaker() override;

    void load(const QString& engineName = {}) override;
    bool isReady() const override { return ready_; }
    bool isLoading() const override { return loading_; }
    bool hasVoiceFor(const QString& code) const override;
    QStringList voiceNames(const QString& code) const override;
    bool say(
        const QString& text, const QString& code, const QString& voiceName = {}, double rate = 0) override;
    void stop() override;

private:
    struct Voice {
        QString name;
        QStringList languages;
    };
    void play(const std::vector<float>& samples, int sampleRate);
    void playbackStateChanged();
    void ended();

    std::vector<Voice> voices_;
    std::unique_ptr<SoundOutput> sink_;
    int sinkRate_ = 0;
    QBuffer sound_;
    QTimer bound_;
    bool ready_ = false;
    bool loading_ = false;
    bool playing_ = false;
    bool toldStuck_ = false;
    // Each reading asked for; a sound made for an older one (stopped since) is not played.
    quint64 reading_ = 0;
    QStringList toldVoices_; // stored voices said to be missing, once each
};
