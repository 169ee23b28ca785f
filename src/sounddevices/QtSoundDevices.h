#pragma once

#include "sound/SoundDevices.h"

#include <QObject>

// The sound devices through Qt Multimedia: the whole of the module the program loads at its first
// use of sound.
class QtSoundDevices : public QObject, public SoundDevices {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PARLAVOX_SOUND_DEVICES_IID)
    Q_INTERFACES(SoundDevices)

public:
    QStringList microphones() const override;
    QString defaultMicrophone() const override;
    std::unique_ptr<SoundInput> openMicrophone(
        const QString& description, int sampleRate, int bufferBytes, Refusal& refusal) override;
    std::unique_ptr<SoundOutput> openOutput(int sampleRate, std::function<void()> stateChanged) override;
    std::unique_ptr<FilePlayer> makeFilePlayer(std::function<void(const QString&)> failed) override;
};
