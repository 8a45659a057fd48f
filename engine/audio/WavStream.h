#pragma once
// A long PCM WAV read from its file a buffer at a time, round and round, so a
// looping music track never sits whole in memory. Fill runs on the sound
// device's output thread; nothing else touches a stream while it plays.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/audio/WavHeader.h"

namespace engine {

class WavStream {
public:
    // Null (no log line: the caller decodes the clip instead) when the file is
    // no plain PCM WAV of exactly this sample format or cannot be opened.
    static std::unique_ptr<WavStream> Open(const std::filesystem::path& file, std::uint32_t rate, int channels,
                                           int bitsPerSample);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    // The next `bytes` of the samples, from the start again after the end; a
    // read error gives silence for the rest (and the stream starts over).
    void Fill(std::uint8_t* out, std::size_t bytes);
    std::uint64_t DataBytes() const { return header_.dataBytes; }

private:
    WavStream(std::FILE* file, const WavHeader& header) : file_(file), header_(header) {}
    bool Rewind();

    std::FILE* file_;
    WavHeader header_;
    std::uint64_t position_ = 0; // into the samples
};

} // namespace engine
