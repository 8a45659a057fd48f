/*
 * Streams the samples of a PCM WAV as an endless loop. Open checks the format and places the file
 * at the first sample; Fill then reads on and rewinds at the end, with position_ kept in step with
 * the file.
 */
#include "engine/audio/WavStream.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::unique_ptr<WavStream> WavStream::Open(const std::filesystem::path& file, std::uint32_t rate, int channels,
                                           int bitsPerSample) {
    WavHeader header;
    if (!WavHeader::Read(file, header) || header.formatTag != 1 || header.rate != rate ||
        header.channels != channels || header.bitsPerSample != bitsPerSample ||
        header.blockAlign != channels * bitsPerSample / 8)
        return nullptr;
    // Whole frames only, so a loop never lands inside one.
    header.dataBytes -= header.dataBytes % header.blockAlign;
    // Fill would never end on empty data: it would ask for 0 bytes and rewind for ever.
    if (header.dataBytes == 0) return nullptr;
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    if (!f) return nullptr;
    // From here the stream owns the file, so a failed Rewind closes it too.
    std::unique_ptr<WavStream> stream(new WavStream(f, header));
    if (!stream->Rewind()) return nullptr;
    return stream;
}

WavStream::~WavStream() { std::fclose(file_); }

bool WavStream::Rewind() {
    position_ = 0;
    return std::fseek(file_, static_cast<long>(header_.dataOffset), SEEK_SET) == 0;
}

void WavStream::Fill(std::uint8_t* out, std::size_t bytes) {
    while (bytes > 0) {
        // Stops at the end of the samples, not of the file: with 1000 bytes of data, position 900
        // and 300 wanted, it reads 100, rewinds and reads 200.
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, header_.dataBytes - position_));
        const std::size_t got = std::fread(out, 1, want, file_);
        position_ += got;
        out += got;
        bytes -= got;
        if (got < want) { // the file changed under us: silence, and try from the start next time
            std::memset(out, 0, bytes);
            Rewind();
            return;
        }
        if (position_ == header_.dataBytes && !Rewind()) {
            std::memset(out, 0, bytes);
            return;
        }
    }
}

} // namespace engine
