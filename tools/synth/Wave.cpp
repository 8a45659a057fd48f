/*
 * Holds the samples that the voices add into, and scales, fades and saves them. Values may exceed
 * 1 while mixing, as floats have room for it; Normalize brings the peak to the wanted level, and
 * WriteWav clamps what is still outside.
 */
#include "tools/synth/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

// Rounds up, so a fraction of a sample still gets its place.
Wave::Wave(int sampleRate, double seconds)
    : rate_(sampleRate), samples_(static_cast<std::size_t>(std::ceil(seconds * sampleRate)), 0.0f) {}

void Wave::Add(std::size_t index, float value, bool wrap) {
    if (samples_.empty()) return;
    if (index >= samples_.size()) {
        if (!wrap) return;
        // The modulo also handles tails longer than the whole buffer, which go round several
        // times.
        index %= samples_.size();
    }
    samples_[index] += value;
}

float Wave::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Wave::Normalize(float peak) {
    const float current = Peak();
    // A silent or empty buffer has no peak to scale by, and dividing by it would fail.
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& s : samples_) s *= gain;
}

void Wave::FadeEdges(double seconds) {
    // At most half the buffer is used per side, so the fades don't overlap. If n is 0 the loop and
    // its division are skipped.
    const std::size_t n = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * rate_));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= g;
        samples_[samples_.size() - 1 - i] *= g;
    }
}

namespace {
// Writes the low byte first, whatever the byte order of the machine.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
} // namespace

bool Wave::WriteWav(const std::filesystem::path& path) const {
    // Writing beside the target and renaming afterwards keeps a partly written file from taking
    // its name. The inner block closes the stream before the rename.
    const auto tmp = std::filesystem::path(path).concat(".tmp");
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
        out.write("RIFF", 4);
        // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
        // data header make 36.
        Put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1);  // PCM
        Put16(out, 1);  // mono
        Put32(out, static_cast<std::uint32_t>(rate_));
        Put32(out, static_cast<std::uint32_t>(rate_ * 2));
        Put16(out, 2);
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, dataBytes);
        for (float s : samples_) {
            const float c = std::clamp(s, -1.0f, 1.0f);
            Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
        }
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

} // namespace synth
