#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/LittleEndian.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Ogg Vorbis length from the container alone: the sample rate in the
// identification header of the first page, the sample count in the granule
// position of the last page. Needs no decoder and no audio device.
bool ReadOggVorbisLength(const std::filesystem::path& file, float& seconds) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> head(4096);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.size() < 28 || std::string_view(reinterpret_cast<const char*>(head.data()), 4) != "OggS") return false;
    const std::size_t packet = 27 + head[26]; // after the page header and its segment table
    if (packet + 16 > head.size() || head[packet] != 1 ||
        std::string_view(reinterpret_cast<const char*>(&head[packet + 1]), 6) != "vorbis")
        return false;
    const auto rate = LittleEndian(&head[packet + 12], 4);
    if (rate == 0) return false;

    // The last page begins within the last 64 KiB (a page is at most 65,307 bytes).
    in.clear();
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    const std::size_t tailSize = std::min<std::size_t>(size, 65536 + 27);
    std::vector<unsigned char> tail(tailSize);
    in.seekg(static_cast<std::streamoff>(size - tailSize));
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tailSize));
    if (static_cast<std::size_t>(in.gcount()) != tailSize) return false;
    for (std::size_t i = tailSize >= 27 ? tailSize - 27 : 0;; --i) {
        if (tail[i] == 'O' && tail[i + 1] == 'g' && tail[i + 2] == 'g' && tail[i + 3] == 'S' && tail[i + 4] == 0) {
            const auto granule = LittleEndian(&tail[i + 6], 8);
            if (granule != ~std::uint64_t{0}) { // -1: no packet ends on this page
                seconds = static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
                return true;
            }
        }
        if (i == 0) return false;
    }
}

// WAV length from the RIFF chunks: the frame count of the "fact" chunk when
// there is one (compressed data), else the data size over the block size.
bool ReadWavLength(const std::filesystem::path& file, float& seconds) {
    WavHeader header;
    if (!WavHeader::Read(file, header) || header.rate == 0 || (!header.haveFact && header.blockAlign == 0)) return false;
    seconds = header.Seconds();
    return true;
}

// Length without a sound device: WAV from its header, Ogg Vorbis from its
// pages; other formats through the current device's decoder (which may need
// an open device).
bool ReadLength(const std::filesystem::path& file, float& seconds) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".wav" && ReadWavLength(file, seconds)) return true;
    if (ext == ".ogg" && ReadOggVorbisLength(file, seconds)) return true;
    return AudioDevice::Current().ReadLength(file, seconds);
}
} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float lengthSeconds)
    : name_(std::move(name)), file_(std::move(file)), length_(lengthSeconds) {}

AudioClip::~AudioClip() = default;

void AudioClip::ReleaseDecoded() {
    std::unique_ptr<Decoded> gone;
    {
        std::lock_guard lock(mutex_);
        gone = std::move(decoded_);
        decodeTried_ = false;
    }
}

bool AudioClip::HasDecoded() const {
    std::lock_guard lock(mutex_);
    return decoded_ != nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    float seconds = 0;
    if (!ReadLength(file, seconds)) {
        Log::Error("AudioClip: cannot read " + file.string() + ": not a sound file the sound device reads");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), file, seconds);
}

} // namespace engine
