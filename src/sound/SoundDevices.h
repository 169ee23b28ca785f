#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <memory>

class QIODevice;

// A microphone delivering sound: 16-bit mono samples to be read from `sound()` as they come.
// Closed when it is deleted.
class SoundInput {
public:
    virtual ~SoundInput() = default;
    virtual QIODevice* sound() const = 0;
};

// The sound output playing 16-bit mono samples pulled from a device.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // False when the output cannot be used.
    virtual bool start(QIODevice* sound) = 0;
    virtual void stop() = 0;
    // Every sample has been played, or the output went away while playing.
    virtual bool hasEnded() const = 0;
};

// Plays a sound file through the sound output.
class FilePlayer {
public:
    virtual ~FilePlayer() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

// The sound devices. They come from Qt Multimedia, which the program opens only when sound is
// first wanted, in a module of its own: Qt Multimedia brings Qt Network and the sound server's
// client libraries with it, and a learner who neither records nor listens never waits for them
// to load. The module implements this interface and nothing else; the recording's own logic
// (files, the kept second, levels) stays in the program.
class SoundDevices {
public:
    virtual ~SoundDevices() = default;

    // The descriptions of the microphones there are now, and of the system's default (empty
    // when there is none).
    virtual QStringList microphones() const = 0;
    virtual QString defaultMicrophone() const = 0;
    // Why a microphone gives no sound (the program says it in the learner's words).
    enum class Refusal { None, CannotRecord, CannotOpen };
    // The microphone `description` names, started at `sampleRate` with a buffer of `bufferBytes`;
    // null, and `refusal` set, when it cannot record.
    virtual std::unique_ptr<SoundInput> openMicrophone(
        const QString& description, int sampleRate, int bufferBytes, Refusal& refusal)
        = 0;
    // The default output at `sampleRate`; `stateChanged` is called as it starts, plays out or fails.
    virtual std::unique_ptr<SoundOutput> openOutput(int sampleRate, std::function<void()> stateChanged) = 0;
    // A player that calls `failed` with the reason when a file cannot be played.
    virtual std::unique_ptr<FilePlayer> makeFilePlayer(std::function<void(const QString&)> failed) = 0;

    // The devices, from the module loaded at the first call (once); null, and `why` said, when
    // the module cannot be loaded.
    static SoundDevices* get(QString* why = nullptr);
};

#define PARLAVOX_SOUND_DEVICES_IID "org.parlavox.SoundDevices/1"
Q_DECLARE_INTERFACE(SoundDevices, PARLAVOX_SOUND_DEVICES_IID)
