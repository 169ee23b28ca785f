#pragma once

#include <QString>

#include <vector>

// Speech made while the tests run, for measuring: sentences whose syllables were counted by
// hand, joined by silences of known length. Two engines that make speech in different ways:
// espeak-ng (formants, in the program) and Festival or flite (diphones and statistical voices
// built from recordings of human speakers), so that what is measured is speech, not one voice.
namespace SpokenFixture {

enum class Engine { EspeakNg, Festival, Flite };

// A voice of one engine: for espeak-ng a voice name with its variant ("de", "de+Annie"); for
// Festival a voice's function without its "voice_" ("kal_diphone", "cmu_us_slt_arctic_hts");
// for flite one of its voices ("slt", "awb"). `pace` stretches every sound's length: 1.6 is a
// learner's slow speech.
struct Voice {
    Engine engine = Engine::EspeakNg;
    QString name;
    double pace = 1.0;

    // "espeak-ng de", "festival kal_diphone x1.6": for a test's messages.
    QByteArray describe() const;
};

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
// One sentence in any engine's voice, its leading and trailing silence cut. Empty when the
// engine is not installed or fails; `why` then says which.
Sound sentence(const Voice& voice, const QString& text, QString* why = nullptr);
// Appends `seconds` of silence (or of a quiet noise at `noiseDb` dB below full scale).
void addSilence(Sound& sound, double seconds, double noiseDb = -200);
void append(Sound& sound, const Sound& more);
// A steady tone, a mains hum (50 Hz with its harmonics) or silence, for what is not speech.
Sound tone(double hz, double seconds, int sampleRate = 44100, double level = 0.3);
Sound hum(double seconds, int sampleRate = 44100);
// The room a real answer is recorded in, made in code: what is added to the clean speech (its
// level set against the speech's own, the silence around it left out of that level).
enum class Room { Clean, PinkNoise20, PinkNoise15, Hum50, Hum150, Quiet, Dither, Reverb, Telephone };
void putInRoom(Sound& sound, Room room);
// Writes 16-bit PCM mono; false when it cannot.
bool writeWave(const Sound& sound, const QString& path);

} // namespace SpokenFixture
