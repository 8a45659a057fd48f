#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * std::max(1, channels);
    if (frequency <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<float>(bytes / static_cast<Uint32>(bytesPerFrame)) / static_cast<float>(frequency);
}

// Length without an audio device: WAV through SDL's own reader, other formats
// through SDL_mixer's music decoder.
bool ReadLength(const std::filesystem::path& file, float& seconds) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".wav") {
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return false;
        seconds = SecondsOf(length, spec.freq, spec.format, spec.channels);
        SDL_FreeWAV(buffer);
        return true;
    }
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
