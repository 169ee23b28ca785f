#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// How closely a learner's repetition follows a model sentence: what was said (the spectra,
// as MFCCs), the melody (the pitch curve in semitones from each speaker's own median, so voices
// of different height compare) and the rhythm (the lengths), over their alignment in time by
// dynamic time warping.
namespace Repetition {

inline constexpr int kFrameMs = 10;
inline constexpr int kCoefficients = 13;
using Cepstrum = std::array<float, kCoefficients>;

// The frames of one utterance, its silence trimmed at both ends.
struct Features {
    std::vector<Cepstrum> mfcc; // mean-normalised over the utterance
    std::vector<float> semitones; // from the speaker's median pitch; NaN where unvoiced
    std::vector<float> loudnessDb;
    int syllables = 0; // as SpeechMeasures counts them
    // Speech of at least 100 ms.
    bool heard() const { return syllables > 0 && mfcc.size() >= 10; }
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
};
Alignment align(const std::vector<Cepstrum>& a, const std::vector<Cepstrum>& b);

// An answer is compared in its first this many times the model's length at most.
inline constexpr std::size_t kLongestAnswerShare = 3;

struct Score {
    int value = 0; // 0 to 100; 0 when nothing was heard
    bool heard = false;
    bool answerCut = false; // the answer ran over kLongestAnswerShare times the model's length
    double said = 0; // each part 0 to 1
    double melody = 0;
    double rhythm = 0;
};
// The score from its parts (each 0 to 1): what was said decides, and the melody and the rhythm
// refine a repetition of the same words, by up to a fifth.
int combined(double said, double melody, double rhythm);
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
};
Melodies melodies(
    const Features& model, const Features& answer, const Alignment& alignment, std::size_t points = 300);

} // namespace Repetition
