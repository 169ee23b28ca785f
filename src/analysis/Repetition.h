#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// How closely a learner's repetition follows a model sentence, whoever says it: the speech of
// each (found as SpeechMeasures finds it, so that a room's noise and digital silence compare
// alike), aligned in time by dynamic time warping over spectra normalised per speaker (MFCCs),
// and judged in four parts: how complete it was, its rhythm, its melody (the pitch in
// semitones from each speaker's own median, so voices of different height compare) and its
// sounds.
namespace Repetition {

inline constexpr int kFrameMs = 10;
// The first MFCCs (the spectrum's broad shape: where a voice's formants lie, not its own colour)
// and their changes from frame to frame.
inline constexpr int kCepstra = 5;
inline constexpr int kDimensions = 2 * kCepstra;
using Cepstrum = std::array<float, kDimensions>;

// The speech of one utterance: its frames from its first speech to its last, the pauses between
// (silences of a pause's length and more, as SpeechMeasures finds them) taken out, so that a
// halting repetition is compared by what was said and its pauses are judged as rhythm.
struct Features {
    std::vector<Cepstrum> mfcc; // each dimension of mean 0 and variance 1 over the utterance
    std::vector<float> semitones; // from the speaker's median pitch; NaN where unvoiced
    std::vector<float> loudnessDb;
    std::vector<int> atMs; // when each frame was said, from the first speech (empty: every 10 ms)
    std::vector<int> nuclei; // the frames of the syllables' peaks, in order
    int syllables = 0; // as SpeechMeasures counts them
    // Speech of at least 100 ms.
    bool heard() const { return syllables > 0 && mfcc.size() >= 10; }
    // When frame `frame` was said, in milliseconds from the first speech.
    int msAt(std::size_t frame) const { return frame < atMs.size() ? atMs[frame] : int(frame) * kFrameMs; }
};

// `samples` are mono, full scale at ±1.
Features features(const float* samples, std::size_t count, int sampleRate);
inline Features features(const std::vector<float>& samples, int sampleRate)
{
    return features(samples.data(), samples.size(), sampleRate);
}

// The cheapest path through the frame distances, from both starts to both ends, in steps of
// one frame on either side or both, kept within a band around the line between those ends;
// `cost` is its mean distance per step.
struct Alignment {
    std::vector<std::pair<int, int>> path;
    double cost = 0;
    double typical = 0; // the mean distance between any frame of one and any of the other
    // The root mean square of how far the path lies from the straight line between the two
    // ends, in shares of each utterance's length: near 0 for the same words at another pace.
    double stray = 0;
    std::vector<float> distances; // between the two frames of each point of the path
};
Alignment align(const std::vector<Cepstrum>& a, const std::vector<Cepstrum>& b);

// An answer is compared in its first this many times the model's length at most.
inline constexpr std::size_t kLongestAnswerShare = 3;

// Where a repetition strayed furthest from its model, for a learner to listen for.
enum class Weakness {
    None,
    OtherWords, // the answer was not the model's words at all (no stretch)
    Missing, // a stretch of the model found nothing in the answer
    Pauses, // the answer paused, or changed its pace, where the model did not
    FlatWhereRising, // the answer's melody stayed flat where the model's rose
    FlatWhereFalling, // ... where the model's fell
    OtherMelody, // the answer's melody moved where the model's did not, or the other way
};

// Four parts a learner can follow, each 0 to 1:
// - complete: how much of the model was said (its words rather than others, its syllables
//   heard, no stretch of it unmatched);
// - rhythm: the timing of the speech and its pauses against the model's, an overall slower or
//   faster pace allowed for;
// - melody: the pitch's rises and falls along the alignment, their shape and their size;
// - sounds: the spectra along the alignment, each speaker's own colour normalised away.
struct Score {
    int value = 0; // 0 to 100; 0 when nothing was heard
    bool heard = false;
    bool answerCut = false; // the answer ran over kLongestAnswerShare times the model's length
    double complete = 0;
    double rhythm = 0;
    double melody = 0;
    double sounds = 0;
    // How far apart the two are: the path's cost against what chance gives (near 0 for the
    // model itself, 1 and more for other words).
    double apart = 1;
    // The weakest part's stretch of the model, in shares of its length (from < to when there
    // is one worth showing).
    Weakness weakness = Weakness::None;
    double weakFrom = 0;
    double weakTo = 0;
};
// The score from its parts: as much of the model as was said, refined by how well it sounded,
// its rhythm and its melody.
int combined(double complete, double rhythm, double melody, double sounds);
// `alignment`, when given, receives the alignment the score was judged on (left empty when
// nothing was heard).
Score compare(const Features& model, const Features& answer, Alignment* alignment = nullptr);

// The two melodies for a picture, on the model's time: for each of its frames (at most
// `points`, evenly taken) the model's pitch and the answer's at the frame aligned with it, in
// semitones from each speaker's median (NaN where unvoiced), over both loudnesses in dB.
struct Melodies {
    double seconds = 0; // the model's length
    std::vector<float> model;
    std::vector<float> answer;
    std::vector<float> modelDb;
    std::vector<float> answerDb;
    // The stretch to listen for, in shares of the model's length, and what it is.
    Weakness weakness = Weakness::None;
    double weakFrom = 0;
    double weakTo = 0;
};
Melodies melodies(
    const Features& model, const Features& answer, const Alignment& alignment, std::size_t points = 300);

} // namespace Repetition
