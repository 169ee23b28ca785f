#include "AnswerMeasuring.h"

#include "analysis/WaveFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>

struct AnswerMeasuring::Alive {
    std::atomic<int> underWay { 0 };
};

AnswerMeasuring::AnswerMeasuring(QObject* parent) : QObject(parent), alive_(std::make_shared<Alive>()) { }

AnswerMeasuring::~AnswerMeasuring() = default;

void AnswerMeasuring::measure(qint64 token, const QString& path)
{
    QPointer<AnswerMeasuring> self(this);
    std::shared_ptr<Alive> alive = alive_;
    ++alive->underWay;
    QThreadPool::globalInstance()->start([self, alive, token, path] {
        QString why;
        std::optional<SpeechMeasures::Measures> measures;
        try {
            if (const std::optional<WaveFile::Sound> sound = WaveFile::read(path, &why))
                measures = SpeechMeasures::measure(sound->samples, sound->sampleRate);
        } catch (const std::exception& error) {
            why = QString::fromUtf8(error.what()); // the analysis library cannot be loaded
        }
        // Delivered on the interface thread, where the object lives and may be checked.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, alive, token, measures, why] {
                --alive->underWay;
                if (!self)
                    return;
                if (measures)
                    emit self->measured(token, *measures);
                else
                    emit self->failed(token, why);
            },
            Qt::QueuedConnection);
    });
}

bool AnswerMeasuring::waitForDone(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (alive_->underWay.load() > 0) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QString feedbackText(const SpeechMeasures::Measures& measures)
{
    if (measures.syllables == 0)
        return QStringLiteral("No speech was heard in your answer.");
    const QString pauses = measures.pauses == 0 ? QStringLiteral("no pauses")
        : measures.pauses == 1
        ? QStringLiteral("1 pause (%1 s)").arg(measures.longestPauseMs / 1000.0, 0, 'f', 1)
        : QStringLiteral("%1 pauses (longest %2 s)")
              .arg(measures.pauses)
              .arg(measures.longestPauseMs / 1000.0, 0, 'f', 1);
    return QStringLiteral("You spoke %1 s \u00b7 %2 syllables a second \u00b7 %3")
        .arg(measures.spokenMs / 1000.0, 0, 'f', 1)
        .arg(measures.syllablesPerSecond(), 0, 'f', 1)
        .arg(pauses);
}
