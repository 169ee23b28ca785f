#include "ProgressReport.h"

#include "AnswerTotals.h"
#include "DatabaseSession.h"
#include "PracticeLog.h"
#include "WeakAnswers.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

constexpr const char* kReviewsDue
    = "SELECT code, count(*) FROM reviews WHERE due_at < :until GROUP BY code ORDER BY code;";
// Each question's latest answer of the period, kept when it was weak: nothing heard, a long
// pause or a low match; those with nothing heard first, then by match, then by pause. The
// period's answers are a range of ids from its first (found in the time index: `id + 0` keeps
// SQLite from walking the ids in order to find it). The weak ones are found first, and only
// their questions are looked for again among the later answers, so a month of many answers is
// read once, without sorting it by question.
constexpr const char* kWeakest
    = "WITH first (id) AS (SELECT min(id + 0) FROM answers WHERE shown_at >= :since), "
      "weak AS (SELECT id, code, question_id FROM answers WHERE id >= (SELECT id FROM first) "
      "AND shown_at >= :since AND spoken_ms IS NOT NULL "
      "AND (syllables = 0 OR longest_pause_ms > :pause OR similarity < :match)), "
      "latest AS (SELECT max(id) AS id FROM answers WHERE id >= (SELECT min(id) FROM weak) "
      "AND shown_at >= :since AND (code, question_id) IN (SELECT code, question_id FROM weak) "
      "GROUP BY code, question_id) "
      "SELECT a.code, a.question_id, a.question, a.syllables, a.longest_pause_ms, a.similarity "
      "FROM answers a JOIN weak ON weak.id = a.id JOIN latest ON latest.id = a.id "
      "ORDER BY a.syllables = 0 DESC, coalesce(a.similarity, 101), a.longest_pause_ms DESC, a.id DESC "
      "LIMIT :most;";
constexpr const char* kAny = "SELECT EXISTS (SELECT 1 FROM answers);";
constexpr const char* kSchema = "SELECT count(*) FROM sqlite_master;";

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
    session.forEachRow(kAny, [&](const Row& row) { report.hasAnswers = row.integer(0) != 0; });
    // The log's summary of quarters of an hour, which its writer keeps with every answer and
    // checks against the answers whenever it opens the log. A log of an older version, not
    // opened by this one yet, has none: its answers themselves are read, grouped alike.
    const bool summarised = session.hasTable("answer_totals");
    const auto span = [&](const QDate& from, const QDate& until, const char* summarySql,
                          const char* answersSql, const std::function<void(const Row&)>& onRow) {
        if (summarised) {
            session.forEachRow(summarySql,
                { { ":from", AnswerTotals::quarterOf(from.startOfDay()) },
                    { ":to", AnswerTotals::quarterOf(until.startOfDay()) } },
                onRow);
        } else {
            session.forEachRow(answersSql,
                { { ":from", PracticeLog::timeText(from.startOfDay()) },
                    { ":to", PracticeLog::timeText(until.startOfDay()) } },
                onRow);
        }
    };
    // Answers and speaking time from `from` until before `until`, every language together.
    const auto totalOf = [&](const QDate& from, const QDate& until) {
        std::pair<qint64, double> total;
        span(from, until, AnswerTotals::kSpan, AnswerTotals::kSpanFromAnswers, [&](const Row& row) {
            total = { row.integer(0), double(row.integer(1)) };
        });
        return total;
    };
    // The same per language, with syllables: (code, answers, speaking time, syllables).
    const auto byCode = [&](const QDate& from, const QDate& until,
                            const std::function<void(const QString&, qint64, double, double)>& onCode) {
        span(from, until, AnswerTotals::kSpanByCode, AnswerTotals::kSpanByCodeFromAnswers,
            [&](const Row& row) {
                onCode(row.text(0), row.integer(1), double(row.integer(2)), double(row.integer(3)));
            });
    };
    const auto language = [&report](const QString& code) {
        if (!report.codes.contains(code)) {
            report.codes << code;
            report.minutesSpoken.insert(code, std::vector<double>(report.days.size(), 0.0));
            report.syllablesPerSecond.insert(code, std::vector<std::optional<double>>(report.weeks.size()));
        }
    };
    // Each sum is taken by SQLite over a day's or a week's quarters: a few rows a day reach
    // the program, however many answers they stand for.
    for (std::size_t day = 0; day < report.days.size(); ++day) {
        const QDate date = report.days[day];
        byCode(date, date.addDays(1), [&](const QString& code, qint64 answers, double spokenMs, double) {
            language(code);
            report.answers[day] += answers;
            report.minutesSpoken[code][day] += spokenMs / 60000.0;
            if (date == today) {
                report.todayAnswers += answers;
                report.todaySpokenMs += qint64(spokenMs);
            }
            if (date >= monday) {
                report.weekAnswers += answers;
                report.weekSpokenMs += qint64(spokenMs);
            }
        });
    }
    for (std::size_t week = 0; week < report.weeks.size(); ++week) {
        const QDate start = report.weeks[week];
        byCode(start, start.addDays(7), [&](const QString& code, qint64, double spokenMs, double syllables) {
            if (spokenMs <= 0)
                return;
            language(code);
            report.syllablesPerSecond[code][week] = syllables / (spokenMs / 1000.0);
        });
    }
    // The calendar's days, and before them as far back as a run of days goes: each day's
    // answers and speaking time, read once for both runs.
    std::vector<std::pair<qint64, double>> daysBack; // today first
    const auto dayBack = [&](qint64 back) {
        while (qint64(daysBack.size()) <= back) {
            const QDate date = today.addDays(-qint64(daysBack.size()));
            daysBack.push_back(totalOf(date, date.addDays(1)));
        }
        return daysBack[std::size_t(back)];
    };
    for (std::size_t day = 0; day < report.calendarDays.size(); ++day) {
        const auto [answers, spokenMs] = dayBack(report.calendarDays[day].daysTo(today));
        report.calendarPractised[day] = answers > 0;
        report.calendarMinutes[day] = spokenMs / 60000.0;
    }
    int run = 0;
    for (const bool practised : report.calendarPractised) {
        run = practised ? run + 1 : 0;
        report.longestRun = std::max(report.longestRun, run);
    }
    // Days in a row, counted back from today: today counts once it does, and a day not over yet
    // does not break the run.
    const auto daysInARow = [&](const std::function<bool(qint64 answers, double spokenMs)>& counts) {
        int run = 0;
        for (qint64 back = 0;; ++back) {
            const auto [answers, spokenMs] = dayBack(back);
            if (counts(answers, spokenMs))
                ++run;
            else if (back > 0)
                return run;
        }
    };
    report.daysInARow = daysInARow([](qint64 answers, double) { return answers > 0; });
    const double goalMs = goalMinutes * 60000.0;
    if (goalMinutes > 0)
        report.goalDaysInARow = daysInARow([goalMs](qint64, double spokenMs) { return spokenMs >= goalMs; });
    if (session.hasTable("reviews")) {
        session.forEachRow(kReviewsDue,
            { { ":until", PracticeLog::timeText(today.addDays(1).startOfDay()) } },
            [&](const Row& row) { report.reviewsDue.emplace_back(row.text(0), int(row.integer(1))); });
    }
    session.forEachRow(kWeakest,
        { { ":since", PracticeLog::timeText(report.days.front().startOfDay()) },
            { ":pause", WeakAnswers::kLongPauseMs }, { ":match", WeakAnswers::kLowMatch },
            { ":most", kWeakestShown } },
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
