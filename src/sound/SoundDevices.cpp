#include "SoundDevices.h"

#include "modules/ProgramModules.h"

namespace {
const QString kModule = QStringLiteral("parlavox_sound_devices");
}

SoundDevices* SoundDevices::get(QString* why)
{
    QString problem;
    auto* devices = qobject_cast<SoundDevices*>(ProgramModules::load(kModule, &problem));
    if (why)
        *why = devices || !problem.isEmpty() ? problem
                                             : QStringLiteral("%1 is not a sound module").arg(kModule);
    return devices;
}

bool SoundDevices::isLoaded()
{
    return ProgramModules::isLoaded(kModule);
}
