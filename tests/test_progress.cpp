// The learner's progress from the practice log: the figures and charts of the Progress window,
// read off the window's thread, and the log exported as CSV.
#include "app/ProgramWindows.h"
#include "practice/HistoryModel.h"
#include "progress/PracticeCalendar.h"
#include "progress/ProgressWindow.h"
#include "storage/PracticeLog.h"
#include "storage/PracticeLogCsv.h"
#include "storage/ProgressReport.h"
#include "storage/StorageError.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"
#include "ui/AppServices.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <ctime>

namespace {

// An answer at noon, local time, `daysAgo` days before today.
PracticeLog::Answer answerAt(const QString& code, int daysAgo,
    std::optional<PracticeLog::Measures> measures = {},
    const QString& question = QStringLiteral("Wie geht's?"))
{
    // Noon stays on the intended day even when the clocks change by an hour. The log is given UTC,
    // while the report counts days by the local date.
    const QDateTime noon(QDate::currentDate().addDays(-daysAgo), QTime(12, 0));
    // Stands for question 1 with an answer time of two minutes and no recording. Left-out measures
    // stay unset, which is not the same as measures of zero.
    return { noon.toUTC(), code, 1, question, 120000, {}, measures };
}

// An answer `daysAgo` days before today to the question `id`, measured as given.
PracticeLog::Answer measuredAnswer(const QString& code, qint64 id, int daysAgo, qint64 spokenMs,
    qint64 syllables, qint64 longestPauseMs, const QString& question)
{
    // The number of pauses is fixed at 1 whatever the longest pause is; the tests using this
    // helper look only at the pause's length.
    PracticeLog::Answer answer
        = answerAt(code, daysAgo, PracticeLog::Measures { spokenMs, syllables, 1, longestPauseMs }, question);
    answer.questionId = id;
    answer.answerMs = spokenMs; // the log holds no more speech than the answer's time
    return answer;
}

// Every figure of a report that comes from the answers' times and measures, as text.
QString figuresOf(const ProgressReport& report)
{
    QStringList lines;
    lines << QString("answers %1 today %2/%3 week %4/%5 run %6 goal %7 longest %8")
                 .arg(report.hasAnswers)
                 .arg(report.todayAnswers)
                 .arg(report.todaySpokenMs)
                 .arg(report.weekAnswers)
                 .arg(report.weekSpokenMs)
                 .arg(report.daysInARow)
                 .arg(report.goalDaysInARow)
                 .arg(report.longestRun);
    QStringList days;
    for (const qint64 answers : report.answers)
        days << QString::number(answers);
    lines << "days " + days.join(' ');
    for (const QString& code : report.codes) {
        QStringList minutes;
        for (const double value : report.minutesSpoken.value(code))
            minutes << QString::number(value, 'f', 4);
        QStringList rates;
        for (const std::optional<double>& rate : report.syllablesPerSecond.value(code))
            rates << (rate ? QString::number(*rate, 'f', 4) : QString("-"));
        lines << code + " minutes " + minutes.join(' ') + " rates " + rates.join(' ');
    }
    QStringList calendar;
    for (std::size_t day = 0; day < report.calendarDays.size(); ++day)
        calendar << (report.calendarPractised[day] ? QString::number(report.calendarMinutes[day], 'f', 4)
                                                   : "-");
    lines << "calendar " + calendar.join(' ');
    return lines.join('\n');
}

// Gives an empty array for a file that cannot be opened, so comparing with non-empty content fails
// as it should. Where absence itself matters, a test has to ask for the file's existence.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void reportCountsDaysWeeksAndTheRun();
    void runGoesOnFromYesterdayUntilTodayIsOver();
    void summaryGivesTheReportTheAnswersGive();
    void missingLogIsAnEmptyReportAndMakesNoFile();
    void csvCells_data();
    void csvCells();
    void csvOfALargeLogHasEveryRowOnce();
    void csvOfTheLog();
    void csvThatCannotBeWrittenLeavesTheOldFile();
    void windowShowsFiguresAndCharts();
    void emptyLogGetsAHintInsteadOfCharts();
    void chartsWriteNumbersAndDaysAsTheLanguageDoes_data();
    void chartsWriteNumbersAndDaysAsTheLanguageDoes();
    void fourQuestionsShownAreFourRowsAndFourExportedLines();
    void goalRunRemindersAndWeakestQuestions();
    void calendarShowsHalfAYearOfPracticeDays();
    void daysUnderAMinuteAreDrawnInSeconds();
    void weakQuestionIsPractisedFromTheProgressWindow();
};

