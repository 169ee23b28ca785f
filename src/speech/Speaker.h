#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QTextToSpeech;
class QThread;

// Reads questions aloud, offline, through Qt TextToSpeech and speech-dispatcher.
//
// Making the engine takes seconds (it lists every installed voice), so load() makes it on a
// worker thread and the window answers meanwhile; `ready` or `unavailable` follows. A reading
// that does not end within a generous bound (with no sound server it never would) is stopped
// and reported once, as a problem.
class Speaker : public QObject {
    Q_OBJECT

public:
    explicit Speaker(QObject* parent = nullptr);
    ~Speaker() override;

    void load(const QString& engineName = QStringLiteral("speechd"));
    bool isReady() const { return engine_ != nullptr; }
    bool hasVoiceFor(const QString& code) const;
    // The names of the voices that read the language `code` names.
    QStringList voiceNames(const QString& code);
    // Reads `text` in a voice of the language `code` names: `voiceName` when it is installed,
    // else the language's first; false when the language has none (or there is no engine
    // yet). `rate` runs from -1 (slow) to 1 (fast).
    bool say(const QString& text, const QString& code, const QString& voiceName = {}, double rate = 0);
    void stop();
    bool isSpeaking() const { return speaking_; }

    // How long a reading of `text` may take before it is stopped.
    static int boundMs(const QString& text);

signals:
    void ready();
    void unavailable(const QString& why);
    // The engine has begun to speak the reading asked for.
    void started();
    // A reading ended, by itself or stopped.
    void finished();
    // Said once per kind of trouble, in plain words.
    void problem(const QString& text);

private:
    void adopt(QTextToSpeech* engine, const QString& why);
    void onStateChanged(int state);
    void end();

    QThread* loader_ = nullptr;
    QTextToSpeech* engine_ = nullptr;
    QList<QLocale> locales_;
    QTimer watchdog_;
    bool speaking_ = false;
    bool started_ = false; // the engine has said it is speaking this reading
    bool toldStuck_ = false;
};
