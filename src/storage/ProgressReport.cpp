#include "ProgressReport.h"

#include "DatabaseSession.h"
#include "PracticeLog.h"
#include "WeakAnswers.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace {

// One local day's answers, by the UTC times of its midnights: a range of the log's time index
// (which also holds the speaking time), day after day back until a run ends.
constexpr const char* kAnsweredOn
    = "SELECT EXISTS (SELECT 1 FROM answers WHERE shown_at >= :from AND shown_at < :to);";
constexpr const char* kSpokenOn
    = "SELECT total(spoken_ms) FROM answers WHERE shown_at >= :from AND shown_at < :to;";
// Every answer of the weeks shown, with what the charts need of it (NULL measures as 0).
constexpr const char* kShownSince = "SELECT shown_at, code, coalesce(spoken_ms, 0), coalesce(syllables, 0) "
                                    "FROM answers WHERE shown_at >= :from AND shown_at < :to;";
// The calendar's days before the charts' weeks need only the time and the speaking time, both
// in the log's time index: read from it alone.
constexpr const char* kSpokenSince = "SELECT shown_at, coalesce(spoken_ms, 0) FROM answers "
                                     "WHERE shown_at >= :from AND shown_at < :to;";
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

// The local midnight that begins `date`, in the log's time text: where its answers begin.
QString midnightOf(const QDate& date)
{
    return PracticeLog::timeText(date.startOfDay());
}

// The midnights that begin each date, and the one after the last date's `days` days: the
// bounds of their answers' `shown_at`.
std::vector<std::string> midnightsOf(const std::vector<QDate>& dates, int days = 1)
{
    std::vector<std::string> starts;
    for (const QDate& date : dates)
        starts.push_back(midnightOf(date).toStdString());
    starts.push_back(midnightOf(dates.back().addDays(days)).toStdString());
    return starts;
}

// Which of the spans between `starts` holds the time text `shown`; -1 for none.
int bucketOf(const std::vector<std::string>& starts, std::string_view shown)
{
    if (shown < std::string_view(starts.front()) || shown >= std::string_view(starts.back()))
        return -1;
    const auto after = std::upper_bound(starts.begin(), starts.end(), shown,
        [](std::string_view text, const std::string& start) { return text < std::string_view(start); });
    return int(after - starts.begin()) - 1;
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
    for (QDate day = monday.addDays(-7 * (kCalendarWeeks - 1)); day <= today; day = day.addDays(1))
        report.calendarDays.push_back(day);
    report.calendarMinutes.assign(report.calendarDays.size(), 0.0);
    report.calendarPractised.assign(report.calendarDays.size(), false);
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
    // One pass over the answers of the weeks shown, each put in its local day and week by its
    // time text against the UTC texts of their midnights: no date arithmetic per answer.
    const std::vector<std::string> dayStarts = midnightsOf(report.days);
    const std::vector<std::string> weekStarts = midnightsOf(report.weeks, 7);
    const std::vector<std::string> calendarStarts = midnightsOf(report.calendarDays);
    std::vector<QHash<QString, std::pair<double, double>>> weekly(report.weeks.size()); // syllables, ms
    const std::string& mondayStart = weekStarts[weekStarts.size() - 2];
    const auto onCalendar = [&](std::string_view shown, double spokenMs) {
        const int calendarDay = bucketOf(calendarStarts, shown);
        if (calendarDay >= 0) {
            report.calendarPractised[std::size_t(calendarDay)] = true;
            report.calendarMinutes[std::size_t(calendarDay)] += spokenMs / 60000.0;
        }
    };
    const std::string chartsFrom = std::min(dayStarts.front(), weekStarts.front());
    if (calendarStarts.front() < chartsFrom) {
        session.forEachRow(kSpokenSince,
            { { ":from", QString::fromStdString(calendarStarts.front()) },
                { ":to", QString::fromStdString(chartsFrom) } },
            [&](const Row& row) { onCalendar(row.utf8(0), double(row.integer(1))); });
    }
    session.forEachRow(kShownSince,
        { { ":from", QString::fromStdString(chartsFrom) },
            { ":to", QString::fromStdString(dayStarts.back()) } },
        [&](const Row& row) {
            const std::string_view shown = row.utf8(0);
            const QString code = row.text(1);
            const double spokenMs = double(row.integer(2));
            const int day = bucketOf(dayStarts, shown);
            if (day >= 0) {
                language(code);
                report.answers[std::size_t(day)] += 1;
                report.minutesSpoken[code][std::size_t(day)] += spokenMs / 60000.0;
                if (day == int(report.days.size()) - 1) {
                    report.todayAnswers += 1;
                    report.todaySpokenMs += qint64(spokenMs);
                }
                if (shown >= std::string_view(mondayStart)) {
                    report.weekAnswers += 1;
                    report.weekSpokenMs += qint64(spokenMs);
                }
            }
            onCalendar(shown, spokenMs);
            const int week = bucketOf(weekStarts, shown);
            if (week >= 0 && spokenMs > 0) {
                std::pair<double, double>& sums = weekly[std::size_t(week)][code];
                sums.first += double(row.integer(3));
                sums.second += spokenMs;
            }
        });
    for (std::size_t week = 0; week < weekly.size(); ++week) {
        for (auto it = weekly[week].cbegin(); it != weekly[week].cend(); ++it) {
            language(it.key());
            report.syllablesPerSecond[it.key()][week] = it.value().first / (it.value().second / 1000.0);
        }
    }
    int run = 0;
    for (const bool practised : report.calendarPractised) {
        run = practised ? run + 1 : 0;
        report.longestRun = std::max(report.longestRun, run);
    }
    // Days in a row, counted back from today: today counts once it does, and a day not over yet
    // does not break the run. The calendar's days are known already; a run longer than the
    // calendar goes on day by day in the log.
    const auto daysInARow = [&](const std::function<bool(std::size_t calendarDay)>& countsInCalendar,
                                const char* sql, const std::function<bool(const Row&)>& counts) {
        int run = 0;
        for (QDate day = today;; day = day.addDays(-1)) {
            bool counted = false;
            const qint64 back = day.daysTo(today);
            if (back < qint64(report.calendarDays.size())) {
                counted = countsInCalendar(report.calendarDays.size() - 1 - std::size_t(back));
            } else {
                session.forEachRow(sql,
                    { { ":from", midnightOf(day) }, { ":to", midnightOf(day.addDays(1)) } },
                    [&](const Row& row) { counted = counts(row); });
            }
            if (counted)
                ++run;
            else if (day != today)
                return run;
        }
    };
    report.daysInARow = daysInARow([&](std::size_t day) { return bool(report.calendarPractised[day]); },
        kAnsweredOn, [](const Row& row) { return row.integer(0) != 0; });
    const double goalMs = goalMinutes * 60000.0;
    if (goalMinutes > 0)
        report.goalDaysInARow = daysInARow(
            [&](std::size_t day) { return report.calendarMinutes[day] * 60000.0 >= goalMs - 0.5; }, kSpokenOn,
            [goalMs](const Row& row) { return row.text(0).toDouble() >= goalMs; });
    if (session.hasTable("reviews")) {
        session.forEachRow(kReviewsDue, { { ":until", midnightOf(today.addDays(1)) } },
            [&](const Row& row) { report.reviewsDue.emplace_back(row.text(0), int(row.integer(1))); });
    }
    session.forEachRow(kWeakest,
        { { ":since", QString::fromStdString(dayStarts.front()) }, { ":pause", WeakAnswers::kLongPauseMs },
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