void TestProgress::reportCountsDaysWeeksAndTheRun()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    log.add(answerAt("de", 0, PracticeLog::Measures { 60000, 180, 2, 900 }));
    log.add(answerAt("de", 0, PracticeLog::Measures { 60000, 240, 0, 0 }));
    log.add(answerAt("fr", 0)); // not recorded: counted, not measured
    log.add(answerAt("de", 1, PracticeLog::Measures { 30000, 60, 1, 400 }));
    log.add(answerAt("de", 3));
    log.add(answerAt("es", 40, PracticeLog::Measures { 10000, 45, 0, 0 }));
    log.add(answerAt("it", 200));

    const QDate today = QDate::currentDate();
    const ProgressReport report = ProgressReport::read(log.path(), today);
    QVERIFY(report.hasAnswers);
    QCOMPARE(int(report.days.size()), ProgressReport::kDays);
    QCOMPARE(report.days.back(), today);
    QCOMPARE(report.answers.back(), 3);
    QCOMPARE(report.answers[ProgressReport::kDays - 2], 1);
    QCOMPARE(report.answers[ProgressReport::kDays - 3], 0);
    QCOMPARE(report.answers[ProgressReport::kDays - 4], 1);
    QCOMPARE(report.minutesSpoken.value("de").back(), 2.0);
    QCOMPARE(report.minutesSpoken.value("de")[ProgressReport::kDays - 2], 0.5);
    QCOMPARE(report.minutesSpoken.value("fr").back(), 0.0);
    QCOMPARE(report.todayAnswers, 3);
    QCOMPARE(report.todaySpokenMs, 120000);
    QCOMPARE(report.daysInARow, 2);
    // Only the answers of the last twelve weeks; the language of 200 days ago is not drawn.
    QCOMPARE(report.codes, QStringList({ "de", "es", "fr" }));
    QCOMPARE(report.weeks.back().dayOfWeek(), 1);
    QVERIFY(report.weeks.back() <= today && report.weeks.back() > today.addDays(-7));
    // The week's rate is its syllables over its speaking time, not an average of answers.
    const std::optional<double> thisWeek = report.syllablesPerSecond.value("de").back();
    QVERIFY(thisWeek);
    const bool yesterdayThisWeek = today.addDays(-1) >= report.weeks.back();
    QCOMPARE(*thisWeek, yesterdayThisWeek ? 480.0 / 150.0 : 420.0 / 120.0);
    QVERIFY(!report.syllablesPerSecond.value("fr").back());
    // This week's answers: today's three, and those of one and three days ago that fall in it.
    int weekAnswers = 3;
    for (int daysAgo : { 1, 3 })
        weekAnswers += today.addDays(-daysAgo) >= report.weeks.back() ? 1 : 0;
    QCOMPARE(report.weekAnswers, weekAnswers);
    const int esWeek = int(report.weeks.size()) - 1
        - int((report.weeks.back().toJulianDay() - today.addDays(-40).toJulianDay() + 6) / 7);
    QCOMPARE(report.syllablesPerSecond.value("es")[std::size_t(esWeek)].value_or(0), 4.5);
}

void TestProgress::runGoesOnFromYesterdayUntilTodayIsOver()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    for (int daysAgo : { 1, 2, 3, 5 })
        log.add(answerAt("de", daysAgo));
    // Day 4 is missing, so days 1 to 3 make the run. Today has no answer yet, but that does not
    // end it.
    QCOMPARE(ProgressReport::read(log.path(), QDate::currentDate()).daysInARow, 3);
    // Two days without practice end the run.
    QCOMPARE(ProgressReport::read(log.path(), QDate::currentDate().addDays(1)).daysInARow, 0);
    log.add(answerAt("de", 0));
    // Today's answer joins the same run: 3 + 1 = 4.
    QCOMPARE(ProgressReport::read(log.path(), QDate::currentDate()).daysInARow, 4);

    // A run longer than the calendar's half year is counted whole, the goal's run too: the
    // calendar's days and, before them, the log's day by day.
    ProgramDir longer;
    PracticeLog longLog(longer.path());
    for (int daysAgo = 0; daysAgo < 200; ++daysAgo) {
        PracticeLog::Answer answer = answerAt("de", daysAgo, PracticeLog::Measures { 120000, 300, 0, 0 });
        longLog.add(answer);
    }
    // Each day holds 120000 ms, exactly the goal of 2 minutes, so reaching the goal is enough to
    // count.
    const ProgressReport report = ProgressReport::read(longLog.path(), QDate::currentDate(), 2);
    QCOMPARE(report.daysInARow, 200);
    QCOMPARE(report.goalDaysInARow, 200);
    // With a goal of 3 minutes no day qualifies, and the goal's run is 0 although the run of
    // practice days is 200.
    QCOMPARE(ProgressReport::read(longLog.path(), QDate::currentDate(), 3).goalDaysInARow, 0);
}

