/*
 * Fetches the sound devices from their module, loaded by name.
 */
#include "SoundDevices.h"

#include "modules/ProgramModules.h"

SoundDevices* SoundDevices::get(QString* why)
{
    return ProgramModules::loadAs<SoundDevices>(QStringLiteral("parlavox_sound_devices"), why);
}
