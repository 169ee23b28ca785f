#include "ProgressWindow.h"

#include "PracticeCalendar.h"
#include "storage/PracticeLog.h"
#include "storage/PracticeLogCsv.h"
#include "storage/StorageError.h"
#include "storage/WeakAnswers.h"
#include "ui/AppContext.h"
#include "ui/ErrorGuard.h"
#include "ui/FormHelpers.h"
#include "ui/OffThread.h"
#include "ui/UserInteraction.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <functional>
#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QString minutesText(qint64 spokenMs)
{
    return QCoreApplication::translate("ProgressWindow", "%1 min spoken")
        .arg(QLocale().toString(spokenMs / 60000.0, 'f', 1));
}

QString answersText(qint64 answers)
{
    return QCoreApplication::translate("ProgressWindow", "%n questions answered", nullptr, int(answers));
}

QChartView* makeChartView(const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

// A new chart in place of the last: the view takes it, and the old one goes.
QChart* freshChart(QChartView* view, const QString& title)
{
    QChart* old = view->chart();
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->legend()->setAlignment(Qt::AlignBottom);
    view->setChart(chart);
    delete old;
    return chart;
}

// The locale's short date without its year ("18.12." in German, "18/12" in French, "12/18"
// in American English): the charts span weeks, never years.
QString dayMonthFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The year and the separator that joins it to the rest go; a German "dd.MM.yy" keeps the
    // dot after the month, as Germans write a day and month.
    static const QRegularExpression year(QStringLiteral("[^dMy]*y+[^dMy]*$|^y+[^dMy]*"));
    format.remove(year);
    if (locale.language() == QLocale::German)
        format += QLatin1Char('.');
    return format.isEmpty() ? QStringLiteral("d.M.") : format;
}

// A label under every 7th day, counted back from yesterday, so that they can be read whole; the
// other days' labels are blank. (Today's would stand half past the plot's edge, where the chart
// leaves it out.) A category axis needs labels that differ, so each blank one is
// a different number of zero-width spaces.
QStringList dayLabels(const ProgressReport& report)
{
    const QLocale locale;
    const QString format = dayMonthFormat(locale);
    QStringList labels;
    const qsizetype count = qsizetype(report.days.size());
    for (qsizetype i = 0; i < count; ++i) {
        const bool shown = (count - 1 - i) % 7 == 1;
        labels << (shown ? locale.toString(report.days[std::size_t(i)], format)
                         : QString(i + 1, QChar(0x200B)));
    }
    return labels;
}

// The figures of a chart by day, for a screen reader: `entry` says a day's (given its index
// and its date as the charts write it), or nothing for a day without any; "; " between.
QString describedByDay(
    const ProgressReport& report, const std::function<QString(std::size_t day, const QString& date)>& entry)
{
    const QLocale locale;
    const QString format = dayMonthFormat(locale);
    QStringList described;
    for (std::size_t i = 0; i < report.days.size(); ++i) {
        const QString said = entry(i, locale.toString(report.days[i], format));
        if (!said.isEmpty())
            described << said;
    }
    return described.join(QStringLiteral("; "));
}

// A value axis from 0 with round steps, one decimal when the steps are smaller than 1, and
// its numbers written as the interface language writes them.
void setRoundTicks(QValueAxis* axis, double highest)
{
    axis->setRange(0, highest);
    axis->applyNiceNumbers();
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    axis->setLabelFormat(step < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
}

} // namespace

