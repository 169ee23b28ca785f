#pragma once

#include "speech/DesktopSpeech.h"

#include <QObject>

// The desktop's speech service through Qt TextToSpeech: the whole of the module the program loads
// when that service is first wanted.
class QtDesktopSpeech : public QObject, public DesktopSpeech {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PARLAVOX_DESKTOP_SPEECH_IID)
    Q_INTERFACES(DesktopSpeech)

public:
    QStringList engines() const override;
    std::unique_ptr<DesktopVoices> make(
        const QString& name, std::function<void(DesktopVoices::State)> stateChanged) override;
};
