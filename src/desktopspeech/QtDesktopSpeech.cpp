/*
 * Puts Qt's text-to-speech engine behind the program's own speech interfaces. The factory at the
 * end names the available engines and makes a voices object for one of them, which owns its engine
 * and passes state changes to the callback it was given. Speaking sets locale, voice and rate anew
 * each time, so it does not depend on what an earlier call left in the engine.
 */
#include "QtDesktopSpeech.h"

#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>

namespace {

// States without a counterpart, such as Paused, become Other.
DesktopVoices::State stateOf(QTextToSpeech::State state)
{
    switch (state) {
    case QTextToSpeech::Ready:
        return DesktopVoices::State::Ready;
    case QTextToSpeech::Speaking:
        return DesktopVoices::State::Speaking;
    case QTextToSpeech::Error:
        return DesktopVoices::State::Error;
    default:
        return DesktopVoices::State::Other;
    }
}

class QtDesktopVoices : public DesktopVoices {
public:
    // The callback is connected once the engine exists, so a state reached during construction is
    // not passed on. hasFailed() reads the state directly and does show it.
    QtDesktopVoices(const QString& name, std::function<void(State)> stateChanged) : engine_(name)
    {
        QObject::connect(&engine_, &QTextToSpeech::stateChanged, &engine_,
            [changed = std::move(stateChanged)](QTextToSpeech::State state) { changed(stateOf(state)); });
    }
    // The engine is a member, so the caller must not delete it.
    QObject* object() override { return &engine_; }
    bool hasFailed() const override { return engine_.state() == QTextToSpeech::Error; }
    QList<QLocale> locales() const override { return engine_.availableLocales(); }
    QStringList voiceNames(const QLocale& locale) override
    {
        // The engine lists voices for its current locale only. The change stays after the call,
        // which is why say() checks the locale again.
        engine_.setLocale(locale);
        QStringList names;
        for (const QVoice& voice : engine_.availableVoices())
            names << voice.name();
        return names;
    }
    void say(const QString& text, const QLocale& locale, const QString& voiceName, double rate) override
    {
        if (engine_.locale() != locale)
            engine_.setLocale(locale);
        // A stored voice that is no longer installed falls back to the language's own.
        const QList<QVoice> voices = engine_.availableVoices();
        const auto chosen = std::find_if(
            voices.begin(), voices.end(), [&](const QVoice& voice) { return voice.name() == voiceName; });
        if (chosen != voices.end())
            engine_.setVoice(*chosen);
        else if (!voices.isEmpty())
            engine_.setVoice(voices.first());
        // Qt takes rates from -1.0 to 1.0, so a rate of 1.4 is spoken at 1.0.
        engine_.setRate(qBound(-1.0, rate, 1.0));
        engine_.say(text);
    }
    void stop() override { engine_.stop(); }

private:
    QTextToSpeech engine_;
};

} // namespace

QStringList QtDesktopSpeech::engines() const
{
    return QTextToSpeech::availableEngines();
}

std::unique_ptr<DesktopVoices> QtDesktopSpeech::make(
    const QString& name, std::function<void(DesktopVoices::State)> stateChanged)
{
    return std::make_unique<QtDesktopVoices>(name, std::move(stateChanged));
}
