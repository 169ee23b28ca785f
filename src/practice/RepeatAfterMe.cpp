#include "RepeatAfterMe.h"

#include "analysis/ModelSpeech.h"
#include "analysis/WaveFile.h"
#include "ui/OffThread.h"

#include <mutex>
#include <stdexcept>

#include <QCoreApplication>

// One question's model: made once, by whichever comes first, the making started at its
// showing or the scoring of its answer (which then waits for it).
struct RepeatAfterMe::Model {
    QString question;
    QString voice; // espeak-ng's
    int wordsPerMinute = 0;

    std::once_flag once;
    Repetition::Features features;
    bool cut = false;
    QString why;

    void make()
    {
        std::call_once(once, [this] {
            try {
                const ModelSpeech::Sound sound = ModelSpeech::speak(question, voice, wordsPerMinute);
                cut = sound.cut;
                features = Repetition::features(sound.samples, sound.sampleRate);
                if (!features.heard())
                    why = QCoreApplication::translate("RepeatAfterMe", "the model could not be spoken");
            } catch (const std::exception& error) {
                why = QString::fromUtf8(error.what());
            }
        });
    }
};

namespace {

QString modelKey(const RepeatAfterMe::Voice& voice)
{
    return voice.code + QLatin1Char('\n') + voice.name;
}

// Enough for a long session of questions, each only some kilobytes of frames.
constexpr qsizetype kModelsKept = 500;

} // namespace

RepeatAfterMe::RepeatAfterMe(QObject* parent) : QObject(parent) { }

RepeatAfterMe::~RepeatAfterMe() = default;

const RepeatAfterMe::VoiceFound& RepeatAfterMe::found(const Voice& voice)
{
    const QString key = modelKey(voice);
    const auto known = voices_.constFind(key);
    if (known != voices_.constEnd())
        return *known;
    VoiceFound found;
    try {
        found.voice = ModelSpeech::voiceFor(voice.code, voice.name);
        if (found.voice.isEmpty())
            found.why = tr("espeak-ng has no voice for the language \"%1\", so its questions cannot "
                           "be repeated after.")
                            .arg(voice.code);
    } catch (const std::exception& error) {
        found.why = tr("Repeat after me needs espeak-ng: %1.").arg(QString::fromUtf8(error.what()));
    }
    return *voices_.insert(key, found);
}

QString RepeatAfterMe::whyNot(const Voice& voice)
{
    return found(voice).why;
}

std::shared_ptr<RepeatAfterMe::Model> RepeatAfterMe::modelFor(
    qint64 questionId, const QString& question, const Voice& voice)
{
    const QString key = modelKey(voice) + QLatin1Char('\n') + QString::number(questionId) + QLatin1Char('\n')
        + QString::number(voice.rate) + QLatin1Char('\n') + question;
    std::shared_ptr<Model>& model = models_[key];
    if (model)
        return model;
    if (models_.size() > kModelsKept) {
        models_.clear();
        return modelFor(questionId, question, voice);
    }
    model = std::make_shared<Model>();
    model->question = question;
    model->voice = found(voice).voice;
    model->wordsPerMinute = ModelSpeech::wordsPerMinute(voice.rate);
    return model;
}

void RepeatAfterMe::questionShown(
    qint64 serial, qint64 questionId, const QString& question, const Voice& voice)
{
    if (!on_ || !whyNot(voice).isEmpty())
        return;
    const std::shared_ptr<Model> model = modelFor(questionId, question, voice);
    // The answer before has ended with the draw of this question: only this one's is wanted.
    modelOfAnswer_.clear();
    modelOfAnswer_.insert(serial, model);
    OffThread::run(
        this, [model] { return (model->make(), 0); }, [](int) {});
}

void RepeatAfterMe::answerBegins(qint64 serial)
{
    listening_ = on_ && modelOfAnswer_.contains(serial);
    heardSpeech_ = false;
}

void RepeatAfterMe::levelHeard(double level)
{
    if (!listening_)
        return;
    if (level >= kSpeechLevel) {
        heardSpeech_ = true;
        sinceSpeech_.start();
    } else if (heardSpeech_ && sinceSpeech_.elapsed() >= kQuietEndsMs) {
        listening_ = false;
        emit repetitionEnded();
    }
}

void RepeatAfterMe::answerEnded(qint64 serial, const QString& path, bool recordable)
{
    listening_ = false;
    const std::shared_ptr<Model> model = modelOfAnswer_.take(serial);
    if (!model || (path.isEmpty() && !recordable))
        return; // not a repetition, or one that could not be heard
    // No recording kept: the microphone heard nothing but silence.
    if (path.isEmpty()) {
        Result result;
        result.serial = serial;
        emit scored(result);
        return;
    }
    ++underWay_;
    OffThread::run(
        this,
        [model, path, serial] {
            Result result;
            result.serial = serial;
            model->make();
            result.cut = model->cut;
            if (!model->why.isEmpty()) {
                result.why = model->why;
                return result;
            }
            try {
                QString why;
                const std::optional<WaveFile::Sound> sound = WaveFile::read(path, &why);
                if (!sound) {
                    result.why = why;
                    return result;
                }
                const Repetition::Features answer = Repetition::features(sound->samples, sound->sampleRate);
                Repetition::Alignment alignment;
                const Repetition::Score score = Repetition::compare(model->features, answer, &alignment);
                result.heard = score.heard;
                result.value = score.value;
                if (score.heard)
                    result.melodies = Repetition::melodies(model->features, answer, alignment);
            } catch (const std::exception& error) {
                result.why = QString::fromUtf8(error.what());
            }
            return result;
        },
        [this](Result result) {
            --underWay_;
            emit scored(result);
        });
}

bool RepeatAfterMe::waitForDone(int timeoutMs)
{
    return OffThread::waitUntil([this] { return underWay_ == 0; }, timeoutMs);
}

QString scoreText(const RepeatAfterMe::Result& result)
{
    if (!result.why.isEmpty())
        return QCoreApplication::translate("RepeatAfterMe", "Not scored: %1").arg(result.why);
    if (!result.heard)
        return QCoreApplication::translate("RepeatAfterMe", "No answer heard");
    QString text = QCoreApplication::translate("RepeatAfterMe", "Match: %1").arg(result.value);
    if (result.cut)
        text += QCoreApplication::translate("RepeatAfterMe", " (the question's first 30 seconds)");
    return text;
}
