#include "Speaker.h"

#include "VoiceChoice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

std::atomic<int> beingMade { 0 };

} // namespace

Speaker::Speaker(QObject* parent) : QObject(parent)
{
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        stop();
        if (!toldStuck_) {
            toldStuck_ = true;
            emit problem(tr("Reading aloud did not finish and was stopped. Is the sound working?"));
        }
    });
    makingDeadline_.setSingleShot(true);
    connect(&makingDeadline_, &QTimer::timeout, this, [this] {
        if (!loading_)
            return;
        loading_ = false;
        emit unavailable(tr("The speech service did not answer within %1 seconds, so reading "
                            "aloud is not available.")
                             .arg(qMax(1, makingDeadlineMs_ / 1000)));
    });
}

Speaker::~Speaker()
{
    // An engine still being made is not waited for: its thread hands it to nobody and the
    // program's end takes the thread with it.
    delete engine_;
}

int Speaker::enginesBeingMade()
{
    return beingMade.load();
}

void Speaker::load(const QString& engineName)
{
    if (loading_ || engine_)
        return;
    if (!QTextToSpeech::availableEngines().contains(engineName)) {
        emit unavailable(tr("No speech engine is installed (%1).").arg(engineName));
        return;
    }
    loading_ = true;
    makingDeadline_.start(makingDeadlineMs_);
    QThread* mainThread = thread();
    const QPointer<Speaker> self(this);
    ++beingMade;
    // A plain thread, detached: a QThread could be neither abandoned nor destroyed while the
    // speech service keeps it waiting.
    std::thread([self, engineName, mainThread] {
        auto* made = new QTextToSpeech(engineName);
        QString why;
        VoiceMap voices;
        if (made->state() == QTextToSpeech::Error) {
            why = tr("The speech engine could not start.");
            delete made;
            made = nullptr;
        } else {
            // Every language's voices, listed here once, so that listing them later never
            // changes the engine's language in the middle of a reading.
            for (const QLocale& locale : made->availableLocales()) {
                made->setLocale(locale);
                QStringList names;
                for (const QVoice& voice : made->availableVoices())
                    names << voice.name();
                voices.insert(locale.name(), names);
            }
            made->moveToThread(mainThread);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, made, voices, why] {
                if (self)
                    self->adopt(made, voices, why);
                else
                    delete made;
            },
            Qt::QueuedConnection);
        --beingMade;
    }).detach();
}

void Speaker::adopt(QTextToSpeech* engine, const VoiceMap& voices, const QString& why)
{
    const bool wasLoading = loading_;
    loading_ = false;
    makingDeadline_.stop();
    if (!engine) {
        if (wasLoading)
            emit unavailable(why);
        return;
    }
    // An engine that comes after the deadline is still welcome: reading aloud becomes available.
    engine_ = engine;
    engine_->setParent(this);
    locales_ = engine_->availableLocales();
    voices_ = voices;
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

QStringList Speaker::voiceNames(const QString& code) const
{
    const std::optional<QLocale> locale = engine_ ? localeForCode(code, locales_) : std::nullopt;
    return locale ? voices_.value(locale->name()) : QStringList();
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
    if (engine_)
        engine_->stop();
    end();
}

void Speaker::markSpeaking(bool speaking)
{
    if (speaking) {
        speaking_ = true;
        started_ = true;
        emit started();
    } else {
        end();
    }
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
        emit problem(tr("The speech engine failed while reading aloud."));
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