void TestProgress::summaryGivesTheReportTheAnswersGive()
{
    // The report reads the log's summary of quarters of an hour. A log of an older version not
    // opened since has none: its answers themselves give the same figures. In a zone three
    // quarters of an hour off whole hours, a day cut in UTC or at whole hours would put answers
    // in the wrong day.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Asia/Kathmandu");
    tzset();
    const auto restore = qScopeGuard([&zone] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    QCOMPARE(QDateTime(QDate(2026, 12, 14), QTime(0, 0)).offsetFromUtc(), 5 * 3600 + 45 * 60);
    ProgramDir dir;
    PracticeLog log(dir.path());
    const QDate today = QDate::currentDate();
    const auto at = [](const QDate& date, const QTime& time, qint64 spokenMs, qint64 syllables) {
        PracticeLog::Answer answer { QDateTime(date, time).toUTC(), "de", 1, "Frage?", 600000, {},
            PracticeLog::Measures { spokenMs, syllables, 0, 0 } };
        return answer;
    };
    // Both sides of the local midnights, where a day in UTC or a day cut at the wrong quarter
    // would put them in the other day.
    log.add(at(today, QTime(0, 0, 0), 60000, 200));
    log.add(at(today.addDays(-1), QTime(23, 59, 59), 30000, 90));
    log.add(at(today.addDays(-1), QTime(0, 14, 59), 15000, 40));
    log.add(at(today.addDays(-2), QTime(23, 45, 0), 45000, 120));
    for (const int daysAgo : { 3, 9, 40, 100, 170, 300 })
        log.add(at(today.addDays(-daysAgo), QTime(12, 0), 20000 + daysAgo * 100, 70));
    PracticeLog::Answer unmeasured = answerAt("fr", 0);
    log.add(unmeasured);

    const ProgressReport fromSummary = ProgressReport::read(log.path(), today, 1);
    QCOMPARE(fromSummary.todayAnswers, 2);
    QCOMPARE(fromSummary.todaySpokenMs, 60000);
    QCOMPARE(fromSummary.answers[ProgressReport::kDays - 2], 2);
    QCOMPARE(fromSummary.minutesSpoken.value("de")[ProgressReport::kDays - 2], 0.75);
    QCOMPARE(fromSummary.minutesSpoken.value("de")[ProgressReport::kDays - 3], 0.75);
    QCOMPARE(fromSummary.daysInARow, 4);
    QCOMPARE(fromSummary.goalDaysInARow, 1); // today's minute; yesterday's 45 s end the run
    const QString figures = figuresOf(fromSummary);

    dir.exec(PracticeLog::kFileName, "DROP TABLE answer_totals;");
    QCOMPARE(figuresOf(ProgressReport::read(log.path(), today, 1)), figures);
}

// Reading must not create a database as a side effect. The report of a missing log still has its
// full number of days, so charts and figures need no special case for list length.
void TestProgress::missingLogIsAnEmptyReportAndMakesNoFile()
{
    ProgramDir dir;
    const QString path = dir.file(PracticeLog::kFileName);
    const ProgressReport report = ProgressReport::read(path, QDate::currentDate());
    QVERIFY(report.isEmpty());
    QCOMPARE(report.daysInARow, 0);
    QCOMPARE(int(report.answers.size()), ProgressReport::kDays);
    QVERIFY(!QFileInfo::exists(path));
}

// Pairs a value with its cell as written. Quotes go round a cell holding a comma, a quote, a line
// feed or a carriage return, and inner quotes are doubled.
void TestProgress::csvCells_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "plain"
                           << "plain";
    QTest::newRow("comma") << "a, b"
                           << "\"a, b\"";
    QTest::newRow("quotes") << "say \"hi\""
                            << "\"say \"\"hi\"\"\"";
    QTest::newRow("line feed") << "two\nlines"
                               << "\"two\nlines\"";
    QTest::newRow("lone CR inside") << "two\rlines"
                                    << "\"two\rlines\"";
    // Built from pieces because a NUL inside a plain string literal would end the text there.
    QTest::newRow("NUL left out") << QString("a") + QChar(0) + "b"
                                  << "ab";
    // What a spreadsheet would run as a formula stays text.
    QTest::newRow("=") << "=HYPERLINK(\"x\")"
                       << "\"'=HYPERLINK(\"\"x\"\")\"";
    // The apostrophe alone does not call for quotes; the cell stays bare because it holds no
    // comma, quote or line break.
    QTest::newRow("+") << "+1"
                       << "'+1";
    QTest::newRow("-") << "-2+3"
                       << "'-2+3";
    QTest::newRow("@") << "@SUM(A1)"
                       << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1"
                         << "'\t=1";
    // Both rules apply: the apostrophe goes before the carriage return, and the whole cell is then
    // quoted because of it.
    QTest::newRow("CR") << "\r=1"
                        << "\"'\r=1\"";
    // The NUL has to be dropped before the first character is judged; in the other order the "="
    // would come out at the front without its apostrophe.
    QTest::newRow("NUL then =") << QChar(0) + QString("=1") << "'=1";
    // Only the first character decides, so ordinary text with a sign further on is left unchanged.
    QTest::newRow("= later is plain") << "a=b"
                                      << "a=b";
}

void TestProgress::csvCells()
{
    QFETCH(QString, value);
    QFETCH(QString, cell);
    QCOMPARE(PracticeLogCsv::field(value), cell);
}

void TestProgress::csvOfALargeLogHasEveryRowOnce()
{
    // Past the size at which the text is written in pieces (1 MiB).
    ProgramDir dir;
    PracticeLog log(dir.path());
    // 700 questions of 2000 characters are 1.4 million bytes, well past 1 MiB, so at least one
    // piece is written before the end.
    const QString question(2000, QLatin1Char('q'));
    constexpr int kAnswers = 700;
    for (int i = 0; i < kAnswers; ++i)
        log.add(answerAt("de", 0, {}, question));
    const QString target = dir.file("export.csv");
    // The cast gives both sides of QCOMPARE the same type as the returned row count.
    QCOMPARE(PracticeLogCsv::write(log.path(), target), qint64(kAnswers));
    const QList<QByteArray> lines = fileBytes(target).split('\n');
    QCOMPARE(lines.size(), kAnswers + 2); // the header, the answers, and nothing after the last
    // The ids must run from 1 to 700 without a break. A piece lost or written twice would put a
    // different number at the start of a line.
    for (int i = 1; i <= kAnswers; ++i)
        QVERIFY2(lines[i].startsWith(QByteArray::number(i) + ','), lines[i].left(20).constData());
}

