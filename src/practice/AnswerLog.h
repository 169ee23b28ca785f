#pragma once

#include "PracticeEvents.h"
#include "storage/PracticeLog.h"

#include <QHash>
#include <QObject>

class AnswerMeasuring;
class StorageError;

// Keeps the practice log from a session's events: one row for every answer that ends, then
// the figures of its recording once measured (off the window's thread). It is also the one
// that knows which recordings are the program's own, for their clean-up. A log that cannot be
// written is said once; practice goes on.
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

    AnswerMeasuring& measuring() { return *measuring_; }

signals:
    // How the answer of the history entry `serial` was spoken, in words.
    void measured(qint64 serial, const QString& feedback);
    void problem(const QString& text);

private:
    void tellLogProblem(const StorageError& error);

    QString dataDirectory_;
    PracticeLog log_;
    AnswerMeasuring* measuring_;
    bool toldLog_ = false;
    // The history entry of each answer being measured, by its log row (or, for an answer the
    // log could not take, by its serial negated).
    QHash<qint64, qint64> serialOf_;
    // The log row of each answer of the last minutes, by its history entry.
    QHash<qint64, qint64> rowOf_;
};
