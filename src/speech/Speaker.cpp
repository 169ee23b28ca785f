#include "Speaker.h"

#include "DesktopSpeech.h"
#include "VoiceChoice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

std::atomic<int> beingMade { 0 };
std::atomic<int> threadsAlive { 0 };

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
    // The engine goes on its own thread (which then ends); one still being made is not waited
    // for: its thread hands it to nobody and the program's end takes the thread with it.
    if (engine_) {
        DesktopVoices* engine = engine_;
        QMetaObject::invokeMethod(
            engine->object(), [engine] { delete engine; }, Qt::QueuedConnection);
    }
}

int Speaker::enginesBeingMade()
{
    return beingMade.load();
}

int Speaker::engineThreads()
{
    return threadsAlive.load();
}

void Speaker::load(const QString& engineName)
{
    if (loading_ || engine_)
        return;
    QString why;
    DesktopSpeech* speech = DesktopSpeech::get(&why);
    if (!speech) {
        emit unavailable(why);
        return;
    }
    if (!speech->engines().contains(engineName)) {
        emit unavailable(tr("No speech engine is installed (%1).").arg(engineName));
        return;
    }
    loading_ = true;
    makingDeadline_.start(makingDeadlineMs_);
    const QPointer<Speaker> self(this);
    ++beingMade;
    ++threadsAlive;
    // Said on the engine's thread, handled on this one with the reading it was about: one that
    // was stopped since (its late "ready", say) must not end the reading that followed.
    const auto reading = engineReading_;
    const auto stateChanged = [self, reading](DesktopVoices::State state) {
        const quint64 which = reading->load();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, state, which] {
                if (self)
                    self->onStateChanged(int(state), which);
            },
            Qt::QueuedConnection);
    };
    // A plain thread, detached: a QThread could be neither abandoned nor destroyed while the
    // speech service keeps it waiting. The engine stays on it for good, with an event loop of its
    // own, so that no call into the service (which blocks while the service is stopped) ever runs
    // on the window's thread.
    std::thread([self, speech, engineName, stateChanged] {
        DesktopVoices* made = speech->make(engineName, stateChanged).release();
        QString why;
        VoiceMap voices;
        if (made->hasFailed()) {
            why = tr("The speech engine could not start.");
            delete made;
            made = nullptr;
        } else {
            // Every language's voices, listed here once, so that listing them later never
            // changes the engine's language in the middle of a reading.
            for (const QLocale& locale : made->locales())
                voices.insert(locale.name(), made->voiceNames(locale));
        }
        const QList<QLocale> locales = made ? made->locales() : QList<QLocale>();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, made, locales, voices, why] {
                if (self)
                    self->adopt(made, locales, voices, why);
                else if (made)
                    QMetaObject::invokeMethod(
                        made->object(), [made] { delete made; }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        --beingMade;
        if (made) {
            // Runs the engine's work until the engine is deleted (in this thread).
            QEventLoop loop;
            QObject::connect(made->object(), &QObject::destroyed, &loop, &QEventLoop::quit);
            loop.exec();
        }
        --threadsAlive;
    }).detach();
}

void Speaker::adopt(
    DesktopVoices* engine, const QList<QLocale>& locales, const VoiceMap& voices, const QString& why)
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
    locales_ = locales;
    voices_ = voices;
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

QString Speaker::readPart(const QString& text)
{
    if (text.size() <= kLongestReadCharacters)
        return text;
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '), kLongestReadCharacters);
    return text.left(space > kLongestReadCharacters / 2 ? space : kLongestReadCharacters);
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
    const QString part = readPart(text);
    stop();
    speaking_ = true;
    started_ = false;
    watchdog_.start(boundMs(part));
    // On the engine's thread: the service may take its time, or never answer.
    DesktopVoices* engine = engine_;
    const quint64 which = ++reading_;
    QMetaObject::invokeMethod(
        engine->object(),
        [engine, reading = engineReading_, which, locale = *locale, voiceName, rate, part] {
            reading->store(which);
            engine->say(part, locale, voiceName, rate);
        },
        Qt::QueuedConnection);
    return true;
}

void Speaker::stop()
{
    if (!speaking_)
        return;
    if (engine_) {
        DesktopVoices* engine = engine_;
        QMetaObject::invokeMethod(
            engine->object(),
            [engine, reading = engineReading_] {
                reading->store(0); // what the engine says of the stopped reading is about none
                engine->stop();
            },
            Qt::QueuedConnection);
    }
    ++reading_;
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

void Speaker::onStateChanged(int state, quint64 reading)
{
    if (reading != reading_)
        return;
    // A change left over from the reading stopped before this one says nothing about it.
    if (state == int(DesktopVoices::State::Speaking)) {
        if (speaking_ && !started_)
            emit started();
        started_ = true;
    } else if (state == int(DesktopVoices::State::Error) && speaking_) {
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
