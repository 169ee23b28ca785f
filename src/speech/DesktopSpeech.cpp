/*
 * Fetches the desktop's speech service from its module, loaded by name.
 */
#include "DesktopSpeech.h"

#include "modules/ProgramModules.h"

DesktopSpeech* DesktopSpeech::get(QString* why)
{
    return ProgramModules::loadAs<DesktopSpeech>(QStringLiteral("parlavox_desktop_speech"), why);
}
