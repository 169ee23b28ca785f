#include "ProgressWindow.h"

#include "ChartDrawing.h"
#include "PracticeCalendar.h"
#include "storage/PracticeLog.h"
#include "storage/PracticeLogCsv.h"
#include "storage/StorageError.h"
#include "storage/WeakAnswers.h"
#include "ui/ErrorGuard.h"
#include "ui/FormHelpers.h"
#include "ui/OffThread.h"
#include "ui/UserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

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

// A chart view captioned for a screen reader; a label saying why when there are no charts.
QWidget* makeChartView(ChartDrawing* drawing, const QString& noCharts, const char* name,
    const QString& accessibleName, QWidget* parent)
{
    QWidget* view = drawing ? drawing->makeView(parent) : makeLabel(name, noCharts, parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessibleName);
    return view;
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

} // namespace

ProgressWindow::ProgressWindow(
    ErrorGuard& guard, UserInteraction& interaction, const QString& programDirectory, QWidget* parent)
    : QDialog(parent), guard_(guard), interaction_(interaction), programDirectory_(programDirectory)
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
    // Qt Charts is loaded here, when Progress is first shown.
    QString noCharts;
    drawing_ = ChartDrawing::get(&noCharts);
    chMinutes_ = makeChartView(drawing_, noCharts, "chMinutes", tr("Minutes spoken per day"), charts_);
    chAnswers_ = makeChartView(drawing_, noCharts, "chAnswers", tr("Questions answered per day"), charts_);
    chRate_ = makeChartView(drawing_, noCharts, "chRate", tr("Speech rate per week"), charts_);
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

    connect(btExport_, &QPushButton::clicked, this, guard_.guarded([this] { btExportClick(); }));
    connect(btClose_, &QPushButton::clicked, this, &QDialog::accept);
}

QString ProgressWindow::logPath() const
{
    return programDirectory_ + QLatin1String(PracticeLog::kFileName);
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

void ProgressWindow::draw(QWidget* view, const ChartPicture& picture)
{
    if (drawing_)
        drawing_->draw(view, picture);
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
    for (QWidget* view : { chMinutes_, chAnswers_, chRate_ })
        draw(view, {});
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
        connect(practise, &QPushButton::clicked, this, guard_.guarded([this, weak] {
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
    ChartPicture picture;
    picture.title
        = inSeconds ? tr("Seconds spoken per day, last 30 days") : tr("Minutes spoken per day, last 30 days");
    picture.stacked = true;
    for (const QString& code : report.codes) {
        ChartPicture::Bars bars { nameOf(code), {} };
        for (double minutes : report.minutesSpoken.value(code))
            bars.values << minutes * scale;
        picture.bars << bars;
    }
    picture.categories = dayLabels(report);
    picture.highest = inSeconds ? std::max(10.0, highest * scale * 1.1) : highest * 1.1;
    picture.valueTitle = inSeconds ? tr("seconds") : tr("minutes");
    draw(chMinutes_, picture);
    // The figures themselves, for a screen reader: the days practised.
    chMinutes_->setAccessibleDescription(
        describedByDay(report, [&perDay](std::size_t i, const QString& date) {
            return perDay[i] > 0 ? tr("%1: %2 min").arg(date, QLocale().toString(perDay[i], 'f', 1))
                                 : QString();
        }));
}

void ProgressWindow::fillAnswers(const ProgressReport& report)
{
    ChartPicture picture;
    picture.title = tr("Questions answered per day, last 30 days");
    ChartPicture::Bars bars { tr("Questions answered"), {} };
    qint64 highest = 0;
    for (qint64 answers : report.answers) {
        bars.values << double(answers);
        highest = std::max(highest, answers);
    }
    picture.bars << bars;
    picture.legend = false;
    picture.categories = dayLabels(report);
    picture.highest = double(std::max<qint64>(1, highest + highest / 10 + 1));
    picture.wholeNumbers = true; // answers come whole
    draw(chAnswers_, picture);
    chAnswers_->setAccessibleDescription(
        describedByDay(report, [&report](std::size_t i, const QString& date) {
            return report.answers[i] > 0 ? tr("%1: %2").arg(date, QLocale().toString(report.answers[i]))
                                         : QString();
        }));
}

void ProgressWindow::fillRate(const ProgressReport& report)
{
    ChartPicture picture;
    picture.title = tr("Speech rate per week (syllables a second)");
    picture.timeFormat = dayMonthFormat(QLocale());
    // A week more on either side, so that the first and the last week's points sit inside the
    // plot, and the ticks still fall on the Mondays.
    picture.from = report.weeks.front().addDays(-7).startOfDay();
    picture.to = report.weeks.back().addDays(7).startOfDay();
    picture.timeTicks = int(report.weeks.size()) + 2;
    picture.valueTitle = tr("syllables a second");
    double highest = 0;
    const QLocale locale;
    const QString dayFormat = dayMonthFormat(locale);
    QStringList figures;
    for (const QString& code : report.codes) {
        ChartPicture::Points series { nameOf(code), {} };
        QStringList weekly;
        const std::vector<std::optional<double>>& values = report.syllablesPerSecond.value(code);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i])
                continue;
            series.points << QPointF(double(report.weeks[i].startOfDay().toMSecsSinceEpoch()), *values[i]);
            highest = std::max(highest, *values[i]);
            weekly << locale.toString(report.weeks[i], dayFormat) + QLatin1Char(' ')
                    + locale.toString(*values[i], 'f', 1);
        }
        picture.lines << series;
        if (!weekly.isEmpty())
            figures << nameOf(code) + QStringLiteral(": ") + weekly.join(QStringLiteral("; "));
    }
    picture.highest = std::max(1.0, highest * 1.2);
    draw(chRate_, picture);
    chRate_->setAccessibleDescription(figures.join(QLatin1Char('\n')));
}

void ProgressWindow::btExportClick()
{
    const QString proposed = lastExport_.isEmpty()
        ? QDir::home().filePath(
            QStringLiteral("parlavox-practice-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)))
        : lastExport_;
    const std::optional<QString> target
        = interaction_.saveFileName(this, proposed, tr("Export the practice log"));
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
                interaction_.message(this, written.why);
            } else {
                lbHint_->setText(tr("%n answers exported to %1.", nullptr,
                    int(qMin<qint64>(*written.result, std::numeric_limits<int>::max())))
                                     .arg(QDir::toNativeSeparators(target)));
            }
            emit exported(written.result.has_value());
        });
}
