#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <memory>

class QObject;

// One engine of the desktop's speech service. It belongs to the thread that made it: every call,
// and its deletion, is made there (post them to object()).
class DesktopVoices {
public:
    enum class State { Ready, Speaking, Error, Other };

    virtual ~DesktopVoices() = default;
    // Lives on the engine's thread, and is destroyed with the engine.
    virtual QObject* object() = 0;
    // The engine did not start.
    virtual bool hasFailed() const = 0;
    virtual QList<QLocale> locales() const = 0;
    // The voices of `locale`; the engine speaks that language from then on.
    virtual QStringList voiceNames(const QLocale& locale) = 0;
    // Reads `text` in `voiceName` when the language has it, else in the language's first voice;
    // `rate` from -1 (slow) to 1 (fast).
    virtual void say(const QString& text, const QLocale& locale, const QString& voiceName, double rate) = 0;
    virtual void stop() = 0;
};

// The desktop's speech service through Qt TextToSpeech, which the program opens only when that
// service is chosen for reading aloud, in a module of its own.
class DesktopSpeech {
public:
    virtual ~DesktopSpeech() = default;
    virtual QStringList engines() const = 0;
    // Makes the engine `name` on the calling thread (which may wait long on a stopped service);
    // `stateChanged` is called on that thread.
    virtual std::unique_ptr<DesktopVoices> make(
        const QString& name, std::function<void(DesktopVoices::State)> stateChanged)
        = 0;

    // The service, from the module loaded at the first call (once); null, and `why` said, when
    // the module cannot be loaded.
    static DesktopSpeech* get(QString* why = nullptr);
};

#define PARLAVOX_DESKTOP_SPEECH_IID "org.parlavox.DesktopSpeech/1"
Q_DECLARE_INTERFACE(DesktopSpeech, PARLAVOX_DESKTOP_SPEECH_IID)
