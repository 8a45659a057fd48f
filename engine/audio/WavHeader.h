#pragma once
// The layout of a RIFF/WAVE file as its chunks give it: the format and where
// the samples lie. Read without a decoder or a sound device.
#include <cstdint>
#include <filesystem>

namespace engine {

struct WavHeader {
    std::uint16_t formatTag = 0; // 1: plain PCM
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint64_t dataOffset = 0; // of the first sample byte in the file
    std::uint64_t dataBytes = 0;
    std::uint64_t factFrames = 0; // frames of compressed data, when the file says
    bool haveFact = false;

    // False when the file is no WAV or lacks its format or data chunk.
    static bool Read(const std::filesystem::path& file, WavHeader& out);
    // Seconds of sound; 0 when the header cannot tell.
    float Seconds() const;
};

} // namespace engine
