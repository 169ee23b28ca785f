#include "AnswerMeasuring.h"

#include "analysis/WaveFile.h"
#include "ui/OffThread.h"

#include <QCoreApplication>
#include <QLocale>

#include <stdexcept>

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
    ++underWay_;
    // A recording that cannot be read, or an analysis library that cannot be loaded, says why.
    OffThread::attempt(
        this,
        [path] {
            QString why;
            const std::optional<WaveFile::Sound> sound = WaveFile::read(path, &why);
            if (!sound)
                throw std::runtime_error(why.toStdString());
            return SpeechMeasures::measure(sound->samples, sound->sampleRate);
        },
        [this, serial](OffThread::Outcome<SpeechMeasures::Measures> outcome) {
            --underWay_;
            if (outcome.result)
                emit measured(serial, *outcome.result);
            else
                emit failed(serial, outcome.why);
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
    // Figures as the interface language writes them ("2,9" in German and French), each kept
    // on one line with its unit.
    const QLocale locale;
    const auto seconds = [&locale](double ms) { return locale.toString(ms / 1000.0, 'f', 1); };
    const QString pauses = measures.pauses == 0 ? QCoreApplication::translate("AnswerMeasuring", "no pauses")
        : measures.pauses == 1
        ? QCoreApplication::translate("AnswerMeasuring", "1 pause (%1\u00a0s)")
              .arg(seconds(measures.longestPauseMs))
        : QCoreApplication::translate("AnswerMeasuring", "%1 pauses (longest %2\u00a0s)")
              .arg(locale.toString(measures.pauses), seconds(measures.longestPauseMs));
    return QCoreApplication::translate(
        "AnswerMeasuring", "You spoke %1\u00a0s \u00b7 %2 syllables a second \u00b7 %3")
        .arg(seconds(measures.spokenMs), locale.toString(measures.syllablesPerSecond(), 'f', 1), pauses);
}
