#include "Speaker.h"

#include "VoiceChoice.h"

#include <QCoreApplication>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <algorithm>

Speaker::Speaker(QObject* parent) : QObject(parent)
{
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        stop();
        if (!toldStuck_) {
            toldStuck_ = true;
            emit problem(
                QStringLiteral("Reading aloud did not finish and was stopped. Is the sound working?"));
        }
    });
}

Speaker::~Speaker()
{
    if (loader_) {
        loader_->wait();
        delete loader_;
    }
    delete engine_;
}

void Speaker::load(const QString& engineName)
{
    if (loader_ || engine_)
        return;
    if (!QTextToSpeech::availableEngines().contains(engineName)) {
        emit unavailable(QStringLiteral("No speech engine is installed (%1).").arg(engineName));
        return;
    }
    QThread* mainThread = thread();
    loader_ = QThread::create([this, engineName, mainThread] {
        auto* made = new QTextToSpeech(engineName);
        QString why;
        if (made->state() == QTextToSpeech::Error) {
            why = QStringLiteral("The speech engine could not start.");
            delete made;
            made = nullptr;
        } else {
            made->moveToThread(mainThread);
        }
        QMetaObject::invokeMethod(
            this, [this, made, why] { adopt(made, why); }, Qt::QueuedConnection);
    });
    loader_->start(QThread::LowPriority);
}

void Speaker::adopt(QTextToSpeech* engine, const QString& why)
{
    if (loader_) {
        loader_->wait();
        delete loader_;
        loader_ = nullptr;
    }
    if (!engine) {
        emit unavailable(why);
        return;
    }
    engine_ = engine;
    engine_->setParent(this);
    locales_ = engine_->availableLocales();
    connect(engine_, &QTextToSpeech::stateChanged, this,
        [this](QTextToSpeech::State state) { onStateChanged(int(state)); });
    emit ready();
}

bool Speaker::hasVoiceFor(const QString& code) const
{
    return engine_ && localeForCode(code, locales_).has_value();
}

int Speaker::boundMs(const QString& text)
{
    // Generous: a slow voice reads about ten characters a second.
    return int(qMin<qsizetype>(10'000 + text.size() * 150, 600'000));
}

QStringList Speaker::voiceNames(const QString& code)
{
    const std::optional<QLocale> locale = engine_ ? localeForCode(code, locales_) : std::nullopt;
    if (!locale || speaking_)
        return {};
    if (engine_->locale() != *locale)
        engine_->setLocale(*locale);
    QStringList names;
    for (const QVoice& voice : engine_->availableVoices())
        names << voice.name();
    return names;
}

bool Speaker::say(const QString& text, const QString& code, const QString& voiceName, double rate)
{
    const std::optional<QLocale> locale = engine_ ? localeForCode(code, locales_) : std::nullopt;
    if (!locale || text.isEmpty())
        return false;
    stop();
    if (engine_->locale() != *locale)
        engine_->setLocale(*locale);
    // A stored voice that is no longer installed falls back to the language's own, silently.
    const QList<QVoice> voices = engine_->availableVoices();
    const auto chosen = std::find_if(
        voices.begin(), voices.end(), [&](const QVoice& voice) { return voice.name() == voiceName; });
    if (chosen != voices.end())
        engine_->setVoice(*chosen);
    else if (!voices.isEmpty())
        engine_->setVoice(voices.first());
    engine_->setRate(qBound(-1.0, rate, 1.0));
    speaking_ = true;
    started_ = false;
    watchdog_.start(boundMs(text));
    engine_->say(text);
    return true;
}

void Speaker::stop()
{
    if (!speaking_)
        return;
    engine_->stop();
    end();
}

void Speaker::onStateChanged(int state)
{
    // A change left over from the reading stopped before this one says nothing about it.
    if (state == QTextToSpeech::Speaking) {
        if (speaking_ && !started_)
            emit started();
        started_ = true;
    } else if (state == QTextToSpeech::Error && speaking_) {
        end();
        emit problem(QStringLiteral("The speech engine failed while reading aloud."));
    } else if (speaking_ && started_) {
        end();
    }
}

void Speaker::end()
{
    watchdog_.stop();
    if (!speaking_)
        return;
    speaking_ = false;
    emit finished();
}
