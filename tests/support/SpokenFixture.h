#pragma once

#include <QString>

#include <vector>

// Speech made with espeak-ng while the tests run, for measuring: sentences whose syllables
// were counted by hand, joined by silences of known length.
namespace SpokenFixture {

struct Sound {
    std::vector<float> samples; // mono, full scale at ±1
    int sampleRate = 0;
    // The time from the first to the last sound of each sentence, silences at its ends cut.
    double spokenSeconds = 0;
};

// One sentence in the espeak-ng voice `voice` ("de", "fr", or with a variant, "de+Annie"),
// at `wordsPerMinute` (espeak-ng's default 175), its leading and trailing silence cut. Empty
// when espeak-ng cannot speak.
Sound sentence(const QString& voice, const QString& text, int wordsPerMinute = 175);
// Appends `seconds` of silence (or of a quiet noise at `noiseDb` dB below full scale).
void addSilence(Sound& sound, double seconds, double noiseDb = -200);
void append(Sound& sound, const Sound& more);
// A steady tone, a mains hum (50 Hz with its harmonics) or silence, for what is not speech.
Sound tone(double hz, double seconds, int sampleRate = 44100, double level = 0.3);
Sound hum(double seconds, int sampleRate = 44100);
// Writes 16-bit PCM mono; false when it cannot.
bool writeWave(const Sound& sound, const QString& path);

} // namespace SpokenFixture
