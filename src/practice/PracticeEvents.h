#pragma once

#include <QDateTime>
#include <QString>

// What a practice session says happened, for whoever keeps track of it (the log, the measures).

// A question was shown by a draw: the history entry `serial` holds it.
struct QuestionShown {
    QString code; // the language's code
    qint64 questionId = 0;
    qint64 serial = 0;
    bool review = false; // shown because it was due for review
};

// The learner's answer to a shown question, from the moment the answer phase began.
struct AnswerStarted {
    QString code;
    qint64 questionId = 0;
    qint64 serial = 0;
    QString question;
    QDateTime startedAt; // UTC
};

// The answer ended: at the next draw, Pause, Exit or the window closing.
struct AnswerEnded {
    AnswerStarted answer;
    qint64 answerMs = 0;
    QString recording; // the kept recording's path; empty when none was kept
};
