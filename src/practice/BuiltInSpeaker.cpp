/*
 * Lists the engine's voices on a worker thread, then has each question spoken into samples there
 * and plays them from memory. A reading runs from say() through the worker to play(), and closes
 * in ended(), whether the sound ran out, something failed, stop() was called or the time bound
 * struck. playing_ covers that whole span, while the speaking state of the base class is set once
 * the sound has started. reading_ tells a result that comes too late from the current one. load()
 * must have succeeded before say() accepts a text.
 */
#include "BuiltInSpeaker.h"

#include "analysis/ModelSpeech.h"
#include "sound/SoundDevices.h"
#include "ui/OffThread.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// espeak-ng stops a reading at this length: far beyond any question's first part.
constexpr double kLongestSoundSeconds = 600;

// Makes two little-endian bytes of each sample. 0.5 becomes 16384 (16383.5 rounded away from zero)
// and -1.0 becomes -32767; 1.2 is clamped to 1.0 first, as it would not fit in 16 bits.
QByteArray pcm16(const std::vector<float>& samples)
{
    QByteArray bytes(qsizetype(samples.size() * 2), Qt::Uninitialized);
    char* out = bytes.data();
    for (const float sample : samples) {
        const auto value = qint16(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        qToLittleEndian<qint16>(value, out);
        out += 2;
    }
    return bytes;
}

} // namespace

BuiltInSpeaker::BuiltInSpeaker(QObject* parent) : Speaker(parent)
{
    // Started in say() and stopped in ended(), so the bound covers making the sound as well as
    // playing it.
    bound_.setSingleShot(true);
    connect(&bound_, &QTimer::timeout, this, [this] {
        stop();
        if (!toldStuck_) {
            toldStuck_ = true;
            emit problem(tr("Reading aloud did not finish and was stopped. Is the sound working?"));
        }
    });
}

BuiltInSpeaker::~BuiltInSpeaker()
{
    // sound_ is declared after sink_ and so destroyed before it; the output must stop reading from
    // the buffer first.
    if (sink_)
        sink_->stop();
}

void BuiltInSpeaker::load(const QString&)
{
    // After a failed listing both flags are false, so a later call tries again.
    if (ready_ || loading_)
        return;
    loading_ = true;
    OffThread::attempt(
        this,
        [] {
            std::vector<Voice> voices;
            for (const ModelSpeech::Voice& voice : ModelSpeech::voices())
                voices.push_back({ voice.name, voice.languages });
            return voices;
        },
        [this](OffThread::Outcome<std::vector<Voice>> listed) {
            loading_ = false;
            if (!listed.result) {
                emit unavailable(tr("Reading aloud is not available: %1.").arg(listed.why));
                return;
            }
            // The voices are in place before ready() goes out, so a slot may ask for them at once.
            voices_ = std::move(*listed.result);
            ready_ = true;
            emit ready();
        });
}

bool BuiltInSpeaker::hasVoiceFor(const QString& code) const
{
    return !voiceNames(code).isEmpty();
}

QStringList BuiltInSpeaker::voiceNames(const QString& code) const
{
    QStringList names;
    for (const Voice& voice : voices_) {
        if (std::any_of(voice.languages.begin(), voice.languages.end(),
                [&](const QString& language) { return ModelSpeech::speaks(language, code); }))
            names << voice.name;
    }
    return names;
}

bool BuiltInSpeaker::say(const QString& text, const QString& code, const QString& voiceName, double rate)
{
    // A refused text leaves the reading under way untouched, because stop() comes after this
    // check.
    if (!ready_ || text.isEmpty() || !hasVoiceFor(code))
        return false;
    stop();
    // A voice chosen once that espeak-ng does not have (one of the speech service's, say): the
    // language's own voice reads, and the learner is told once.
    QString chosen = voiceName;
    if (!chosen.isEmpty() && !voiceNames(code).contains(chosen)) {
        if (!toldVoices_.contains(chosen)) {
            toldVoices_ << chosen;
            emit problem(
                tr("The voice \"%1\" is not installed; the language's own voice reads instead.").arg(chosen));
        }
        chosen.clear();
    }
    const QString part = readPart(text);
    // stop() has raised the number too. The first reading is 2 and the next 4, so a sound made for
    // 2 that arrives late does not match and is dropped.
    const quint64 reading = ++reading_;
    playing_ = true;
    bound_.start(boundMs(part));
    OffThread::attempt(
        this,
        [part, code, chosen, rate] {
            const QString voice = ModelSpeech::voiceFor(code, chosen);
            return ModelSpeech::speak(part, voice, ModelSpeech::wordsPerMinute(rate), kLongestSoundSeconds);
        },
        [this, reading](OffThread::Outcome<ModelSpeech::Sound> spoken) {
            if (reading != reading_ || !playing_)
                return; // stopped meanwhile
            if (!spoken.result || spoken.result->samples.empty()) {
                emit problem(tr("The question could not be read aloud: %1").arg(spoken.why));
                ended();
                return;
            }
            play(spoken.result->samples, spoken.result->sampleRate);
        });
    return true;
}

void BuiltInSpeaker::play(const std::vector<float>& samples, int sampleRate)
{
    // The output is kept from one reading to the next and opened anew when the sample rate
    // differs.
    if (!sink_ || sinkRate_ != sampleRate) {
        sink_.reset();
        QString why;
        SoundDevices* devices = SoundDevices::get(&why);
        if (!devices) {
            emit problem(tr("The question could not be read aloud: %1").arg(why));
            ended();
            return;
        }
        sink_ = devices->openOutput(sampleRate, [this] { playbackStateChanged(); });
        sinkRate_ = sampleRate;
    }
    sink_->stop();
    // QBuffer ignores setData() while it is open, so the old sound has to be closed first.
    sound_.close();
    sound_.setData(pcm16(samples));
    sound_.open(QIODevice::ReadOnly);
    if (!sink_->start(&sound_)) {
        emit problem(tr("The sound output cannot be used, so nothing was read aloud."));
        ended();
        return;
    }
    markSpeaking(true);
}

void BuiltInSpeaker::playbackStateChanged()
{
    if (!playing_ || !sink_)
        return;
    if (sink_->hasEnded())
        ended();
}

void BuiltInSpeaker::stop()
{
    // Raised even when nothing plays, so results still on their way are outdated in any case.
    ++reading_;
    if (!playing_)
        return;
    ended();
}

void BuiltInSpeaker::ended()
{
    bound_.stop();
    const bool wasPlaying = playing_;
    // Cleared before the sink is stopped: a state change reported by that stop then finds playing_
    // false and does not end the reading twice.
    playing_ = false;
    if (sink_)
        sink_->stop();
    sound_.close();
    if (!wasPlaying)
        return;
    // Every reading asked for ends with "finished", whether or not its sound had begun.
    if (isSpeaking())
        markSpeaking(false);
    else
        emit finished();
}