void TestProgress::csvOfTheLog()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    PracticeLog::Answer first
        = answerAt("de", 0, PracticeLog::Measures { 2900, 16, 1, 1020 }, "Ja, \"gut\"?");
    // A fixed moment in place of the helper's noon makes the file's bytes the same on every run.
    // The milliseconds must appear as .123Z, and as .000Z in the second answer, which has none.
    first.shownAt = QDateTime(QDate(2026, 12, 14), QTime(15, 4, 5, 123), Qt::UTC);
    first.recording = "de-1-20261214-160405.wav";
    log.add(first);
    PracticeLog::Answer second = answerAt("fr", 0, {}, "Ça va ?");
    second.shownAt = QDateTime(QDate(2026, 12, 14), QTime(15, 4, 15), Qt::UTC);
    log.add(second);
    const QString target = dir.file("export.csv");
    QCOMPARE(PracticeLogCsv::write(log.path(), target), 2);
    // Compared byte by byte: CRLF line ends, UTF-8 text and empty cells for what was not measured.
    // The literal is split after \x87 because the "a" that follows would otherwise be read as one
    // more hex digit.
    QCOMPARE(fileBytes(target),
        QByteArray(
            "id,shown_at,code,question_id,question,answer_ms,spoken_ms,syllables,pauses,longest_pause_ms,"
            "recording,similarity\r\n"
            "1,2026-12-14T15:04:05.123Z,de,1,\"Ja, \"\"gut\"\"?\",120000,2900,16,1,1020,"
            "de-1-20261214-160405.wav,\r\n"
            "2,2026-12-14T15:04:15.000Z,fr,1,\xc3\x87")
            + QByteArray("a va ?,120000,,,,,,\r\n"));
}

void TestProgress::csvThatCannotBeWrittenLeavesTheOldFile()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    // A row takes nearly 60 bytes, so 50 rows come to almost 3000 and run into the limit of 1 KiB
    // set below.
    for (int i = 0; i < 50; ++i)
        log.add(answerAt("de", 0));
    // The target has a directory to itself, so that the listing at the end shows whatever the
    // failed export leaves behind.
    QTemporaryDir out;
    const QString target = out.filePath("export.csv");
    {
        // The block closes the file before the export starts, which also gets its content onto the
        // disk.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the learner's own file");
    }
    {
        // As on a full disk: no file may grow past 1 KiB.
        FileSizeLimit limit(1024);
        QVERIFY_THROWS_EXCEPTION(StorageError, PracticeLogCsv::write(log.path(), target));
    }
    QCOMPARE(fileBytes(target), QByteArray("the learner's own file"));
    // Hidden files are listed too, since a half-written temporary file could be one.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "export.csv" }));
    // A log that is not a database is said, not exported as empty.
    ProgramDir other;
    // 4096 bytes of "x" have no SQLite header, so the log exists but cannot be read as a database.
    other.writeBytes(PracticeLog::kFileName, QByteArray(4096, 'x'));
    QVERIFY_THROWS_EXCEPTION(StorageError, PracticeLogCsv::write(other.file(PracticeLog::kFileName), target));
    QCOMPARE(fileBytes(target), QByteArray("the learner's own file"));
}

void TestProgress::windowShowsFiguresAndCharts()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    {
        PracticeLog log(dir.path());
        log.add(answerAt("de", 0, PracticeLog::Measures { 90000, 300, 3, 800 }));
        log.add(answerAt("de", 1, PracticeLog::Measures { 30000, 90, 0, 0 }));
        log.add(answerAt("fr", 0));
    }
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    ProgressWindow window(services.guard(), services.interaction(), services.programDirectory());
    window.setLanguageNames({ { "de", "Deutsch" } });
    QSignalSpy shown(&window, &ProgressWindow::shown);
    window.startReading();
    window.show();
    QVERIFY(shown.wait(5000));
    QCOMPARE(
        window.findChild<QLabel*>("lbToday")->text(), QString("2 questions answered \u00b7 1.5 min spoken"));
    QCOMPARE(window.findChild<QLabel*>("lbDaysInARow")->text(), QString("2"));
    QVERIFY(window.findChild<QLabel*>("lbHint")->isHidden());
    QVERIFY(window.charts()->isVisible());

    auto* minutes = window.findChild<QChartView*>("chMinutes")->chart();
    QCOMPARE(minutes->series().size(), 1);
    auto* stacked = qobject_cast<QStackedBarSeries*>(minutes->series().first());
    QVERIFY(stacked);
    QCOMPARE(stacked->count(), 2); // one set per language, named as the catalogue names it
    QCOMPARE(stacked->barSets().at(0)->label(), QString("Deutsch"));
    QCOMPARE(stacked->barSets().at(1)->label(), QString("fr"));
    QCOMPARE(stacked->barSets().at(0)->count(), ProgressReport::kDays);
    QCOMPARE(stacked->barSets().at(0)->at(ProgressReport::kDays - 1), 1.5);
    auto* rate = window.findChild<QChartView*>("chRate")->chart();
    // A line and a mark of its own shape for each language, the marks in the legend.
    QList<QScatterSeries*> marks;
    for (QAbstractSeries* series : rate->series())
        if (auto* scatter = qobject_cast<QScatterSeries*>(series))
            marks << scatter;
    QCOMPARE(marks.size(), 2);
    QVERIFY(marks.at(0)->markerShape() != marks.at(1)->markerShape());
    QCOMPARE(marks.at(0)->name(), QString("Deutsch"));
    auto* german = marks.first();
    QVERIFY(german->count() >= 1);
    QVERIFY(german->points().last().y() > 3.0 && german->points().last().y() <= 10.0 / 3.0);
    // Every mark inside the plot: the weeks axis reaches a week past the first and the last.
    auto* weeks = qobject_cast<QDateTimeAxis*>(rate->axes(Qt::Horizontal).first());
    QVERIFY(weeks);
    QVERIFY(weeks->min().toMSecsSinceEpoch() < german->points().first().x());
    QVERIFY(weeks->max().toMSecsSinceEpoch() > german->points().last().x());
    // The figures reach a screen reader as words.
    const QString described = window.findChild<QChartView*>("chMinutes")->accessibleDescription();
    QVERIFY2(described.endsWith(": 1.5 min"), qPrintable(described));
    QVERIFY(window.findChild<QChartView*>("chRate")->accessibleDescription().startsWith("Deutsch: "));
    // Reading again replaces the charts, it does not add to them.
    window.startReading();
    QVERIFY(shown.wait(5000));
    QCOMPARE(window.findChild<QChartView*>("chMinutes")->chart()->series().size(), 1);
    QCOMPARE(window.findChild<QChartView*>("chRate")->chart()->series().size(), 4);
    // Closed, the window keeps no chart of the report; opened again, it reads them afresh. A
    // reading under way when it closes shows nothing.
    window.startReading();
    window.findChild<QPushButton*>("btClose")->click();
    QVERIFY(window.isHidden());
    for (const char* name : { "chMinutes", "chAnswers", "chRate" })
        QVERIFY2(window.findChild<QChartView*>(name)->chart()->series().isEmpty(), name);
    QVERIFY(!shown.wait(300));
    window.startReading();
    window.show();
    QVERIFY(shown.wait(5000));
    QCOMPARE(window.findChild<QChartView*>("chMinutes")->chart()->series().size(), 1);
}

