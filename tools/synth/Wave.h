#pragma once
// A mono sample buffer with mixing helpers and a 16-bit PCM WAV writer.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace synth {

class Wave {
public:
    Wave(int sampleRate, double seconds);

    int SampleRate() const { return rate_; }
    std::size_t Size() const { return samples_.size(); }
    double Seconds() const { return static_cast<double>(samples_.size()) / rate_; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }

    // Adds a sample at an index; when wrap is set, indexes past the end wrap
    // around so that a loop's tails sound again at its start.
    void Add(std::size_t index, float value, bool wrap = false);

    // Scales the whole buffer so that its peak is `peak` (0..1).
    void Normalize(float peak);
    // Short fades at both ends against clicks (not for seamless loops).
    void FadeEdges(double seconds);
    float Peak() const;

    // Writes 16-bit little-endian mono PCM; returns false on an I/O error.
    bool WriteWav(const std::filesystem::path& path) const;

private:
    int rate_;
    std::vector<float> samples_;
};

} // namespace synth
