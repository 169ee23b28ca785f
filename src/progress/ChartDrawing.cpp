/*
 * Asks for the chart module by name, so nothing here includes Qt Charts.
 */
#include "ChartDrawing.h"

#include "modules/ProgramModules.h"

ChartDrawing* ChartDrawing::get(QString* why)
{
    return ProgramModules::loadAs<ChartDrawing>(QStringLiteral("parlavox_progress_charts"), why);
}