// The rows differ in decimal sign and in the day's order, separators and padding: the US form has
// no leading zeros, the German one ends in a full stop.
void TestProgress::chartsWriteNumbersAndDaysAsTheLanguageDoes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("dayFormat"); // today's label, as QDate::toString writes it
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "1,5 min spoken"
                        << "dd.MM.";
    QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France) << "1,5 min spoken"
                        << "dd/MM";
    QTest::newRow("en-US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1.5 min spoken"
                           << "M/d";
    QTest::newRow("pt-PT") << QLocale(QLocale::Portuguese, QLocale::Portugal) << "1,5 min spoken"
                           << "dd/MM";
}

void TestProgress::chartsWriteNumbersAndDaysAsTheLanguageDoes()
{
    QFETCH(QLocale, locale);
    const QLocale before;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    {
        PracticeLog log(dir.path());
        log.add(answerAt("de", 0, PracticeLog::Measures { 90000, 300, 3, 800 }));
    }
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    ProgressWindow window(services.guard(), services.interaction(), services.programDirectory());
    QSignalSpy shown(&window, &ProgressWindow::shown);
    window.startReading();
    window.show();
    QVERIFY(shown.wait(5000));
    QTEST(window.findChild<QLabel*>("lbToday")->text().section(QString(" \u00b7 "), 1), "spoken");

    QChart* minutes = window.findChild<QChartView*>("chMinutes")->chart();
    QVERIFY(minutes->localizeNumbers());
    QCOMPARE(minutes->locale(), locale);
    // Every 7th day is named, counted back from today; the others are blank, not elided.
    auto* days = qobject_cast<QBarCategoryAxis*>(minutes->axes(Qt::Horizontal).first());
    QVERIFY(days);
    const QStringList labels = days->categories();
    QCOMPARE(labels.size(), ProgressReport::kDays);
    QFETCH(QString, dayFormat);
    const QDate today = QDate::currentDate();
    QCOMPARE(labels.at(labels.size() - 2), today.addDays(-1).toString(dayFormat));
    QCOMPARE(labels.at(labels.size() - 9), today.addDays(-8).toString(dayFormat));
    QStringList named;
    for (QString label : labels)
        if (!label.remove(QChar(0x200B)).isEmpty())
            named << label;
    QCOMPARE(named.size(), (ProgressReport::kDays + 6) / 7);
    // As drawn: every named day but the first (at the plot's very edge) stands whole on the
    // screen, none cut to an ellipsis.
    QStringList drawn;
    for (QGraphicsItem* item : window.findChild<QChartView*>("chMinutes")->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible())
            drawn << text->toPlainText();
    }
    for (qsizetype i = 1; i < named.size(); ++i)
        QVERIFY2(
            drawn.contains(named.at(i)), qPrintable(named.at(i) + " is not drawn: " + drawn.join(" | ")));
    QVERIFY2(drawn.filter(QChar(0x2026)).isEmpty() && drawn.filter(QChar(0x22ee)).isEmpty(),
        qPrintable(drawn.join(" | ")));
    // 1.5 minutes on a 0-2 axis: steps of a half, each written with its decimal.
    auto* scale = qobject_cast<QValueAxis*>(minutes->axes(Qt::Vertical).first());
    QVERIFY(scale);
    QCOMPARE(scale->min(), 0.0);
    QVERIFY2(scale->max() >= 1.65 && scale->max() <= 2.0, qPrintable(QString::number(scale->max())));
    QCOMPARE(scale->labelFormat(), QString("%.1f"));
}

