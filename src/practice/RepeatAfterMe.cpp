#include "RepeatAfterMe.h"

#include "analysis/ModelSpeech.h"
#include "analysis/WaveFile.h"
#include "speech/Speaker.h"
#include "ui/OffThread.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <mutex>
#include <optional>
#include <stdexcept>

// One question's model: made once, by whichever comes first, the making started at its
// showing or the scoring of its answer (which then waits for it). Finding the language's
// voice loads espeak-ng and reads its voice files (some 50 ms the first time), so that too
// happens here, off the window's thread.
struct RepeatAfterMe::Model {
    QString question;
    RepeatAfterMe::Voice voice;

    std::once_flag once;
    Repetition::Features features;
    bool cut = false;
    bool noVoice = false; // espeak-ng cannot speak the language at all
    QString why;

    void make()
    {
        std::call_once(once, [this] {
            try {
                const QString espeakVoice = ModelSpeech::voiceFor(voice.code, voice.name);
                if (espeakVoice.isEmpty()) {
                    noVoice = true;
                    why = QCoreApplication::translate("RepeatAfterMe",
                        "espeak-ng has no voice for the language \"%1\", so its questions cannot be repeated "
                        "after.")
                              .arg(voice.code);
                    return;
                }
                // The part that is read aloud is the part repeated: a book-long question is
                // neither spoken nor analysed whole.
                const ModelSpeech::Sound sound = ModelSpeech::speak(
                    Speaker::readPart(question), espeakVoice, ModelSpeech::wordsPerMinute(voice.rate));
                cut = sound.cut;
                features = Repetition::features(sound.samples, sound.sampleRate);
                if (!features.heard())
                    why = QCoreApplication::translate("RepeatAfterMe", "the model could not be spoken");
            } catch (const std::exception& error) {
                noVoice = true;
                why = QCoreApplication::translate("RepeatAfterMe", "Repeat after me needs espeak-ng: %1.")
                          .arg(QString::fromUtf8(error.what()));
            }
        });
    }
};

namespace {

// Enough for a long session of questions, each only some kilobytes of frames.
constexpr qsizetype kModelsKept = 500;

} // namespace

RepeatAfterMe::RepeatAfterMe(QObject* parent) : QObject(parent) { }

RepeatAfterMe::~RepeatAfterMe() = default;

std::shared_ptr<RepeatAfterMe::Model> RepeatAfterMe::modelFor(
    qint64 questionId, const QString& question, const Voice& voice)
{
    const QString key = voice.code + QLatin1Char('\n') + voice.name + QLatin1Char('\n')
        + QString::number(voice.rate) + QLatin1Char('\n') + QString::number(questionId) + QLatin1Char('\n')
        + question;
    if (models_.size() > kModelsKept && !models_.contains(key))
        models_.clear();
    std::shared_ptr<Model>& model = models_[key];
    if (!model) {
        model = std::make_shared<Model>();
        model->question = question;
        model->voice = voice;
    }
    return model;
}

void RepeatAfterMe::questionShown(
    qint64 serial, qint64 questionId, const QString& question, const Voice& voice)
{
    // The answer before has ended with the draw of this question: only this one's is wanted.
    modelOfAnswer_.clear();
    if (!on_)
        return;
    const std::shared_ptr<Model> model = modelFor(questionId, question, voice);
    modelOfAnswer_.insert(serial, model);
    OffThread::run(
        this, [model] { return (model->make(), 0); },
        [this, model, serial](int) {
            if (!modelOfAnswer_.contains(serial))
                return; // another question is on display by now
            if (model->noVoice)
                listening_ = false; // no repetition of this one: its answer runs its interval
            emit modelReady(model->noVoice ? model->why : QString());
        });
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
    ++underWay_;
    OffThread::run(
        this,
        [model, path, serial] {
            std::optional<Result> scored;
            Result& result = scored.emplace();
            result.serial = serial;
            model->make();
            if (model->noVoice)
                return std::optional<Result>(); // not repeated after: the box says why
            result.cut = model->cut;
            if (!model->why.isEmpty()) {
                result.why = model->why;
                return scored;
            }
            // No recording kept: the microphone heard nothing but silence.
            if (path.isEmpty())
                return scored;
            try {
                QString why;
                const std::optional<WaveFile::Sound> sound = WaveFile::read(path, &why);
                if (!sound) {
                    result.why = why;
                    return scored;
                }
                const Repetition::Features answer = Repetition::features(sound->samples, sound->sampleRate);
                Repetition::Alignment alignment;
                const Repetition::Score score = Repetition::compare(model->features, answer, &alignment);
                result.heard = score.heard;
                result.value = score.value;
                const auto percent = [](double part) { return int(std::lround(100 * part)); };
                result.complete = percent(score.complete);
                result.rhythm = percent(score.rhythm);
                result.melody = percent(score.melody);
                result.sounds = percent(score.sounds);
                // Said in the answer's own time, its pauses counted.
                if (score.answerCut)
                    result.answerComparedSeconds = int(std::lround(
                        answer.msAt(Repetition::kLongestAnswerShare * model->features.mfcc.size() - 1)
                        / 1000.0));
                if (score.heard) {
                    result.melodies = Repetition::melodies(model->features, answer, alignment);
                    result.melodies.weakness = score.weakness;
                    result.melodies.weakFrom = score.weakFrom;
                    result.melodies.weakTo = score.weakTo;
                }
            } catch (const std::exception& error) {
                result.why = QString::fromUtf8(error.what());
            }
            return scored;
        },
        [this](std::optional<Result> result) {
            --underWay_;
            if (result)
                emit scored(*result);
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
    if (result.answerComparedSeconds > 0)
        text += QCoreApplication::translate(
            "RepeatAfterMe", " (the first %n seconds of your answer)", nullptr, result.answerComparedSeconds);
    return text;
}

QString partsText(const RepeatAfterMe::Result& result)
{
    if (!result.why.isEmpty() || !result.heard)
        return {};
    const QLocale locale;
    return QCoreApplication::translate("RepeatAfterMe", "Complete %1 · Rhythm %2 · Melody %3 · Sounds %4")
        .arg(locale.toString(result.complete), locale.toString(result.rhythm), locale.toString(result.melody),
            locale.toString(result.sounds));
}
