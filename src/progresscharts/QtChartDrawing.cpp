#include "QtChartDrawing.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

// A value axis from 0 with round steps, one decimal when the steps are smaller than 1, and
// its numbers written as the interface language writes them.
QValueAxis* roundAxis(const ChartPicture& picture)
{
    auto* axis = new QValueAxis;
    axis->setRange(0, picture.highest);
    axis->applyNiceNumbers();
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    axis->setLabelFormat(step < 1 && !picture.wholeNumbers ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    axis->setTitleText(picture.valueTitle);
    return axis;
}

void addBars(QChart* chart, const ChartPicture& picture)
{
    QAbstractBarSeries* series = picture.stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                                 : static_cast<QAbstractBarSeries*>(new QBarSeries);
    for (const ChartPicture::Bars& bars : picture.bars) {
        auto* set = new QBarSet(bars.name);
        for (double value : bars.values)
            *set << value;
        series->append(set);
    }
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(picture.categories);
    // Only some categories are labelled, the others blank: a label may take its neighbours' room.
    categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    QValueAxis* values = roundAxis(picture);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
}

void addLines(QChart* chart, const ChartPicture& picture)
{
    auto* time = new QDateTimeAxis;
    time->setFormat(picture.timeFormat);
    time->setRange(picture.from, picture.to);
    time->setTickCount(std::max(2, picture.timeTicks));
    chart->addAxis(time, Qt::AlignBottom);
    QValueAxis* values = roundAxis(picture);
    chart->addAxis(values, Qt::AlignLeft);
    // Each series' points have a shape of their own, so that two series a few hundredths apart
    // stay two marks; the legend shows the shapes.
    static constexpr QScatterSeries::MarkerShape kShapes[]
        = { QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
              QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeRotatedRectangle,
              QScatterSeries::MarkerShapeStar, QScatterSeries::MarkerShapePentagon };
    for (qsizetype k = 0; k < picture.lines.size(); ++k) {
        const ChartPicture::Points& series = picture.lines.at(k);
        auto* line = new QLineSeries;
        auto* points = new QScatterSeries;
        points->setName(series.name);
        points->setMarkerShape(kShapes[std::size_t(k) % std::size(kShapes)]);
        points->setMarkerSize(11);
        line->append(series.points);
        points->append(series.points);
        for (QAbstractSeries* added :
            { static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(points) }) {
            chart->addSeries(added);
            added->attachAxis(time);
            added->attachAxis(values);
        }
        points->setColor(line->color());
        points->setBorderColor(line->color());
        for (QLegendMarker* marker : chart->legend()->markers(line))
            marker->setVisible(false);
    }
}

} // namespace

QWidget* QtChartDrawing::makeView(QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

void QtChartDrawing::draw(QWidget* view, const ChartPicture& picture)
{
    auto* chartView = qobject_cast<QChartView*>(view);
    if (!chartView)
        return;
    // A new chart in place of the last: the view takes it, and the old one goes.
    QChart* old = chartView->chart();
    auto* chart = new QChart;
    chart->setTitle(picture.title);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (!picture.bars.isEmpty())
        addBars(chart, picture);
    else if (!picture.lines.isEmpty() || picture.from.isValid())
        addLines(chart, picture);
    if (!picture.legend)
        chart->legend()->hide();
    chartView->setChart(chart);
    delete old;
}
