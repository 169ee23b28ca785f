#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// What the practice log says of the learner's progress: speaking time and answers per day for
// the last 30 days, speech rate per week, and the figures of today, this week and the days in
// a row. Days are the learner's local days.
struct ProgressReport {
    static constexpr int kDays = 30;
    static constexpr int kWeeks = 12;
    static constexpr int kCalendarWeeks = 26;

    QDate today;
    std::vector<QDate> days; // the last kDays days, oldest first, ending today
    std::vector<QDate> weeks; // the Mondays of the last kWeeks weeks, oldest first
    QStringList codes; // the languages answered in those days or weeks, in order of code
    QHash<QString, std::vector<double>> minutesSpoken; // by language, one value per day
    std::vector<qint64> answers; // per day, every language
    // The calendar of practice days: every day from the Monday kCalendarWeeks - 1 weeks before
    // this week's until today, with the minutes spoken in it (every language), and the longest
    // run of days practised in it.
    std::vector<QDate> calendarDays;
    std::vector<double> calendarMinutes;
    std::vector<bool> calendarPractised;
    int longestRun = 0;
    // By language, one value per week; none for a week without a measured answer.
    QHash<QString, std::vector<std::optional<double>>> syllablesPerSecond;

    qint64 todayAnswers = 0;
    qint64 todaySpokenMs = 0;
    qint64 weekAnswers = 0;
    qint64 weekSpokenMs = 0;
    int daysInARow = 0; // ending today, or yesterday when nothing was answered today yet
    // Days in a row with the daily goal's minutes spoken, counted alike (0 without a goal).
    int goalDaysInARow = 0;
    // Questions due for review by the end of today, per language code, in code order.
    std::vector<std::pair<QString, int>> reviewsDue;
    // The weakest questions of the last kDays days by their latest answer, weakest first.
    struct WeakQuestion {
        QString code;
        qint64 questionId = 0;
        QString question;
        bool noSpeech = false;
        qint64 longestPauseMs = 0;
        std::optional<int> match; // the Repeat-after-me match, when there was one
    };
    std::vector<WeakQuestion> weakest;
    static constexpr int kWeakestShown = 10;
    bool hasAnswers = false; // in the whole log

    bool isEmpty() const { return !hasAnswers; }

    // Reads the log at `logPath` (nothing when there is none yet), with `goalMinutes` as the
    // daily goal (0: none). Raises StorageError when it cannot be read. Safe on any thread: it
    // has a connection of its own.
    static ProgressReport read(const QString& logPath, const QDate& today, int goalMinutes = 0);
};
