#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * std::max(1, channels);
    if (frequency <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<float>(bytes / static_cast<Uint32>(bytesPerFrame)) / static_cast<float>(frequency);
}

std::uint64_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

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

// Length without an audio device: WAV through SDL's own reader, Ogg Vorbis from
// its pages; other formats through SDL_mixer's music decoder, which needs an
// open device.
bool ReadLength(const std::filesystem::path& file, float& seconds) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".wav") {
        SDL_AudioSpec wave{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.string().c_str(), &wave, &buffer, &length)) return false;
        seconds = SecondsOf(length, wave.freq, wave.format, wave.channels);
        SDL_FreeWAV(buffer);
        return true;
    }
    if (ext == ".ogg" && ReadOggVorbisLength(file, seconds)) return true;
    Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    if (!music) return false;
    const double duration = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (duration < 0) return false;
    seconds = static_cast<float>(duration);
    return true;
}
} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float lengthSeconds)
    : name_(std::move(name)), file_(std::move(file)), length_(lengthSeconds) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    float seconds = 0;
    if (!ReadLength(file, seconds)) {
        Log::Error("AudioClip: cannot read " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), file, seconds);
}

Mix_Chunk* AudioClip::Chunk() {
    std::lock_guard lock(mutex_);
    if (chunk_ || chunkTried_) return chunk_;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr; // no device open yet
    chunkTried_ = true;
    chunk_ = Mix_LoadWAV(file_.string().c_str());
    if (!chunk_) {
        Log::Error("AudioClip: cannot decode " + file_.string() + ": " + Mix_GetError());
        return nullptr;
    }
    length_ = SecondsOf(chunk_->alen, frequency, format, channels);
    return chunk_;
}

} // namespace engine
