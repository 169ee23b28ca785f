#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The program's own speech, made in memory by espeak-ng: the questions read aloud, and the model
// a learner repeats after, in the same voice and at the same speed, as sound the program can
// play and analyse. The library is opened at the first use, like aubio (it is not needed to
// start the program), and is used by one thread at a time.
namespace ModelSpeech {

inline constexpr const char* kLibrary = "libespeak-ng.so.1";
// Longer questions are modelled in their first half minute only.
inline constexpr double kLongestSeconds = 30;

struct Sound {
    std::vector<float> samples; // mono, full scale at ±1
    int sampleRate = 0;
    bool cut = false; // the text takes longer than the longest model and was cut short
};

// A voice espeak-ng has (its own, and those it finds installed beside it): its name as the
// learner chooses it, and the languages it speaks in espeak-ng's writing ("de", "pt-br").
struct Voice {
    QString name;
    QStringList languages;
};
// Every voice, listed once (espeak-ng reads every voice file to list them). Raises
// std::runtime_error when espeak-ng cannot be loaded.
const std::vector<Voice>& voices();
// Whether a voice speaking `language` (espeak-ng's writing) speaks the language `code` names:
// the same language, or one of its regions, or the language of a region asked for.
bool speaks(const QString& language, const QString& code);

// The espeak-ng voice for a language: the voice chosen for it, when espeak-ng knows that name,
// else the language's own voice by its code ("de", "pt-BR"). Empty when espeak-ng has none.
// Raises std::runtime_error when espeak-ng cannot be loaded.
QString voiceFor(const QString& code, const QString& chosenName = {});
// The words a minute espeak-ng reads at for a reading speed from -1 (slow) to 1 (fast), as the
// speech service does: 170 at 0, half that at -1, 390 at 1.
int wordsPerMinute(double rate);
// `text` spoken by the espeak-ng voice `voice` (a name, a code, "de+f3"), at most
// `longestSeconds` of it. Raises std::runtime_error, saying why, when it cannot be spoken.
Sound speak(
    const QString& text, const QString& voice, int wordsPerMinute, double longestSeconds = kLongestSeconds);

} // namespace ModelSpeech
