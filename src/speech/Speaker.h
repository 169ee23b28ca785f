#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

class DesktopVoices;

// Reads questions aloud, offline, through Qt TextToSpeech and the desktop's speech service
// (speech-dispatcher): the second choice, for voices only the service has. Qt TextToSpeech is
// opened at the first load(), in a module of the program (speech/DesktopSpeech.h).
//
// Making the engine takes seconds (it lists every installed voice), so load() makes it on a
// thread of its own and the window answers meanwhile; `ready` or `unavailable` follows. A speech
// service that never answers would keep that thread waiting for ever: after kMakingDeadlineMs
// reading aloud is said to be unavailable, and the thread is left to the system, so it never
// keeps the program from ending (see enginesBeingMade()). A reading that does not end within a
// generous bound (with no sound server it never would) is stopped and reported once. The engine
// lives on that thread for good: every call into the service is posted there, so a service
// that stops answering mid-reading never holds up the window, Next or Exit.
//
// The practice talks to it through the virtual functions, so tests can script a speaker.
class Speaker : public QObject {
    Q_OBJECT

public:
    static constexpr int kMakingDeadlineMs = 20'000;

    explicit Speaker(QObject* parent = nullptr);
    ~Speaker() override;

    // Starts making the engine; nothing when it is made or being made.
    virtual void load(const QString& engineName = QStringLiteral("speechd"));
    // Tests shorten the wait for an engine that never comes.
    void setMakingDeadline(int ms) { makingDeadlineMs_ = ms; }
    virtual bool isReady() const { return engine_ != nullptr; }
    // True from load() until `ready` or `unavailable`.
    virtual bool isLoading() const { return loading_; }
    virtual bool hasVoiceFor(const QString& code) const;
    // The names of the voices that read the language `code` names; listed when the engine was
    // made, so asking never disturbs a reading.
    virtual QStringList voiceNames(const QString& code) const;
    // Reads `text` in a voice of the language `code` names: `voiceName` when it is installed,
    // else the language's first; false when the language has none (or there is no engine
    // yet). `rate` runs from -1 (slow) to 1 (fast).
    virtual bool say(
        const QString& text, const QString& code, const QString& voiceName = {}, double rate = 0);
    virtual void stop();
    bool isSpeaking() const { return speaking_; }

    // How long a reading of `text` may take before it is stopped.
    static int boundMs(const QString& text);
    // A question longer than this is read in its first part only: no learner listens to more,
    // and speaking a whole book would hold the engine (and, for the speech service, its
    // connection) for minutes.
    static constexpr qsizetype kLongestReadCharacters = 2000;
    // The part of `text` that is read: all of it, or its first kLongestReadCharacters cut at
    // the last space before them.
    static QString readPart(const QString& text);
    // How many engines are still being made on their threads, in this process.
    static int enginesBeingMade();
    // How many engine threads are alive (being made, or running an engine). The program ends
    // without waiting for them: they hold nothing of the user's, and a stopped speech service
    // would keep them waiting for ever.
    static int engineThreads();

signals:
    void ready();
    void unavailable(const QString& why);
    // The engine has begun to speak the reading asked for.
    void started();
    // A reading ended, by itself or stopped.
    void finished();
    // Said once per kind of trouble, in plain words.
    void problem(const QString& text);

protected:
    // For scripted speakers: a reading they were asked for has begun or ended.
    void markSpeaking(bool speaking);

private:
    using VoiceMap = QHash<QString, QStringList>; // locale name -> voice names
    void adopt(
        DesktopVoices* engine, const QList<QLocale>& locales, const VoiceMap& voices, const QString& why);
    void onStateChanged(int state, quint64 reading);
    void end();

    DesktopVoices* engine_ = nullptr; // lives on its own thread, and is deleted there
    QList<QLocale> locales_;
    VoiceMap voices_;
    QTimer watchdog_;
    QTimer makingDeadline_;
    int makingDeadlineMs_ = kMakingDeadlineMs;
    bool loading_ = false;
    bool speaking_ = false;
    bool started_ = false; // the engine has said it is speaking this reading
    bool toldStuck_ = false;
    // Each reading asked for, and the one the engine's thread is at (0: none).
    quint64 reading_ = 0;
    std::shared_ptr<std::atomic<quint64>> engineReading_ = std::make_shared<std::atomic<quint64>>(0);
};
