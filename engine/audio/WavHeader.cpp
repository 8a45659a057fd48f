/*
 * Walks the chunks of a RIFF/WAVE file in order, taking what it needs from "fmt " and "fact" and
 * stopping at "data", whose samples it measures but does not read. Seconds then works out the
 * length from these numbers alone.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "engine/audio/LittleEndian.h"

namespace engine {

bool WavHeader::Read(const std::filesystem::path& file, WavHeader& out) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff + 8), 4) != "WAVE")
        return false;
    WavHeader h;
    bool haveFormat = false;
    unsigned char header[8];
    while (in.read(reinterpret_cast<char*>(header), 8)) {
        const std::string_view id(reinterpret_cast<char*>(header), 4);
        const std::uint64_t size = LittleEndian(header + 4, 4);
        if (id == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            h.formatTag = static_cast<std::uint16_t>(LittleEndian(fmt, 2));
            h.channels = static_cast<std::uint16_t>(LittleEndian(fmt + 2, 2));
            h.rate = static_cast<std::uint32_t>(LittleEndian(fmt + 4, 4));
            h.blockAlign = static_cast<std::uint16_t>(LittleEndian(fmt + 12, 2));
            h.bitsPerSample = static_cast<std::uint16_t>(LittleEndian(fmt + 14, 2));
            haveFormat = true;
            // Skips what is left of the chunk plus the pad byte after an odd size: size 18 skips
            // 2, size 17 skips 1 + 1.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "fact" && size >= 4) {
            unsigned char fact[4];
            if (!in.read(reinterpret_cast<char*>(fact), 4)) return false;
            h.factFrames = LittleEndian(fact, 4);
            h.haveFact = true;
            in.seekg(static_cast<std::streamoff>(size - 4 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // The format must come before the samples; a "fact" chunk after them is not seen, as
            // reading ends here.
            if (!haveFormat) return false;
            h.dataOffset = static_cast<std::uint64_t>(in.tellg());
            // A data size past the end of the file (a cut-off download) counts only what is there.
            in.seekg(0, std::ios::end);
            const auto end = static_cast<std::uint64_t>(in.tellg());
            h.dataBytes = std::min<std::uint64_t>(size, end > h.dataOffset ? end - h.dataOffset : 0);
            // The caller's header is written only here, so a failed read leaves it as it was.
            out = h;
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return false;
}

float WavHeader::Seconds() const {
    if (rate == 0 || (!haveFact && blockAlign == 0)) return 0;
    // With blocks of 4 bytes, 352800 data bytes are 88200 frames, which at 44100 Hz last 2 s. The
    // division drops a partial block.
    const std::uint64_t frames = haveFact ? factFrames : dataBytes / blockAlign;
    return static_cast<float>(static_cast<double>(frames) / static_cast<double>(rate));
}

} // namespace engine
