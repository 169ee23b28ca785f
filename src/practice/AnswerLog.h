#pragma once

#include "PracticeEvents.h"
#include "storage/PracticeLog.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <vector>

class AnswerMeasuring;
class StorageError;

// Keeps the practice log from a session's events: one row for every answer that ends, then
// the figures of its recording once measured (off the window's thread) and its score. Every
// answer is known by its history entry's serial. It is also the one that knows which
// recordings are the program's own, for their clean-up.
//
// Practice never stops for the log: a log that cannot be written is said once. A log another
// program holds locked keeps the answers waiting in memory, in order, and they are written as
// soon as it frees (tried again every few seconds and at every answer).
class AnswerLog : public QObject {
    Q_OBJECT

public:
    explicit AnswerLog(const QString& dataDirectory, QObject* parent = nullptr);
    ~AnswerLog() override;

    void answerEnded(const AnswerEnded& ended);
    // The score of the repetition that answered the history entry `serial`, once known.
    void setSimilarity(qint64 serial, int similarity);
    // Deletes the recordings of answers older than `days` days; only those the log lists.
    void removeOldRecordings(int days);
    // Writes the answers waiting for a locked log; false while some still wait.
    bool writeWaiting();
    // How many answers wait for the log to free.
    int waitingCount() const { return int(waiting_.size()); }
    // The session ends: answers that still cannot be written are said once.
    void sessionEnds();
    // Measures the recordings of earlier runs that were kept but never measured (the program
    // ended while they were being measured), off the window's thread, and logs their figures;
    // `done` follows once each has been tried. A recording that is gone or cannot be read keeps
    // its answer unmeasured, without a word: the learner is not waiting for it.
    void measureLeftOver();

    AnswerMeasuring& measuring() { return *measuring_; }
    // The log itself, for what keeps its own table in the log's file (the review schedule).
    PracticeLog& log() { return log_; }

    // How often answers waiting for a locked log are tried again.
    static constexpr int kRetryMs = 2000;

signals:
    // How the answer of the history entry `serial` was spoken, in words (its figures are in
    // the log by then, unless the log waits).
    void measured(qint64 serial, const QString& feedback);
    // The left-over recordings measureLeftOver() found have all been tried.
    void leftOverMeasured();
    void problem(const QString& text);

private:
    // An answer not in the log yet, with what was learnt of it since.
    struct Waiting {
        qint64 serial = 0;
        PracticeLog::Answer row;
        std::optional<int> similarity;
    };
    void tellLogProblem(const StorageError& error);
    void tellSetAside();
    void stored(qint64 serial, const PracticeLog::Measures& measures);
    Waiting* waitingFor(qint64 serial);
    void leftOverTried();

    QString dataDirectory_;
    PracticeLog log_;
    AnswerMeasuring* measuring_;
    // Measures the recordings of earlier runs, by their rows (not by history serials).
    AnswerMeasuring* leftOver_;
    int leftOverWaiting_ = 0;
    bool toldLog_ = false;
    bool toldSetAside_ = false;
    // The log row of each answer logged this session, by its serial (a score or measures can
    // come long after their answer).
    QHash<qint64, qint64> rowOf_;
    std::vector<Waiting> waiting_;
    QTimer retry_;
};
