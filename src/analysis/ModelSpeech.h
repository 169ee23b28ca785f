#pragma once

#include <QString>

#include <vector>

// The model a learner repeats after, spoken in memory by espeak-ng: the same voice and speed
// the language reads its questions with, as sound the program can analyse. The library is
// opened at the first use, like aubio (it is not needed to start the program), and is used by
// one thread at a time.
namespace ModelSpeech {

inline constexpr const char* kLibrary = "libespeak-ng.so.1";
// Longer questions are modelled in their first half minute only.
inline constexpr double kLongestSeconds = 30;

struct Sound {
    std::vector<float> samples; // mono, full scale at ±1
    int sampleRate = 0;
    bool cut = false; // the text takes longer than the longest model and was cut short
};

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
