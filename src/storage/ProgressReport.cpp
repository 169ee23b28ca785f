#include "ProgressReport.h"

#include "DatabaseSession.h"

#include <QFileInfo>

namespace {

// Days are counted in local time: an answer at 00:30 belongs to the day the learner lived it.
constexpr const char* kByDay
    = "SELECT date(shown_at, 'localtime') AS day, code, count(*), total(spoken_ms) FROM answers "
      "WHERE shown_at >= :since GROUP BY day, code;";
constexpr const char* kRateByWeek
    = "SELECT date(shown_at, 'localtime', 'weekday 0', '-6 days') AS monday, code, total(syllables), "
      "total(spoken_ms) FROM answers WHERE shown_at >= :since AND spoken_ms > 0 GROUP BY monday, code;";
constexpr const char* kAnswerDays
    = "SELECT DISTINCT date(shown_at, 'localtime') AS day FROM answers ORDER BY day DESC;";
constexpr const char* kCount = "SELECT count(*) FROM answers;";
constexpr const char* kSchema = "SELECT count(*) FROM sqlite_master;";

QString sinceText(const QDate& day)
{
    // A day early: the comparison is on UTC text, and local midnight may be the day before.
    return day.addDays(-1).startOfDay(Qt::UTC).toString(Qt::ISODateWithMs);
}

int indexOf(const std::vector<QDate>& dates, const QDate& date)
{
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (dates[i] == date)
            return int(i);
    }
    return -1;
}

} // namespace

ProgressReport ProgressReport::read(const QString& logPath, const QDate& today)
{
    ProgressReport report;
    report.today = today;
    for (int i = kDays - 1; i >= 0; --i)
        report.days.push_back(today.addDays(-i));
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    for (int i = kWeeks - 1; i >= 0; --i)
        report.weeks.push_back(monday.addDays(-7 * i));
    report.answers.assign(report.days.size(), 0);
    if (!QFileInfo::exists(logPath))
        return report;

    DatabaseSession session(1000);
    session.point(logPath);
    // A file that is not a database says so here, rather than passing for an empty log.
    session.forEachRow(kSchema, [](const Row&) {});
    if (!session.hasTable("answers"))
        return report;
    session.forEachRow(kCount, [&](const Row& row) { report.loggedAnswers = row.integer(0); });
    const auto language = [&report](const QString& code) {
        if (!report.codes.contains(code)) {
            report.codes << code;
            report.minutesSpoken.insert(code, std::vector<double>(report.days.size(), 0.0));
            report.syllablesPerSecond.insert(code, std::vector<std::optional<double>>(report.weeks.size()));
        }
    };
    session.forEachRow(kByDay, { { ":since", sinceText(report.days.front()) } }, [&](const Row& row) {
        const QDate day = QDate::fromString(row.text(0), Qt::ISODate);
        const int at = indexOf(report.days, day);
        if (at < 0)
            return;
        const QString code = row.text(1);
        language(code);
        const qint64 answers = row.integer(2);
        const double spokenMs = QString(row.text(3)).toDouble();
        report.answers[std::size_t(at)] += answers;
        report.minutesSpoken[code][std::size_t(at)] += spokenMs / 60000.0;
        if (day == today) {
            report.todayAnswers += answers;
            report.todaySpokenMs += qint64(spokenMs);
        }
        if (day >= monday) {
            report.weekAnswers += answers;
            report.weekSpokenMs += qint64(spokenMs);
        }
    });
    session.forEachRow(kRateByWeek, { { ":since", sinceText(report.weeks.front()) } }, [&](const Row& row) {
        const int at = indexOf(report.weeks, QDate::fromString(row.text(0), Qt::ISODate));
        const double spokenSeconds = row.text(3).toDouble() / 1000.0;
        if (at < 0 || spokenSeconds <= 0)
            return;
        const QString code = row.text(1);
        language(code);
        report.syllablesPerSecond[code][std::size_t(at)] = row.text(2).toDouble() / spokenSeconds;
    });
    // Days in a row: today counts when practised, and a day not over yet does not break the run.
    QDate expected = today;
    bool first = true;
    session.forEachRow(kAnswerDays, [&](const Row& row) {
        const QDate day = QDate::fromString(row.text(0), Qt::ISODate);
        if (!expected.isValid() || day > expected)
            return;
        if (first && day == today.addDays(-1))
            expected = day;
        first = false;
        if (day == expected) {
            ++report.daysInARow;
            expected = expected.addDays(-1);
        } else {
            expected = QDate(); // the run is over
        }
    });
    session.close();
    report.codes.sort();
    return report;
}
