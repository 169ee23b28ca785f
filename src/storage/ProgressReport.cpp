#include "ProgressReport.h"

#include "DatabaseSession.h"
#include "WeakAnswers.h"

#include <QFileInfo>

namespace {

// Days are counted in local time: an answer at 00:30 belongs to the day the learner lived it.
constexpr const char* kByDay
    = "SELECT date(shown_at, 'localtime') AS day, code, count(*), total(spoken_ms) FROM answers "
      "WHERE shown_at >= :since GROUP BY day, code;";
constexpr const char* kRateByWeek
    = "SELECT date(shown_at, 'localtime', 'weekday 0', '-6 days') AS monday, code, total(syllables), "
      "total(spoken_ms) FROM answers WHERE shown_at >= :since AND spoken_ms > 0 GROUP BY monday, code;";
constexpr const char* kAnswerDays = "SELECT date(shown_at, 'localtime') AS day, total(spoken_ms) FROM "
                                    "answers GROUP BY day ORDER BY day DESC;";
constexpr const char* kReviewsDue
    = "SELECT code, count(*) FROM reviews WHERE due_at < :until GROUP BY code ORDER BY code;";
// Each question's latest answer of the period, kept when it was weak: nothing heard, a long
// pause or a low match; those with nothing heard first, then by match, then by pause.
constexpr const char* kWeakest
    = "SELECT a.code, a.question_id, a.question, a.syllables, a.longest_pause_ms, a.similarity "
      "FROM answers a JOIN (SELECT max(id) AS id FROM answers WHERE shown_at >= :since "
      "GROUP BY code, question_id) latest ON a.id = latest.id "
      "WHERE a.spoken_ms IS NOT NULL AND (a.syllables = 0 OR a.longest_pause_ms > :pause "
      "OR a.similarity < :match) "
      "ORDER BY a.syllables = 0 DESC, coalesce(a.similarity, 101), a.longest_pause_ms DESC, a.id DESC "
      "LIMIT :most;";
constexpr const char* kCount = "SELECT count(*) FROM answers;";
constexpr const char* kSchema = "SELECT count(*) FROM sqlite_master;";

QString sinceText(const QDate& day)
{
    // A day early: the comparison is on UTC text, and local midnight may be the day before.
    return day.addDays(-1).startOfDay(Qt::UTC).toString(Qt::ISODateWithMs);
}

// Days in a row, given the days that count newest first: today counts when it does, and a day
// not over yet does not break the run.
class DaysInARow {
public:
    explicit DaysInARow(const QDate& today) : today_(today), expected_(today) { }
    void add(const QDate& day)
    {
        if (!expected_.isValid() || day > expected_)
            return;
        if (first_ && day == today_.addDays(-1))
            expected_ = day;
        first_ = false;
        if (day == expected_) {
            ++count_;
            expected_ = expected_.addDays(-1);
        } else {
            expected_ = QDate(); // the run is over
        }
    }
    int count() const { return count_; }

private:
    QDate today_;
    QDate expected_;
    bool first_ = true;
    int count_ = 0;
};

int indexOf(const std::vector<QDate>& dates, const QDate& date)
{
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (dates[i] == date)
            return int(i);
    }
    return -1;
}

} // namespace

ProgressReport ProgressReport::read(const QString& logPath, const QDate& today, int goalMinutes)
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
    DaysInARow practised(today);
    DaysInARow goalMet(today);
    session.forEachRow(kAnswerDays, [&](const Row& row) {
        const QDate day = QDate::fromString(row.text(0), Qt::ISODate);
        practised.add(day);
        if (goalMinutes > 0 && row.text(1).toDouble() >= goalMinutes * 60000.0)
            goalMet.add(day);
    });
    report.daysInARow = practised.count();
    report.goalDaysInARow = goalMet.count();
    if (session.hasTable("reviews")) {
        const QString endOfToday = today.addDays(1).startOfDay().toUTC().toString(Qt::ISODateWithMs);
        session.forEachRow(kReviewsDue, { { ":until", endOfToday } },
            [&](const Row& row) { report.reviewsDue.emplace_back(row.text(0), int(row.integer(1))); });
    }
    session.forEachRow(kWeakest,
        { { ":since", sinceText(report.days.front()) }, { ":pause", WeakAnswers::kLongPauseMs },
            { ":match", WeakAnswers::kLowMatch }, { ":most", kWeakestShown } },
        [&](const Row& row) {
            WeakQuestion weak { row.text(0), row.integer(1), row.text(2), row.integer(3) == 0, row.integer(4),
                std::nullopt };
            if (!row.text(5).isEmpty())
                weak.match = int(row.integer(5));
            report.weakest.push_back(weak);
        });
    session.close();
    report.codes.sort();
    return report;
}
