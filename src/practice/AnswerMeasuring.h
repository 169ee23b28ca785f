#pragma once

#include "analysis/SpeechMeasures.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

// Measures recorded answers on a thread of its own, so the window never waits for the
// analysis; each result comes back on the interface thread. One thread takes them in order: an
// answer takes milliseconds to measure, and a thread of the application's pool for each of
// answers that came together (aubio being opened at the first) left each thread an allocation
// arena of its own that grew with every answer. Results still on their way when this object
// goes are dropped, and measurings not begun yet are not begun.
class AnswerMeasuring : public QObject {
    Q_OBJECT

public:
    explicit AnswerMeasuring(QObject* parent = nullptr);
    ~AnswerMeasuring() override;

    // Measures the recording at `path`; `measured` or `failed` follows with the serial.
    void measure(qint64 serial, const QString& path);
    // Waits for every measuring under way to end (for tests and for an orderly close).
    bool waitForDone(int timeoutMs);

signals:
    void measured(qint64 serial, const SpeechMeasures::Measures& measures);
    void failed(qint64 serial, const QString& why);

private:
    QThreadPool pool_;
    int underWay_ = 0; // measurings whose result has not come back yet
};

// "You spoke 4.2 s · 3.1 syllables a second · 2 pauses (longest 0.9 s)"; for an answer in which
// no speech was heard, says so.
QString feedbackText(const SpeechMeasures::Measures& measures);
