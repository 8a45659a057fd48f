#include "engine/backend/sdl/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kFrequency = 32000;
constexpr int kInitialChannels = 16;
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * std::max(1, channels);
    if (frequency <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<float>(bytes / static_cast<Uint32>(bytesPerFrame)) / static_cast<float>(frequency);
}

// A clip's samples decoded for the open mixer.
class MixerChunk : public AudioClip::Decoded {
public:
    explicit MixerChunk(Mix_Chunk* chunk) : chunk(chunk) {}
    ~MixerChunk() override { Mix_FreeChunk(chunk); }
    Mix_Chunk* chunk;
};

// Decoded on first play (Mix_LoadWAV); the length is then taken from the samples.
Mix_Chunk* ChunkOf(AudioClip& clip) {
    auto* decoded = clip.DecodedAs<MixerChunk>([](AudioClip& c) -> std::unique_ptr<AudioClip::Decoded> {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(c.File().string().c_str());
        if (!chunk) {
            Log::Error("AudioClip: cannot decode " + c.File().string() + ": " + Mix_GetError());
            return nullptr;
        }
        c.SetLength(SecondsOf(chunk->alen, frequency, format, channels));
        return std::make_unique<MixerChunk>(chunk);
    });
    return decoded ? decoded->chunk : nullptr;
}
} // namespace

std::unique_ptr<AudioDevice> SdlMixerAudioDevice::OpenOrRecord() {
    if (auto mixer = Open()) return mixer;
    Log::Info("Audio: no sound device, recording sounds instead");
    return std::make_unique<RecordingAudioDevice>();
}

bool SdlMixerAudioDevice::ReadLength(const std::filesystem::path& file, float& seconds) const {
    Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    if (!music) return false;
    const double duration = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (duration < 0) return false;
    seconds = static_cast<float>(duration);
    return true;
}

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no audio subsystem: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // The game's sounds are 32 kHz mono: at that rate a sound is kept as its
    // file holds it (converted to 44.1 kHz stereo, SDL_mixer kept a buffer of
    // up to 16 times the file, 32 MB for the music).
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Info(std::string("Audio: cannot open an audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioDevice> device(new SdlMixerAudioDevice());
    device->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
    // SDL_mixer does not say which SDL device it opened; it is the one playing.
    for (SDL_AudioDeviceID id = 1; id < 64 && !device->device_; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device->device_ = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("Audio: SDL_mixer on ") + (driver ? driver : "?"));
    return device;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Mix_HaltChannel(-1);
    channels_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice SdlMixerAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkOf(*clip);
    if (!chunk) return 0;
    std::lock_guard lock(mutex_);
    Resume();
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        const int count = Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2);
        channels_.resize(static_cast<std::size_t>(count));
        channel = Mix_GroupAvailable(-1);
        if (channel < 0) return 0;
    }
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    ++c.generation;
    c.clip = clip;
    c.volume = volume;
    c.loop = loop;
    c.startTicks = SDL_GetTicks64();
    ApplyVolume(channel); // before it starts, so it never blares for a moment
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play " + clip->Name() + ": " + Mix_GetError());
        c.clip.reset();
        return 0;
    }
    const Voice voice = NextVoiceId();
    voices_[voice] = VoiceRef{channel, c.generation};
    if (voices_.size() > 256)
        std::erase_if(voices_, [this](const auto& entry) {
            const auto& ref = entry.second;
            return channels_[static_cast<std::size_t>(ref.channel)].generation != ref.generation ||
                   !Mix_Playing(ref.channel);
        });
    return voice;
}

int SdlMixerAudioDevice::ChannelOf(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const auto [channel, generation] = it->second;
    if (channels_[static_cast<std::size_t>(channel)].generation != generation || !Mix_Playing(channel)) return -1;
    return channel;
}

void SdlMixerAudioDevice::ApplyVolume(int channel) {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    const int volume = muted_ ? 0 : ToMixVolume(c.volume);
    if (volume > 0 && Mix_Playing(channel)) Resume();
    Mix_Volume(channel, volume);
}

void SdlMixerAudioDevice::Resume() {
    if (!paused_) return;
    paused_ = false;
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlMixerAudioDevice::Rest() {
    std::lock_guard lock(mutex_);
    if (paused_ || !device_) return true;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i)
        if (Mix_Playing(i) && Mix_Volume(i, -1) > 0) return false;
    // Silent (muted loops keep their place): the output thread stops mixing silence.
    paused_ = true;
    SDL_PauseAudioDevice(device_, 1);
    return true;
}

void SdlMixerAudioDevice::SetVolume(Voice voice, float volume) {
    std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[static_cast<std::size_t>(channel)].volume = volume;
    ApplyVolume(channel);
}

void SdlMixerAudioDevice::Stop(Voice voice) {
    std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voices_.erase(voice);
}

void SdlMixerAudioDevice::StopAll() {
    std::lock_guard lock(mutex_);
    Mix_HaltChannel(-1);
    voices_.clear();
}

bool SdlMixerAudioDevice::IsPlaying(Voice voice) const {
    std::lock_guard lock(mutex_);
    return ChannelOf(voice) >= 0;
}

float SdlMixerAudioDevice::PlaybackTime(Voice voice) const {
    std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel < 0) return 0;
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    const float elapsed = static_cast<float>(SDL_GetTicks64() - c.startTicks) / 1000.0f;
    const float length = c.clip ? c.clip->Length() : 0;
    if (c.loop && length > 0) return std::fmod(elapsed, length);
    return std::min(elapsed, length);
}

void SdlMixerAudioDevice::SetMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) ApplyVolume(i);
}

bool SdlMixerAudioDevice::IsMuted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

} // namespace engine