ProgressWindow::ProgressWindow(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("Progress"));
    resize(820, 620);
    auto* root = new QVBoxLayout(this);

    auto* figures = new QGridLayout;
    const auto caption = [this](const char* name, const QString& text) {
        QLabel* label = makeLabel(name, text, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    figures->addWidget(caption("lblToday", tr("Today")), 0, 0);
    figures->addWidget(caption("lblThisWeek", tr("This week")), 0, 1);
    figures->addWidget(caption("lblDaysInARow", tr("Days in a row")), 0, 2);
    lbToday_ = makeLabel("lbToday", QString(), this);
    lbThisWeek_ = makeLabel("lbThisWeek", QString(), this);
    lbDaysInARow_ = makeLabel("lbDaysInARow", QString(), this);
    lbToday_->setAccessibleName(tr("Today"));
    lbThisWeek_->setAccessibleName(tr("This week"));
    lbDaysInARow_->setAccessibleName(tr("Days in a row"));
    figures->addWidget(lbToday_, 1, 0);
    figures->addWidget(lbThisWeek_, 1, 1);
    figures->addWidget(lbDaysInARow_, 1, 2);
    lblGoalDays_ = caption("lblGoalDays", tr("Daily goal met"));
    lbGoalDays_ = makeLabel("lbGoalDays", QString(), this);
    lbGoalDays_->setAccessibleName(tr("Daily goal met"));
    figures->addWidget(lblGoalDays_, 0, 3);
    figures->addWidget(lbGoalDays_, 1, 3);
    root->addLayout(figures);

    lbHint_ = makeLabel("lbHint", QString(), this);
    lbHint_->setWordWrap(true);
    lbHint_->setAlignment(Qt::AlignCenter);
    root->addWidget(lbHint_);

    charts_ = new QTabWidget(this);
    charts_->setObjectName(QStringLiteral("tabCharts"));
    charts_->setAccessibleName(tr("Charts"));
    chMinutes_ = makeChartView("chMinutes", tr("Minutes spoken per day"), charts_);
    chAnswers_ = makeChartView("chAnswers", tr("Questions answered per day"), charts_);
    chRate_ = makeChartView("chRate", tr("Speech rate per week"), charts_);
    charts_->addTab(chMinutes_, tr("Minutes spoken"));
    charts_->addTab(chAnswers_, tr("Questions answered"));
    charts_->addTab(chRate_, tr("Speech rate"));
    // The practice days of the last half year, with the longest run among them.
    auto* calendarTab = new QWidget(charts_);
    calendarTab->setObjectName(QStringLiteral("tabCalendar"));
    auto* calendarLayout = new QVBoxLayout(calendarTab);
    wdCalendar_ = new PracticeCalendar(calendarTab);
    calendarLayout->addWidget(wdCalendar_, 0, Qt::AlignHCenter);
    lbLongestRun_ = makeLabel("lbLongestRun", QString(), calendarTab);
    lbLongestRun_->setAlignment(Qt::AlignCenter);
    calendarLayout->addWidget(lbLongestRun_);
    calendarLayout->addStretch(1);
    charts_->addTab(calendarTab, tr("Calendar"));
    // What to practise next: the reviews due and the weakest questions, each a button away.
    tabPractise_ = new QWidget(charts_);
    tabPractise_->setObjectName(QStringLiteral("tabPractise"));
    auto* practiseLayout = new QVBoxLayout(tabPractise_);
    lbReviewsDue_ = makeLabel("lbReviewsDue", QString(), tabPractise_);
    lbReviewsDue_->setWordWrap(true);
    lbReviewsDue_->setTextFormat(Qt::PlainText);
    practiseLayout->addWidget(lbReviewsDue_);
    lbWeakest_ = caption("lbWeakest", tr("Weakest questions of the last 30 days"));
    practiseLayout->addWidget(lbWeakest_);
    weakestRows_ = new QGridLayout;
    weakestRows_->setColumnStretch(0, 1);
    practiseLayout->addLayout(weakestRows_);
    practiseLayout->addStretch(1);
    charts_->addTab(tabPractise_, tr("To practise"));
    root->addWidget(charts_, 1);

    auto* buttons = new QHBoxLayout;
    btExport_ = makeHintedButton(
        "btExport", tr("Export..."), tr("Save every logged answer as a CSV file, for a spreadsheet"), this);
    btClose_ = makeHintedButton("btClose", tr("Close"), QString(), this);
    buttons->addWidget(btExport_);
    buttons->addStretch(1);
    buttons->addWidget(btClose_);
    root->addLayout(buttons);

    connect(btExport_, &QPushButton::clicked, this, context_.guard.guarded([this] { btExportClick(); }));
    connect(btClose_, &QPushButton::clicked, this, &QDialog::accept);
}

QString ProgressWindow::logPath() const
{
    return context_.programDirectory + QLatin1String(PracticeLog::kFileName);
}

void ProgressWindow::startReading()
{
    reading_ = true;
    const qint64 number = ++readingNumber_;
    lbHint_->setText(tr("Reading the practice log\u2026"));
    lbHint_->show();
    charts_->hide();
    OffThread::attempt(
        this,
        [path = logPath(), today = QDate::currentDate(), goal = goalMinutes_] {
            return ProgressReport::read(path, today, goal);
        },
        [this, number](OffThread::Outcome<ProgressReport> read) {
            if (number != readingNumber_)
                return; // read again since: the newer reading shows
            reading_ = false;
            if (read.result)
                showReport(*read.result);
            else
                showProblem(read.why);
            emit shown();
        });
}

void ProgressWindow::showProblem(const QString& text)
{
    lbHint_->setText(tr("The practice log cannot be read: %1").arg(text));
    charts_->hide();
}

QString ProgressWindow::nameOf(const QString& code) const
{
    const QString name = names_.value(code);
    return name.isEmpty() ? code : name;
}

void ProgressWindow::showReport(const ProgressReport& report)
{
    lbToday_->setText(
        answersText(report.todayAnswers) + QStringLiteral(" \u00b7 ") + minutesText(report.todaySpokenMs));
    lbThisWeek_->setText(
        answersText(report.weekAnswers) + QStringLiteral(" \u00b7 ") + minutesText(report.weekSpokenMs));
    lbDaysInARow_->setText(QString::number(report.daysInARow));
    lblGoalDays_->setVisible(goalMinutes_ > 0);
    lbGoalDays_->setVisible(goalMinutes_ > 0);
    lbGoalDays_->setText(tr("%n days in a row", nullptr, report.goalDaysInARow));
    if (report.isEmpty()) {
        lbHint_->setText(tr("No answers are logged yet. Start a practice session: every question you "
                            "answer is counted here, and with \"Record my answers\" ticked, how long "
                            "and how fast you spoke."));
        lbHint_->show();
        charts_->hide();
        return;
    }
    lbHint_->hide();
    fillMinutes(report);
    fillAnswers(report);
    fillRate(report);
    fillToPractise(report);
    wdCalendar_->setDays(report.calendarDays, report.calendarMinutes, report.calendarPractised);
    lbLongestRun_->setText(
        tr("Longest run in these 26 weeks: %n days in a row; now: %1", nullptr, report.longestRun)
            .arg(tr("%n days in a row", nullptr, report.daysInARow)));
    charts_->show();
}

void ProgressWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // A window minimised keeps what it shows; one closed gives its memory back.
    if (!event->spontaneous())
        releaseReport();
}

