#include "DesktopSpeech.h"

#include "modules/ProgramModules.h"

DesktopSpeech* DesktopSpeech::get(QString* why)
{
    const QString module = QStringLiteral("parlavox_desktop_speech");
    QString problem;
    auto* speech = qobject_cast<DesktopSpeech*>(ProgramModules::load(module, &problem));
    if (why)
        *why = speech || !problem.isEmpty() ? problem : QStringLiteral("%1 has no speech").arg(module);
    return speech;
}
