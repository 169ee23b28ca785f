#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

// One chart of the Progress window, said in figures: what to draw, not how.
struct ChartPicture {
    struct Bars {
        QString name;
        QList<double> values; // one a category
    };
    struct Points {
        QString name;
        QList<QPointF> points; // x: ms since the epoch
    };

    QString title; // nothing at all (a blank chart) when empty
    // Bars over named categories (the days); stacked when `stacked`.
    QStringList categories;
    QList<Bars> bars;
    bool stacked = false;
    // Or points joined by lines over time, each series with a marker shape of its own.
    QList<Points> lines;
    QDateTime from, to;
    int timeTicks = 0;
    QString timeFormat;
    // The value axis, from 0 to a round number above `highest`, titled `valueTitle`.
    double highest = 1;
    QString valueTitle;
    bool wholeNumbers = false; // counts: no decimals whatever the steps
    bool legend = true;
};

// Draws the Progress window's charts. They come from Qt Charts, which the program opens only
// when Progress is first shown, in a module of its own: Qt Charts brings Qt OpenGL with it,
// and starting the program waits for neither.
class ChartDrawing {
public:
    virtual ~ChartDrawing() = default;
    // A chart view, empty; its caption and description are the window's to give.
    virtual QWidget* makeView(QWidget* parent) = 0;
    // Replaces what `view` (one of makeView()'s) shows; the last chart goes.
    virtual void draw(QWidget* view, const ChartPicture& picture) = 0;

    // The drawing, from the module loaded at the first call (once); null, and `why` said, when
    // the module cannot be loaded.
    static ChartDrawing* get(QString* why = nullptr);
};

#define PARLAVOX_CHART_DRAWING_IID "org.parlavox.ChartDrawing/1"
Q_DECLARE_INTERFACE(ChartDrawing, PARLAVOX_CHART_DRAWING_IID)
