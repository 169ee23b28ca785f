#pragma once

#include <QDateTime>

// The practice log's summary: the answers, speaking time and syllables of each language in each
// quarter of an hour (UTC, counted from the epoch), in table `answer_totals`. Progress reads its
// half year of days from these rows rather than from every answer. A quarter of an hour divides
// the day of every time zone, so any local day, whatever summer time does, is a whole range of
// quarters, and a change of time zone needs no rebuild.
//
// The log keeps it in step in the same transaction as each answer and its measures, and rebuilds
// it from the answers when it is missing or its count of answers differs from the log's.
namespace AnswerTotals {

constexpr qint64 kQuarterSeconds = 900;

// The quarter that holds `when`.
inline qint64 quarterOf(const QDateTime& when)
{
    const qint64 seconds = when.toSecsSinceEpoch();
    return seconds >= 0 ? seconds / kQuarterSeconds : (seconds - kQuarterSeconds + 1) / kQuarterSeconds;
}

// The quarter of an answer's `shown_at` (the log's UTC time text), as SQLite reads it. It must
// agree with quarterOf(): both cut the time to whole seconds first.
#define PARLAVOX_QUARTER_OF_SHOWN "(CAST(strftime('%s', shown_at) AS INTEGER) / 900)"

constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS answer_totals ("
                                "quarter INTEGER NOT NULL, "
                                "code TEXT NOT NULL, "
                                "answers INTEGER NOT NULL, "
                                "spoken_ms INTEGER NOT NULL, "
                                "syllables INTEGER NOT NULL, "
                                "PRIMARY KEY (quarter, code)) WITHOUT ROWID;";
// Adds the answer `:id` to its quarter: `:answers` (1 for a new answer, 0 for its measures) and
// `:sign` times its speaking time and syllables as the row holds them now. Taking the old
// measures away (-1) before they change and adding the new (+1) after keeps the sums right
// however often an answer is measured.
constexpr const char* kAddAnswer
    = "INSERT INTO answer_totals (quarter, code, answers, spoken_ms, syllables) "
      "SELECT " PARLAVOX_QUARTER_OF_SHOWN ", code, :answers, :sign * coalesce(spoken_ms, 0), "
      ":sign * coalesce(syllables, 0) FROM answers WHERE id = :id "
      "ON CONFLICT (quarter, code) DO UPDATE SET answers = answers + excluded.answers, "
      "spoken_ms = spoken_ms + excluded.spoken_ms, syllables = syllables + excluded.syllables;";
constexpr const char* kInStep = "SELECT (SELECT count(*) FROM answers) = "
                                "(SELECT coalesce(sum(answers), 0) FROM answer_totals);";
constexpr const char* kClear = "DELETE FROM answer_totals;";
constexpr const char* kRebuild
    = "INSERT INTO answer_totals (quarter, code, answers, spoken_ms, syllables) "
      "SELECT " PARLAVOX_QUARTER_OF_SHOWN ", code, count(*), sum(coalesce(spoken_ms, 0)), "
      "sum(coalesce(syllables, 0)) FROM answers GROUP BY 1, 2;";
// A span's answers and speaking time, every language together, from the quarters `:from` up to
// `:to` of the summary; and per language, with syllables, in order of code.
constexpr const char* kSpan
    = "SELECT coalesce(sum(answers), 0), coalesce(sum(spoken_ms), 0) FROM answer_totals "
      "WHERE quarter >= :from AND quarter < :to;";
constexpr const char* kSpanByCode
    = "SELECT code, sum(answers), sum(spoken_ms), sum(syllables) FROM answer_totals "
      "WHERE quarter >= :from AND quarter < :to GROUP BY code ORDER BY code;";
// The same from the answers themselves, between the time texts `:from` and `:to`, for a log of an
// older version that has no summary until this version's log opens it.
constexpr const char* kSpanFromAnswers
    = "SELECT count(*), coalesce(sum(spoken_ms), 0) FROM answers WHERE shown_at >= :from AND shown_at < :to;";
constexpr const char* kSpanByCodeFromAnswers
    = "SELECT code, count(*), sum(coalesce(spoken_ms, 0)), sum(coalesce(syllables, 0)) FROM answers "
      "WHERE shown_at >= :from AND shown_at < :to GROUP BY code ORDER BY code;";

#undef PARLAVOX_QUARTER_OF_SHOWN

} // namespace AnswerTotals