void TestProgress::emptyLogGetsAHintInsteadOfCharts()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    ProgressWindow window(services.guard(), services.interaction(), services.programDirectory());
    QSignalSpy shown(&window, &ProgressWindow::shown);
    window.startReading();
    window.show();
    QVERIFY(shown.wait(5000));
    QVERIFY(window.findChild<QLabel*>("lbHint")->text().startsWith("No answers are logged yet."));
    QVERIFY(window.findChild<QLabel*>("lbHint")->isVisible());
    QVERIFY(!window.charts()->isVisible());
    QCOMPARE(window.findChild<QLabel*>("lbDaysInARow")->text(), QString("0"));
    QVERIFY(!dir.exists(PracticeLog::kFileName));

    // A log that is not a database is said in the window, and left as it is.
    QFile damaged(dir.file(PracticeLog::kFileName));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    window.startReading();
    QVERIFY(shown.wait(5000));
    QVERIFY(window.findChild<QLabel*>("lbHint")->text().startsWith("The practice log cannot be read: "));
    QCOMPARE(fileBytes(dir.file(PracticeLog::kFileName)), QByteArray(4096, 'x'));
}

// Four questions shown in a session without recording: four rows with their answer times and
// no measures. P opens the Progress window, whose Export writes a header and those four lines.
void TestProgress::fourQuestionsShownAreFourRowsAndFourExportedLines()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "active", "1" }, { "selected", "1" } },
        { "Eins?", "Zwei?", "Drei?", "Vier?", "Fünf?" });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction, 1);
    MainWindow& main = *windows.frmMain;
    main.show();
    // Clicks and keys are sent only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* start = main.findChild<QPushButton*>("btStart");
    QTest::mouseClick(start, Qt::LeftButton);
    // Start shows the first question and each N one more, four in all. The short waits give each
    // answer a time above 0, which the query below checks.
    for (int i = 0; i < 3; ++i) {
        QTest::qWait(30);
        QTest::keyClick(&main, Qt::Key_N);
    }
    QTest::qWait(30);
    // Pause ends the fourth answer; the first three were ended by the next question.
    QTest::mouseClick(main.findChild<QPushButton*>("btPause"), Qt::LeftButton);
    QCOMPARE(dir.select(PracticeLog::kFileName,
                 "SELECT code, answer_ms > 0, spoken_ms IS NULL AND syllables IS NULL AND pauses IS NULL AND "
                 "longest_pause_ms IS NULL AND recording IS NULL FROM answers;"),
        QStringList(4, "de|1|1"));

    const QString target = dir.file("exported.csv");
    // Queued before the window opens, as Export asks for its file name while the modal script is
    // running.
    interaction.fileAnswers.push_back(target);
    bool exported = false;
    // Runs while the dialog is open. Leaving early with 0 keeps `exported` false, so a step that
    // did not go as expected is reported by the check after the key press.
    interaction.modalScripts.push_back([&](QDialog& dialog) {
        auto* progress = qobject_cast<ProgressWindow*>(&dialog);
        if (!progress)
            return 0;
        QSignalSpy shown(progress, &ProgressWindow::shown);
        // The reading may have ended before this script starts. A spy made now would then wait for
        // a signal already gone, so it waits only while a reading is under way.
        if (progress->isReading() && !shown.wait(5000))
            return 0;
        // Connected before the click so that the signal from a quick export is caught.
        QSignalSpy written(progress, &ProgressWindow::exported);
        QTest::mouseClick(progress->findChild<QPushButton*>("btExport"), Qt::LeftButton);
        // Written off the window's thread: Export waits for it, the window answers meanwhile.
        if (progress->findChild<QPushButton*>("btExport")->isEnabled())
            return 0;
        // Three things must hold: the signal arrives, its first argument reports success, and the
        // button is enabled again for another export.
        exported = written.wait(10000) && written.first().first().toBool()
            && progress->findChild<QPushButton*>("btExport")->isEnabled();
        return 1;
    });
    QTest::keyClick(&main, Qt::Key_P);
    QVERIFY(exported);
    QCOMPARE(interaction.modalsShown.size(), 1);
    QCOMPARE(interaction.saveCaptions, QStringList({ "Export the practice log" }));
    const QList<QByteArray> lines = fileBytes(target).split('\n');
    QCOMPARE(lines.size(), 6); // the header, four answers and the end of the last line
    QVERIFY(lines.first().startsWith("id,shown_at,code,question_id,question,answer_ms,"));
    // After answer_ms come six columns, spoken_ms to similarity, all empty: six commas in a row.
    // The carriage return is still there because the text was split at line feeds only.
    for (int i = 1; i <= 4; ++i)
        QVERIFY2(lines.at(i).contains(",de,") && lines.at(i).endsWith(",,,,,,\r"), lines.at(i));
    QCOMPARE(interaction.errors, QStringList());
}

