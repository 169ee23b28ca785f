#pragma once

#include <QString>

#include <optional>
#include <vector>

// The sound of a WAV file as the program records it (16-bit PCM; more channels are mixed to
// one), for measuring.
namespace WaveFile {

struct Sound {
    std::vector<float> samples; // full scale at ±1
    int sampleRate = 0;
};

// Nothing when the file cannot be read or is not 16-bit PCM; `why` then says which.
std::optional<Sound> read(const QString& path, QString* why = nullptr);

} // namespace WaveFile