void ProgressWindow::releaseReport()
{
    ++readingNumber_; // a reading still under way shows nothing in a closed window
    reading_ = false;
    charts_->hide();
    for (QChartView* view : { chMinutes_, chAnswers_, chRate_ })
        freshChart(view, QString());
    wdCalendar_->setDays({}, {}, {});
    // The rows may be closing the window from their own button: they go once it has returned.
    while (QLayoutItem* item = weakestRows_->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
#ifdef __GLIBC__
    // The charts' many small blocks were freed, but glibc keeps the pages they sat in for the
    // next allocation; a window opened now and then gives them back to the system.
    malloc_trim(0);
#endif
}

// Why a question is among the weakest, in a few words.
QString ProgressWindow::whyWeak(const ProgressReport::WeakQuestion& weak)
{
    if (weak.noSpeech)
        return tr("no speech");
    if (weak.match && *weak.match < WeakAnswers::kLowMatch)
        return tr("match %1").arg(QLocale().toString(*weak.match));
    return tr("long pause %1 s").arg(QLocale().toString(weak.longestPauseMs / 1000.0, 'f', 1));
}

void ProgressWindow::fillToPractise(const ProgressReport& report)
{
    QStringList due;
    for (const auto& [code, count] : report.reviewsDue)
        due << tr("%1: %n questions to review today", nullptr, count).arg(nameOf(code));
    lbReviewsDue_->setText(
        due.isEmpty() ? tr("No question is due for review today.") : due.join(QLatin1Char('\n')));
    while (QLayoutItem* item = weakestRows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    lbWeakest_->setVisible(!report.weakest.empty());
    int row = 0;
    for (const ProgressReport::WeakQuestion& weak : report.weakest) {
        const QString text
            = tr("\u201c%1\u201d \u2014 %2 \u2014 %3").arg(weak.question, nameOf(weak.code), whyWeak(weak));
        QLabel* line = makeLabel(qPrintable(QStringLiteral("lbWeak%1").arg(row)), text, tabPractise_);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        auto* practise = makeHintedButton(qPrintable(QStringLiteral("btPractise%1").arg(row)),
            tr("Practise now"), tr("Show this question in the main window"), tabPractise_);
        practise->setAccessibleDescription(text);
        connect(practise, &QPushButton::clicked, this, context_.guard.guarded([this, weak] {
            accept();
            emit practiseQuestion(weak.code, weak.questionId);
        }));
        weakestRows_->addWidget(line, row, 0);
        weakestRows_->addWidget(practise, row, 1);
        ++row;
    }
}

void ProgressWindow::fillMinutes(const ProgressReport& report)
{
    std::vector<double> perDay(report.days.size(), 0.0);
    for (const QString& code : report.codes) {
        const std::vector<double>& minutes = report.minutesSpoken.value(code);
        for (std::size_t i = 0; i < minutes.size(); ++i)
            perDay[i] += minutes[i];
    }
    double highest = 0;
    for (double day : perDay)
        highest = std::max(highest, day);
    // Days of less than a minute are drawn in seconds: "0.4" minutes says less than "24" seconds.
    const bool inSeconds = highest < 1.0;
    const double scale = inSeconds ? 60.0 : 1.0;
    QChart* chart = freshChart(chMinutes_,
        inSeconds ? tr("Seconds spoken per day, last 30 days") : tr("Minutes spoken per day, last 30 days"));
    auto* series = new QStackedBarSeries;
    for (const QString& code : report.codes) {
        auto* set = new QBarSet(nameOf(code));
        for (double minutes : report.minutesSpoken.value(code))
            *set << minutes * scale;
        series->append(set);
    }
    chart->addSeries(series);
    auto* days = new QBarCategoryAxis;
    days->append(dayLabels(report));
    // Every 7th day is labelled, the others blank: a label may take its blank neighbours' room.
    days->setTruncateLabels(false);
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    auto* minutes = new QValueAxis;
    setRoundTicks(minutes, inSeconds ? std::max(10.0, highest * scale * 1.1) : highest * 1.1);
    minutes->setTitleText(inSeconds ? tr("seconds") : tr("minutes"));
    chart->addAxis(minutes, Qt::AlignLeft);
    series->attachAxis(minutes);
    // The figures themselves, for a screen reader: the days practised.
    chMinutes_->setAccessibleDescription(
        describedByDay(report, [&perDay](std::size_t i, const QString& date) {
            return perDay[i] > 0 ? tr("%1: %2 min").arg(date, QLocale().toString(perDay[i], 'f', 1))
                                 : QString();
        }));
}

void ProgressWindow::fillAnswers(const ProgressReport& report)
{
    QChart* chart = freshChart(chAnswers_, tr("Questions answered per day, last 30 days"));
    auto* series = new QBarSeries;
    auto* set = new QBarSet(tr("Questions answered"));
    qint64 highest = 0;
    for (qint64 answers : report.answers) {
        *set << double(answers);
        highest = std::max(highest, answers);
    }
    series->append(set);
    chart->addSeries(series);
    chart->legend()->hide();
    auto* days = new QBarCategoryAxis;
    days->append(dayLabels(report));
    // Every 7th day is labelled, the others blank: a label may take its blank neighbours' room.
    days->setTruncateLabels(false);
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    auto* count = new QValueAxis;
    setRoundTicks(count, double(std::max<qint64>(1, highest + highest / 10 + 1)));
    count->setLabelFormat(QStringLiteral("%.0f")); // answers come whole
    chart->addAxis(count, Qt::AlignLeft);
    series->attachAxis(count);
    chAnswers_->setAccessibleDescription(
        describedByDay(report, [&report](std::size_t i, const QString& date) {
            return report.answers[i] > 0 ? tr("%1: %2").arg(date, QLocale().toString(report.answers[i]))
                                         : QString();
        }));
}

void ProgressWindow::fillRate(const ProgressReport& report)
{
    QChart* chart = freshChart(chRate_, tr("Speech rate per week (syllables a second)"));
    auto* weeks = new QDateTimeAxis;
    weeks->setFormat(dayMonthFormat(QLocale()));
    // A week more on either side, so that the first and the last week's points sit inside the
    // plot, and the ticks still fall on the Mondays.
    weeks->setRange(
        report.weeks.front().addDays(-7).startOfDay(), report.weeks.back().addDays(7).startOfDay());
    weeks->setTickCount(int(report.weeks.size()) + 2);
    chart->addAxis(weeks, Qt::AlignBottom);
    auto* rate = new QValueAxis;
    rate->setTitleText(tr("syllables a second"));
    chart->addAxis(rate, Qt::AlignLeft);
    double highest = 0;
    // Each language's points have a shape of their own, so that two languages a few hundredths
    // apart stay two marks; the legend shows the shapes.
    static constexpr QScatterSeries::MarkerShape kShapes[]
        = { QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
              QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeRotatedRectangle,
              QScatterSeries::MarkerShapeStar, QScatterSeries::MarkerShapePentagon };
    const QLocale locale;
    const QString dayFormat = dayMonthFormat(locale);
    QStringList figures;
    for (qsizetype k = 0; k < report.codes.size(); ++k) {
        const QString& code = report.codes.at(k);
        auto* line = new QLineSeries;
        auto* points = new QScatterSeries;
        points->setName(nameOf(code));
        points->setMarkerShape(kShapes[std::size_t(k) % std::size(kShapes)]);
        points->setMarkerSize(11);
        QStringList weekly;
        const std::vector<std::optional<double>>& values = report.syllablesPerSecond.value(code);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i])
                continue;
            const double at = double(report.weeks[i].startOfDay().toMSecsSinceEpoch());
            line->append(at, *values[i]);
            points->append(at, *values[i]);
            highest = std::max(highest, *values[i]);
            weekly << locale.toString(report.weeks[i], dayFormat) + QLatin1Char(' ')
                    + locale.toString(*values[i], 'f', 1);
        }
        for (QAbstractSeries* series :
            { static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(points) }) {
            chart->addSeries(series);
            series->attachAxis(weeks);
            series->attachAxis(rate);
        }
        points->setColor(line->color());
        points->setBorderColor(line->color());
        for (QLegendMarker* marker : chart->legend()->markers(line))
            marker->setVisible(false);
        if (!weekly.isEmpty())
            figures << nameOf(code) + QStringLiteral(": ") + weekly.join(QStringLiteral("; "));
    }
    setRoundTicks(rate, std::max(1.0, highest * 1.2));
    chRate_->setAccessibleDescription(figures.join(QLatin1Char('\n')));
}

