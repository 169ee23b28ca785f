#include "HardQuestions.h"

#include "storage/StorageError.h"

#include <algorithm>

namespace {

// Answers still being judged are forgotten this many draws after they were shown.
constexpr qint64 kJudgedWithin = 100;
constexpr qint64 kDaySeconds = 24 * 60 * 60;

} // namespace

HardQuestions::HardQuestions(PracticeLog& log, QObject* parent)
    : QObject(parent), log_(log), clock_([] { return QDateTime::currentDateTimeUtc(); })
{
}

qint64 HardQuestions::waitSeconds(int box)
{
    switch (box) {
    case 1:
        return 10 * 60;
    case 2:
        return kDaySeconds;
    case 3:
        return 3 * kDaySeconds;
    case 4:
        return 7 * kDaySeconds;
    default:
        return 21 * kDaySeconds;
    }
}

HardQuestions::Weakness HardQuestions::weaknessOf(
    const SpeechMeasures::Measures& measures, std::optional<double> usualRate)
{
    if (measures.syllables <= 0)
        return Weakness::NoSpeech;
    if (measures.longestPauseMs > kLongPauseMs)
        return Weakness::LongPause;
    if (usualRate && measures.syllablesPerSecond() < kSlowShare * *usualRate)
        return Weakness::Slow;
    return Weakness::None;
}

template <typename Work> bool HardQuestions::tried(Work&& work)
{
    // A log another program holds is left alone for a while: each draw would otherwise wait
    // for it, and the window with it.
    if (busyUntil_.isValid() && now() < busyUntil_)
        return false;
    try {
        work();
        return true;
    } catch (const StorageError& error) {
        if (error.cause() == StorageError::Cause::Busy)
            busyUntil_ = now().addSecs(kBusyPauseSeconds);
        else if (!told_) {
            told_ = true;
            emit problem(
                tr("Hard questions cannot be brought back: %1").arg(QString::fromUtf8(error.what())));
        }
        return false;
    }
}

std::optional<HardQuestions::Due> HardQuestions::due(const QStringList& codes)
{
    if (!on_ || codes.isEmpty())
        return std::nullopt;
    std::optional<PracticeLog::Review> overdue;
    tried([&] { overdue = log_.mostOverdue(codes, now()); });
    if (overdue)
        return Due { overdue->code, overdue->questionId };
    // Due by the session's count: the one that has waited the most draws, ties in key order.
    std::optional<std::pair<qint64, Key>> best;
    for (auto it = dueByCount_.cbegin(); it != dueByCount_.cend(); ++it) {
        if (it.value() > drawsShown_ || !codes.contains(it.key().first))
            continue;
        const std::pair<qint64, Key> candidate { it.value(), it.key() };
        if (!best || candidate < *best)
            best = candidate;
    }
    if (!best)
        return std::nullopt;
    return Due { best->second.first, best->second.second };
}

void HardQuestions::questionGone(const QString& code, qint64 questionId)
{
    dueByCount_.remove({ code, questionId });
    tried([&] { log_.dropReview(code, questionId); });
}

void HardQuestions::questionShown(const QuestionShown& shown)
{
    if (!on_)
        return;
    ++drawsShown_;
    const Key key { shown.code, shown.questionId };
    shown_.insert(shown.serial, { key, drawsShown_ });
    shown_.removeIf(
        [this](const auto& entry) { return entry.value().drawIndex < drawsShown_ - kJudgedWithin; });
    if (!shown.review)
        return;
    // Shown for review, it waits its box's time again, whether or not its answer can be judged
    // (nothing recorded, say): it does not come back at once.
    std::optional<PracticeLog::Review> review;
    if (tried([&] { review = log_.review(key.first, key.second); }) && review)
        schedule(key, review->box, drawsShown_);
}

void HardQuestions::answerMeasured(qint64 serial, const SpeechMeasures::Measures& measures)
{
    const auto shown = shown_.constFind(serial);
    if (!on_ || shown == shown_.cend())
        return;
    judge(serial, weaknessOf(measures, usualRate(shown->key.first)) != Weakness::None);
}

void HardQuestions::answerScored(qint64 serial, int similarity)
{
    if (on_)
        judge(serial, similarity < kWeakMatch);
}

void HardQuestions::judge(qint64 serial, bool weak)
{
    const auto found = shown_.find(serial);
    if (found == shown_.end())
        return;
    Shown& shown = *found;
    // An answer is weak when any of its figures is: one weak figure outweighs good ones,
    // whichever comes first, and a good answer moves its question up once.
    if (shown.verdict == Verdict::Weak || (!weak && shown.verdict == Verdict::Good))
        return;
    shown.verdict = weak ? Verdict::Weak : Verdict::Good;
    if (weak) {
        schedule(shown.key, 1, shown.drawIndex);
        return;
    }
    std::optional<PracticeLog::Review> review;
    if (!tried([&] { review = log_.review(shown.key.first, shown.key.second); }) || !review)
        return;
    if (review->box >= kLastBox) {
        questionGone(shown.key.first, shown.key.second);
        return;
    }
    schedule(shown.key, review->box + 1, shown.drawIndex);
}

void HardQuestions::schedule(const Key& key, int box, qint64 drawIndex)
{
    if (box == 1)
        dueByCount_.insert(key, drawIndex + kOtherQuestions);
    else
        dueByCount_.remove(key);
    tried([&] { log_.putReview({ key.first, key.second, box, now().addSecs(waitSeconds(box)) }); });
}

std::optional<double> HardQuestions::usualRate(const QString& code)
{
    std::vector<double> rates;
    if (!tried([&] { rates = log_.latestRates(code, kRatesRead); }) || int(rates.size()) < kRatesNeeded)
        return std::nullopt;
    const auto middle = rates.begin() + std::ptrdiff_t(rates.size() / 2);
    std::nth_element(rates.begin(), middle, rates.end());
    return *middle;
}
