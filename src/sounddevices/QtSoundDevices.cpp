/*
 * Implements the sound interfaces on Qt Multimedia. QtSoundDevices looks up devices and hands out
 * small wrappers, each owning the Qt object that does the work, so deleting a wrapper stops its
 * sound. Capture and playback share one sample format. Output and file player report back through
 * a callback, which their destructors disconnect before stopping.
 */
#include "QtSoundDevices.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Two bytes make one frame: at 16000 Hz a second takes 32000 bytes, so a 3200-byte buffer holds
// 100 ms.
QAudioFormat monoInt16(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

class QtSoundInput : public SoundInput {
public:
    explicit QtSoundInput(std::unique_ptr<QAudioSource> source, QIODevice* sound)
        : source_(std::move(source)), sound_(sound)
    {
    }
    ~QtSoundInput() override
    {
        // Read from no more: what the device still holds goes with it.
        QObject::disconnect(sound_, nullptr, nullptr, nullptr);
        source_->stop();
    }
    QIODevice* sound() const override { return sound_; }

private:
    // Owns the device behind `sound_`, so that pointer is valid only while this object lives.
    std::unique_ptr<QAudioSource> source_;
    QIODevice* sound_;
};

class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput(int sampleRate, std::function<void()> stateChanged)
        : sink_(std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), monoInt16(sampleRate)))
    {
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
            [changed = std::move(stateChanged)](QAudio::State) { changed(); });
    }
    ~QtSoundOutput() override
    {
        // Whoever listened is going: stopping says nothing more to it.
        QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
        sink_->stop();
    }
    bool start(QIODevice* sound) override
    {
        sink_->start(sound);
        // Read straight after starting, so a failure that comes later shows only through the state
        // callback and hasEnded().
        return sink_->error() == QAudio::NoError;
    }
    void stop() override { sink_->stop(); }
    bool hasEnded() const override
    {
        // Idle means the sink has run out of data. Stopped counts only with an error, so a plain
        // stop() is not taken for an ending.
        return sink_->state() == QAudio::IdleState
            || (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError);
    }

private:
    std::unique_ptr<QAudioSink> sink_;
};

class QtFilePlayer : public FilePlayer {
public:
    explicit QtFilePlayer(std::function<void(const QString&)> failed)
    {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
            [failed = std::move(failed)](QMediaPlayer::Error, const QString& why) { failed(why); });
    }
    ~QtFilePlayer() override
    {
        QObject::disconnect(&player_, nullptr, nullptr, nullptr);
        player_.stop();
    }
    void play(const QString& path) override
    {
        player_.stop();
        // fromLocalFile() keeps characters such as '#' in the path, where parsing it as a URL
        // would cut it there.
        player_.setSource(QUrl::fromLocalFile(path));
        player_.play();
    }
    void stop() override { player_.stop(); }

private:
    // Declared before the player so that it is destroyed after it: the player holds a pointer to
    // this output.
    QAudioOutput output_;
    QMediaPlayer player_;
};

} // namespace

QStringList QtSoundDevices::microphones() const
{
    QStringList descriptions;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        descriptions << device.description();
    return descriptions;
}

QString QtSoundDevices::defaultMicrophone() const
{
    return QMediaDevices::defaultAudioInput().description();
}

std::unique_ptr<SoundInput> QtSoundDevices::openMicrophone(
    const QString& description, int sampleRate, int bufferBytes, Refusal& refusal)
{
    QAudioDevice chosen;
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        // Descriptions need not be unique; the first match wins.
        if (device.description() == description) {
            chosen = device;
            break;
        }
    }
    const QAudioFormat format = monoInt16(sampleRate);
    // `chosen` is still null when no description matched, as when the microphone was unplugged
    // since it was listed.
    if (chosen.isNull() || !chosen.isFormatSupported(format)) {
        refusal = Refusal::CannotRecord;
        return nullptr;
    }
    auto source = std::make_unique<QAudioSource>(chosen, format);
    // Set before start(), since the size has no effect on a source already running.
    source->setBufferSize(bufferBytes);
    QIODevice* sound = source->start();
    if (!sound) {
        refusal = Refusal::CannotOpen;
        return nullptr;
    }
    // `refusal` is left as the caller had it on success, so the returned pointer is what tells.
    return std::make_unique<QtSoundInput>(std::move(source), sound);
}

std::unique_ptr<SoundOutput> QtSoundDevices::openOutput(int sampleRate, std::function<void()> stateChanged)
{
    return std::make_unique<QtSoundOutput>(sampleRate, std::move(stateChanged));
}

std::unique_ptr<FilePlayer> QtSoundDevices::makeFilePlayer(std::function<void(const QString&)> failed)
{
    return std::make_unique<QtFilePlayer>(std::move(failed));
}
