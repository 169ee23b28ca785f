#pragma once

#include "progress/ChartDrawing.h"

#include <QObject>

// The Progress window's charts through Qt Charts: the whole of the module the program loads when
// Progress is first shown.
class QtChartDrawing : public QObject, public ChartDrawing {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PARLAVOX_CHART_DRAWING_IID)
    Q_INTERFACES(ChartDrawing)

public:
    QWidget* makeView(QWidget* parent) override;
    void draw(QWidget* view, const ChartPicture& picture) override;
};
