#include "ChartDrawing.h"

#include "modules/ProgramModules.h"

ChartDrawing* ChartDrawing::get(QString* why)
{
    const QString module = QStringLiteral("parlavox_progress_charts");
    QString problem;
    auto* drawing = qobject_cast<ChartDrawing*>(ProgramModules::load(module, &problem));
    if (why)
        *why = drawing || !problem.isEmpty() ? problem : QStringLiteral("%1 draws no charts").arg(module);
    return drawing;
}