void ProgressWindow::btExportClick()
{
    const QString proposed = lastExport_.isEmpty()
        ? QDir::home().filePath(
            QStringLiteral("parlavox-practice-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)))
        : lastExport_;
    const std::optional<QString> target
        = context_.interaction.saveFileName(this, proposed, tr("Export the practice log"));
    if (!target)
        return;
    // Written on a thread of the pool: a log of a million answers takes seconds, and the window
    // answers meanwhile. Export... waits for the file to be whole before it can be asked again.
    lastExport_ = *target;
    btExport_->setEnabled(false);
    lbHint_->setText(tr("Exporting the practice log to %1\u2026").arg(QDir::toNativeSeparators(*target)));
    lbHint_->show();
    OffThread::attempt(
        this, [path = logPath(), target = *target] { return PracticeLogCsv::write(path, target); },
        [this, target = *target](OffThread::Outcome<qint64> written) {
            btExport_->setEnabled(true);
            if (!written.result) {
                lbHint_->setText(written.why);
                context_.interaction.message(this, written.why);
            } else {
                lbHint_->setText(tr("%n answers exported to %1.", nullptr,
                    int(qMin<qint64>(*written.result, std::numeric_limits<int>::max())))
                                     .arg(QDir::toNativeSeparators(target)));
            }
            emit exported(written.result.has_value());
        });
}
