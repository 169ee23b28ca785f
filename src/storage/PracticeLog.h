#pragma once

#include "DatabaseSession.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The learner's own practice history: "practice.sqlite" in the data folder, one row of table
// `answers` for every question answered in a session. It never lives in a language file.
// It is also the list of the recordings the program made, and so of the only files its
// clean-up may ever delete.
//
// It has a connection of its own, so that its short writes never meet the shared session's
// work. A file that is not a database, is damaged within or holds triggers or views is never
// deleted nor run: it is set aside under another name and a new log begun (setAsideFile() then
// names it, for the caller to say so).
class PracticeLog {
public:
    static constexpr const char* kFileName = "practice.sqlite";
    static constexpr int kSchemaVersion = 3;

    // How an answer was spoken; absent (NULL) when nothing was recorded.
    struct Measures {
        qint64 spokenMs = 0;
        qint64 syllables = 0;
        qint64 pauses = 0;
        qint64 longestPauseMs = 0;
    };

    struct Answer {
        QDateTime shownAt; // when the answer began
        QString code;
        qint64 questionId = 0;
        QString question;
        qint64 answerMs = 0;
        QString recording; // a file name inside the recordings folder; empty: none kept
        std::optional<Measures> measures = {};
    };

    explicit PracticeLog(const QString& dataDirectory);

    QString path() const { return path_; }
    // Where a damaged log was set aside when this one was begun; empty when none was.
    QString setAsideFile() const { return setAside_; }

    // Adds one answer in one short transaction and returns its row's id. Raises StorageError
    // when the log cannot be written.
    qint64 add(const Answer& answer);
    // The measures of the answer `id` (taken once its recording was analysed).
    void setMeasures(qint64 id, const Measures& measures);
    // How closely the answer `id` repeated its model, 0 to 100. An answer in which nothing was
    // heard keeps NULL.
    void setSimilarity(qint64 id, int similarity);
    // The recordings of answers begun before `limit`, and those of the language `code`.
    QStringList recordingsBefore(const QDateTime& limit);
    QStringList recordingsOf(const QString& code);
    // The named recordings are gone: the log no longer lists them (the answers stay).
    void forgetRecordings(const QStringList& names);
    // Answers among the latest whose recording was kept but never measured (the program ended
    // while it was being measured), oldest first. A log that does not exist has none.
    struct Unmeasured {
        qint64 id = 0;
        QString recording;
    };
    std::vector<Unmeasured> unmeasured();
    // How many of the latest answers unmeasured() looks at: those of the last sessions.
    static constexpr int kUnmeasuredLookBack = 1000;

    // A question that comes back for review: in which box it is and when it is due.
    struct Review {
        QString code;
        qint64 questionId = 0;
        int box = 1;
        QDateTime dueAt;
    };
    // The question's review; nothing when it is not under review.
    std::optional<Review> review(const QString& code, qint64 questionId);
    // Puts the question under review, or moves it to another box or time.
    void putReview(const Review& review);
    // The question leaves the review (its last box passed, or it is gone from its language).
    void dropReview(const QString& code, qint64 questionId);
    // The review of one of the languages `codes` that has been due the longest by `now`
    // (ties in code, then id order); nothing when none is due.
    std::optional<Review> mostOverdue(const QStringList& codes, const QDateTime& now);
    // How many reviews are due by `until`, per language code, in code order.
    std::vector<std::pair<QString, int>> reviewsDueBy(const QDateTime& until);
    // The speech rates (syllables a second) of the latest `most` measured answers in the
    // language `code`, newest first.
    std::vector<double> latestRates(const QString& code, int most);
    // The speaking time of the answers begun from `from` until before `to`.
    qint64 spokenMsBetween(const QDateTime& from, const QDateTime& to);

    // The time text stored in `shown_at` and `due_at`: UTC, ISO 8601 with milliseconds.
    static QString timeText(const QDateTime& when);
    static QDateTime timeOf(const QString& text);

private:
    // Opens the log, making it or bringing an older one up to date; a damaged file, or one
    // holding stored commands, is set aside and a new log begun.
    void open();
    // Opens the file as it is, raising a StorageError (cause Damaged) for one that cannot be
    // trusted.
    void openChecked();
    // Renames the log (and its journal) aside under a name with the time.
    void setAside();
    void prepareSchema();
    void keepTotalsInStep();
    // Opens a log that exists (or was opened already); false, making no file, when there is none.
    bool existsOrOpen();
    void writeMeasures(qint64 id, const Measures& measures);
    QStringList recordings(const char* sql, std::initializer_list<Param> params);

    QString path_;
    QString setAside_;
    DatabaseSession session_;
    bool prepared_ = false;
};
