#include "AnswerMeasuring.h"

#include "analysis/WaveFile.h"
#include "ui/OffThread.h"

#include <QCoreApplication>

AnswerMeasuring::AnswerMeasuring(QObject* parent) : QObject(parent)
{
    pool_.setMaxThreadCount(1);
}

AnswerMeasuring::~AnswerMeasuring()
{
    // The one under way ends (milliseconds); the rest would keep Exit waiting.
    pool_.clear();
}

void AnswerMeasuring::measure(qint64 serial, const QString& path)
{
    struct Result {
        std::optional<SpeechMeasures::Measures> measures;
        QString why;
    };
    ++underWay_;
    OffThread::run(
        this,
        [path] {
            Result result;
            try {
                if (const std::optional<WaveFile::Sound> sound = WaveFile::read(path, &result.why))
                    result.measures = SpeechMeasures::measure(sound->samples, sound->sampleRate);
            } catch (const std::exception& error) {
                result.why = QString::fromUtf8(error.what()); // the analysis library cannot be loaded
            }
            return result;
        },
        [this, serial](Result result) {
            --underWay_;
            if (result.measures)
                emit measured(serial, *result.measures);
            else
                emit failed(serial, result.why);
        },
        &pool_);
}

bool AnswerMeasuring::waitForDone(int timeoutMs)
{
    return OffThread::waitUntil([this] { return underWay_ == 0; }, timeoutMs);
}

QString feedbackText(const SpeechMeasures::Measures& measures)
{
    if (measures.syllables == 0)
        return QCoreApplication::translate("AnswerMeasuring", "No speech was heard in your answer.");
    const QString pauses = measures.pauses == 0 ? QCoreApplication::translate("AnswerMeasuring", "no pauses")
        : measures.pauses == 1 ? QCoreApplication::translate("AnswerMeasuring", "1 pause (%1 s)")
                                     .arg(measures.longestPauseMs / 1000.0, 0, 'f', 1)
                               : QCoreApplication::translate("AnswerMeasuring", "%1 pauses (longest %2 s)")
                                     .arg(measures.pauses)
                                     .arg(measures.longestPauseMs / 1000.0, 0, 'f', 1);
    return QCoreApplication::translate(
        "AnswerMeasuring", "You spoke %1 s \u00b7 %2 syllables a second \u00b7 %3")
        .arg(measures.spokenMs / 1000.0, 0, 'f', 1)
        .arg(measures.syllablesPerSecond(), 0, 'f', 1)
        .arg(pauses);
}