void TestProgress::goalRunRemindersAndWeakestQuestions()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    // Ten minutes spoken yesterday and the day before, five three days ago; today not yet.
    for (int daysAgo : { 1, 2 })
        log.add(measuredAnswer("de", 1, daysAgo, 600000, 2000, 500, "Eins?"));
    // Five minutes are half the goal of 10 but meet the goal of 5, which is what separates the two
    // goal runs checked below.
    log.add(measuredAnswer("de", 1, 3, 300000, 1000, 500, "Eins?"));
    log.add(measuredAnswer("de", 1, 4, 600000, 2000, 500, "Eins?"));
    // Weak by their latest answer: nothing heard, a long pause, a low match; question 5 was
    // weak once but its latest answer is good, and a weak answer of 40 days ago is too old.
    log.add(measuredAnswer("de", 2, 5, 3000, 0, 0, "Zwei?"));
    log.add(measuredAnswer("fr", 3, 1, 4000, 20, 3400, "Trois?"));
    // add() returns the new answer's id, and the match is set on that row afterwards.
    const qint64 matched = log.add(measuredAnswer("de", 4, 0, 4000, 20, 300, "Vier?"));
    log.setSimilarity(matched, 35);
    log.add(measuredAnswer("de", 5, 6, 3000, 0, 0, "Fünf?"));
    log.add(measuredAnswer("de", 5, 2, 3000, 15, 0, "Fünf?"));
    log.add(measuredAnswer("de", 6, 40, 3000, 0, 0, "Sechs?"));
    // Four reviews mark the limits: just past, later today, two days overdue and three days ahead.
    // All but the last count for today.
    log.putReview({ "de", 2, 1, QDateTime::currentDateTimeUtc().addSecs(-60) });
    // 23 hours after the day began: normally still to come when the test runs, yet due today.
    log.putReview({ "de", 4, 2, QDate::currentDate().startOfDay().addSecs(23 * 3600).toUTC() });
    log.putReview({ "fr", 3, 3, QDateTime::currentDateTimeUtc().addDays(-2) });
    log.putReview({ "fr", 7, 3, QDateTime::currentDateTimeUtc().addDays(3) }); // not today

    const ProgressReport report = ProgressReport::read(log.path(), QDate::currentDate(), 10);
    // Yesterday and the day before reach 10 minutes, and three days ago has only 5. Today is short
    // of the goal but not over, so it does not break the run.
    QCOMPARE(report.goalDaysInARow, 2);
    // There are answers on each of the days 0 to 6, some of only a few seconds; for this run a day
    // counts whatever its length.
    QCOMPARE(report.daysInARow, 7);
    // A goal of 0 means there is none, so no day can count towards it.
    QCOMPARE(ProgressReport::read(log.path(), QDate::currentDate(), 0).goalDaysInARow, 0);
    // With a goal of 5 the third and fourth days back count as well, giving 4; five days back has
    // only 3 seconds.
    QCOMPARE(ProgressReport::read(log.path(), QDate::currentDate(), 5).goalDaysInARow, 4);
    const std::vector<std::pair<QString, int>> due { { "de", 2 }, { "fr", 1 } };
    QCOMPARE(report.reviewsDue, due);
    QStringList weakest;
    // Written as one line each so that a failure shows the whole list. -1 stands for a question
    // without a match figure.
    for (const ProgressReport::WeakQuestion& weak : report.weakest)
        weakest << QString("%1 %2 %3 %4 %5")
                       .arg(weak.code, weak.question)
                       .arg(weak.noSpeech)
                       .arg(weak.longestPauseMs)
                       .arg(weak.match.value_or(-1));
    // The order is no speech, then the low match, then the long pause. Question 1 is not weak with
    // its 500 ms pause, and 5 and 6 are left out for the reasons given above.
    QCOMPARE(weakest, QStringList({ "de Zwei? 1 0 -1", "de Vier? 0 300 35", "fr Trois? 0 3400 -1" }));
}

// The weakest question listed in the Progress window is a button away: Practise now closes the
// window and shows the question in the main window, as a recall.
void TestProgress::weakQuestionIsPractisedFromTheProgressWindow()
{
    ProgramDir dir;
    // The goal is one minute, which the 60000 ms of yesterday and of the day before reach exactly
    // and today's 3 seconds do not.
    dir.writeConfig({ { "interval", "10" }, { "dailygoal", "1" } });
    dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "active", "1" }, { "selected", "1" } },
        { "Eins?", "Zwei?", "Drei?" });
    {
        PracticeLog log(dir.path());
        // Zero syllables today make question 2 the only weak one; the other two were answered
        // without a long pause.
        log.add(measuredAnswer("de", 2, 0, 3000, 0, 0, "Zwei?"));
        log.add(measuredAnswer("de", 1, 1, 60000, 200, 0, "Eins?"));
        log.add(measuredAnswer("de", 3, 2, 60000, 200, 0, "Drei?"));
        log.putReview({ "de", 2, 1, QDateTime::currentDateTimeUtc().addSecs(-60) });
        log.putReview({ "de", 3, 2, QDateTime::currentDateTimeUtc().addSecs(-60) });
    }
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction, 1);
    MainWindow& main = *windows.frmMain;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Filled inside the script and compared after it, since the dialog's labels can be read only
    // while it is open.
    QString reviewsDue, goalDays, weakLine, calendar, longestRun;
    interaction.modalScripts.push_back([&](QDialog& dialog) {
        auto* progress = qobject_cast<ProgressWindow*>(&dialog);
        if (!progress)
            return 0;
        QSignalSpy shown(progress, &ProgressWindow::shown);
        if (progress->isReading() && !shown.wait(5000))
            return 0;
        reviewsDue = progress->findChild<QLabel*>("lbReviewsDue")->text();
        goalDays = progress->findChild<QLabel*>("lbGoalDays")->text();
        weakLine = progress->findChild<QLabel*>("lbWeak0")->text();
        calendar = progress->findChild<PracticeCalendar*>("wdCalendar")->accessibleDescription();
        longestRun = progress->findChild<QLabel*>("lbLongestRun")->text();
        // Exactly one question should be listed. A second line would change the text and so fail
        // the comparison further down.
        if (progress->findChild<QLabel*>("lbWeak1"))
            weakLine += " (and another)";
        // Comes after the labels are read, as the button closes the window. The script then
        // returns 1 only if the window is no longer visible.
        progress->findChild<QPushButton*>("btPractise0")->click();
        return progress->isVisible() ? 0 : 1;
    });
    QTest::keyClick(&main, Qt::Key_P);
    QCOMPARE(interaction.modalsShown.size(), 1);
    QCOMPARE(reviewsDue, QString("Deutsch: 2 questions to review today"));
    QCOMPARE(goalDays, QString("2 days in a row")); // today's minute is not spoken yet
    // Only the beginning is compared, because the rest depends on the date.
    QVERIFY2(calendar.startsWith("3 days practised from "), qPrintable(calendar));
    QCOMPARE(longestRun, QString("Longest run in these 26 weeks: 3 days in a row; now: 3 days in a row"));
    QCOMPARE(weakLine, QString("\u201cZwei?\u201d \u2014 Deutsch \u2014 no speech"));
    QCOMPARE(main.findChild<QLabel*>("lblQuestion")->text(), QString("Zwei?"));
    // The caption is padded with spaces after the name, so it is trimmed before comparing.
    QCOMPARE(main.findChild<QLabel*>("lblLanguage")->text().trimmed(), QString("Deutsch"));
}

void TestProgress::calendarShowsHalfAYearOfPracticeDays()
{
    ProgramDir dir;
    PracticeLog log(dir.path());
    // A run of five days ending 20 days ago, three days ending yesterday, and an answer of
    // 200 days ago, before the calendar.
    for (int daysAgo : { 20, 21, 22, 23, 24, 1, 2, 3, 200 })
        log.add(measuredAnswer("de", 1, daysAgo, 60000 * (daysAgo % 4 + 1), 100, 0, "Eins?"));
    const QDate today = QDate::currentDate();
    const ProgressReport report = ProgressReport::read(log.path(), today);
    QCOMPARE(report.calendarDays.front().dayOfWeek(), 1);
    QCOMPARE(report.calendarDays.back(), today);
    // The current week is only partly there. On a Wednesday the calendar has 7 * 25 + 3 = 178
    // days, starting on a Monday and ending today.
    QCOMPARE(int(report.calendarDays.size()), 7 * (ProgressReport::kCalendarWeeks - 1) + today.dayOfWeek());
    // The longest run, days 20 to 24, is not the current one, so the two figures cannot be
    // mistaken for each other. The current run of 3 ends yesterday, as today has no answer yet.
    QCOMPARE(report.longestRun, 5);
    QCOMPARE(report.daysInARow, 3);
    // Counts from the end of the list: 0 is the last item, today, and 20 lies twenty places before
    // it.
    const auto at = [&](int daysAgo) { return std::size_t(int(report.calendarDays.size()) - 1 - daysAgo); };
    QCOMPARE(report.calendarPractised[at(0)], false);
    QCOMPARE(report.calendarPractised[at(20)], true);
    // The minutes follow from daysAgo % 4 + 1: 20 gives 1 and 23 gives 4, so a value stored under
    // the wrong day would show.
    QCOMPARE(report.calendarMinutes[at(20)], 1.0);
    QCOMPARE(report.calendarMinutes[at(23)], 4.0);
    // Nine answers were logged, but the one of 200 days ago lies before the calendar, which leaves
    // 8.
    QCOMPARE(std::count(report.calendarPractised.begin(), report.calendarPractised.end(), true), 8);
    // Drawn in five shades, none for a day without an answer.
    const QList<int> shades { PracticeCalendar::shadeOf(0, false), PracticeCalendar::shadeOf(0, true),
        PracticeCalendar::shadeOf(3, true), PracticeCalendar::shadeOf(10, true),
        PracticeCalendar::shadeOf(45, true) };
    // A day practised without measured speech gets shade 1 and not 0, so it can be told from a day
    // without practice.
    QCOMPARE(shades, QList<int>({ 0, 1, 2, 3, 4 }));
}

void TestProgress::daysUnderAMinuteAreDrawnInSeconds()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    {
        PracticeLog log(dir.path());
        log.add(measuredAnswer("de", 1, 0, 24000, 60, 0, "Eins?"));
        log.add(measuredAnswer("de", 2, 1, 9000, 20, 0, "Zwei?"));
    }
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    ProgressWindow window(services.guard(), services.interaction(), services.programDirectory());
    QSignalSpy shown(&window, &ProgressWindow::shown);
    window.startReading();
    QVERIFY(shown.wait(5000));
    QChart* chart = window.findChild<QChartView*>("chMinutes")->chart();
    QCOMPARE(chart->title(), QString("Seconds spoken per day, last 30 days"));
    auto* stacked = qobject_cast<QStackedBarSeries*>(chart->series().first());
    QCOMPARE(stacked->barSets().at(0)->at(ProgressReport::kDays - 1), 24.0);
    QCOMPARE(stacked->barSets().at(0)->at(ProgressReport::kDays - 2), 9.0);
    auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    QCOMPARE(axis->titleText(), QString("seconds"));
    QVERIFY(axis->max() >= 24.0 && axis->max() <= 40.0);
}

// Makes main() with the application object that the windows and charts need. The .moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestProgress)
#include "test_progress.moc"
