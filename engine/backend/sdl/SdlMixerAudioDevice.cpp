/*
 * Plays clips on SDL_mixer channels and hands out voice numbers for them. Play finds a free
 * channel, attaches either a file stream or the clip's decoded samples, sets the volume and only
 * then starts it. A voice stands for a channel and its generation, so a number kept after another
 * sound took the channel finds nothing. The lock mutex_ guards the channel, voice and release
 * lists; the private helpers expect it held, and the mixer callbacks do not take it. ReleaseIdle
 * frees idle samples, and Rest pauses the output once nothing audible plays.
 */
#include "engine/backend/sdl/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/WavStream.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kFrequency = 32000;
constexpr int kInitialChannels = 16;
// Rounds to SDL_mixer's 0 to 128 scale: 0.5 gives 64, and 0.003 gives 0, which Rest then counts as
// silent.
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Whole frames divided by the rate: 64000 bytes of 16-bit mono are 32000 frames, one second at
// 32000 Hz. An unusable rate or format gives 0 instead of a division by zero.
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * std::max(1, channels);
    if (frequency <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<float>(bytes / static_cast<Uint32>(bytesPerFrame)) / static_cast<float>(frequency);
}

// A clip's samples decoded for the open mixer.
class MixerChunk : public AudioClip::Decoded {
public:
    // Takes ownership of the chunk, which is freed with this object.
    MixerChunk(Mix_Chunk* chunk, bool compressed) : chunk(chunk), compressed(compressed) {}
    ~MixerChunk() override { Mix_FreeChunk(chunk); }
    Mix_Chunk* chunk;
    bool compressed; // decoded from a compressed file: worth letting go once heard
};

// Decoded on first play (Mix_LoadWAV); the length is then taken from the samples.
MixerChunk* ChunkOf(AudioClip& clip) {
    return clip.DecodedAs<MixerChunk>([](AudioClip& c) -> std::unique_ptr<AudioClip::Decoded> {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // Fails when the mixer is not open. Mix_LoadWAV converts to this output format, so the
        // length must be worked out from it and not from the file's own.
        if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(c.File().string().c_str());
        if (!chunk) {
            Log::Error("AudioClip: cannot decode " + c.File().string() + ": " + Mix_GetError());
            return nullptr;
        }
        c.SetLength(SecondsOf(chunk->alen, frequency, format, channels));
        // A plain WAV's samples are about its file's size; a compressed file's grew many times when decoded.
        std::error_code error;
        const auto fileBytes = std::filesystem::file_size(c.File(), error);
        // A 100 KB file counts as compressed once its samples exceed 150 KB. A WAV converted to
        // twice its rate passes that mark too, and so does a file whose size cannot be read.
        const bool compressed = error || static_cast<std::uintmax_t>(chunk->alen) > fileBytes + fileBytes / 2;
        return std::make_unique<MixerChunk>(chunk, compressed);
    });
}

// Runs on the mixer's thread, before the channel's volume is applied: the
// channel's silent samples are replaced by the file's next ones.
void StreamEffect(int, void* samples, int bytes, void* stream) {
    // Touches only the stream, so the mixer's thread needs no mutex_ here.
    static_cast<WavStream*>(stream)->Fill(static_cast<std::uint8_t*>(samples), static_cast<std::size_t>(bytes));
}

// The channel halted (or the mixer closed): the stream and its file go.
void StreamDone(int, void* stream) { delete static_cast<WavStream*>(stream); }

constexpr int kSilenceFrames = 4096;
// Static because Mix_QuickLoad_RAW keeps the pointer and copies nothing. At 32000 Hz the 4096
// frames last 0.128 seconds, then the channel loops.
Sint16 silenceSamples[kSilenceFrames * 2] = {};
} // namespace

std::unique_ptr<AudioDevice> SdlMixerAudioDevice::OpenOrRecord() {
    if (auto mixer = Open()) return mixer;
    Log::Info("Audio: no sound device, recording sounds instead");
    return std::make_unique<RecordingAudioDevice>();
}

// Opens the file as music only to ask its duration and never plays it. On failure, or when the
// duration is unknown (negative), seconds is left as it was.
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
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for; streaming compares
    // files with what was really opened.
    Mix_QuerySpec(&device->frequency_, &format, &device->outputChannels_);
    // Streaming copies the file's bytes as they are: only where they are the output's own format.
    if (format == AUDIO_S16LSB)
        device->silence_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silenceSamples),
                                             static_cast<Uint32>(kSilenceFrames * 2 * std::max(1, device->outputChannels_)));
    // Indexes here are the mixer's channel numbers, so this vector must grow together with the
    // mixer's channels.
    device->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
    // SDL_mixer does not say which SDL device it opened; it is the one playing.
    for (SDL_AudioDeviceID id = 1; id < 64 && !device->device_; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device->device_ = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("Audio: SDL_mixer on ") + (driver ? driver : "?"));
    return device;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Halting comes first: it makes the mixer delete the streams through StreamDone, and no
    // channel still reads samples when the clips and the silence are let go below.
    Mix_HaltChannel(-1);
    channels_.clear();
    if (silence_) Mix_FreeChunk(silence_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice SdlMixerAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    std::lock_guard lock(mutex_);
    // Needed here because ApplyVolume wakes the output only for a channel already playing, and
    // this one has not started yet.
    Resume();
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // All channels are busy, so their number doubles, for example from 16 to 32; existing
        // channels keep their numbers and the voices stay valid.
        const int count = Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2);
        channels_.resize(static_cast<std::size_t>(count));
        channel = Mix_GroupAvailable(-1);
        if (channel < 0) return 0;
    }
    const bool streamed = loop && PlayStreamed(channel, *clip);
    Mix_Chunk* chunk = streamed ? silence_ : DecodedChunk(clip);
    if (!chunk) return 0;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // Cuts off older voices of this channel: one that recorded generation 7 no longer matches once
    // this makes it 8.
    ++c.generation;
    c.clip = clip;
    c.volume = volume;
    c.loop = loop;
    c.startTicks = SDL_GetTicks64();
    ApplyVolume(channel); // before it starts, so it never blares for a moment
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play " + clip->Name() + ": " + Mix_GetError());
        // Nothing started, so no halt will come to free the stream; unregistering the effect calls
        // StreamDone, which does.
        if (streamed) Mix_UnregisterAllEffects(channel);
        c.clip.reset();
        return 0;
    }
    const Voice voice = NextVoiceId();
    voices_[voice] = VoiceRef{channel, c.generation};
    // A sound that ends by itself leaves its entry behind. Past 256 entries the finished and
    // replaced ones are swept out, while voices still playing stay.
    if (voices_.size() > 256)
        std::erase_if(voices_, [this](const auto& entry) {
            const auto& ref = entry.second;
            return channels_[static_cast<std::size_t>(ref.channel)].generation != ref.generation ||
                   !Mix_Playing(ref.channel);
        });
    // Only after the start, when the new clip counts as playing and cannot lose its samples.
    ReleaseIdle();
    return voice;
}

bool SdlMixerAudioDevice::PlayStreamed(int channel, const AudioClip& clip) {
    if (!silence_) return false;
    std::error_code error;
    // On failure file_size returns the largest value, which passes the size test, so the error has
    // to be checked as well.
    if (std::filesystem::file_size(clip.File(), error) < kStreamFromBytes || error) return false;
    auto stream = WavStream::Open(clip.File(), static_cast<std::uint32_t>(frequency_), outputChannels_, 16);
    if (!stream) return false;
    // From here the mixer owns the stream: StreamDone deletes it when the channel halts.
    if (!Mix_RegisterEffect(channel, StreamEffect, StreamDone, stream.get())) {
        Log::Error("Audio: cannot stream " + clip.Name() + ": " + Mix_GetError());
        return false;
    }
    // Only after the effect is registered; until then the unique_ptr still deletes the stream on
    // the failure path.
    stream.release();
    return true;
}

// The clip keeps ownership of the returned chunk. A compressed clip has a single entry in
// releasable_, refreshed on each play; playCount_ is a running number that only serves to order
// the entries by last use.
Mix_Chunk* SdlMixerAudioDevice::DecodedChunk(const AudioClipPtr& clip) {
    MixerChunk* decoded = ChunkOf(*clip);
    if (!decoded) return nullptr;
    if (decoded->compressed) {
        auto it = std::find_if(releasable_.begin(), releasable_.end(),
                               [&](const Releasable& r) { return r.clip.lock() == clip; });
        if (it == releasable_.end()) it = releasable_.insert(releasable_.end(), Releasable{clip});
        it->bytes = decoded->chunk->alen;
        it->lastPlayed = ++playCount_;
    }
    return decoded->chunk;
}

bool SdlMixerAudioDevice::Plays(const AudioClip& clip) const {
    // The clip pointer alone is not enough, since a channel holds its last clip after the sound
    // has ended.
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i)
        if (channels_[static_cast<std::size_t>(i)].clip.get() == &clip && Mix_Playing(i)) return true;
    return false;
}

void SdlMixerAudioDevice::ReleaseIdle() {
    std::erase_if(releasable_, [](const Releasable& r) { return r.clip.expired(); });
    // Most recently played first: those are kept while the budget lasts.
    std::sort(releasable_.begin(), releasable_.end(),
              [](const Releasable& a, const Releasable& b) { return a.lastPlayed > b.lastPlayed; });
    // Counts idle clips only. With a budget of 1024 KB and idle clips of 600, 500 and 300 KB,
    // newest first, the 600 stays, the 500 goes (1100 is too much) and the older 300 stays (900
    // fits).
    std::size_t kept = 0;
    std::erase_if(releasable_, [&](const Releasable& r) {
        const AudioClipPtr clip = r.clip.lock();
        if (!clip) return true; // its last owner let it go meanwhile
        if (Plays(*clip)) return false;
        if (kept + r.bytes <= idleBudget_) {
            kept += r.bytes;
            return false;
        }
        // The clip itself lives on; its next play decodes it again and DecodedChunk lists it anew.
        clip->ReleaseDecoded();
        return true;
    });
}

void SdlMixerAudioDevice::SetIdleDecodedBudget(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    idleBudget_ = bytes;
    ReleaseIdle();
}

int SdlMixerAudioDevice::ChannelOf(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const auto [channel, generation] = it->second;
    // Rejects both a channel since reused by another sound and one whose sound has finished.
    if (channels_[static_cast<std::size_t>(channel)].generation != generation || !Mix_Playing(channel)) return -1;
    return channel;
}

void SdlMixerAudioDevice::ApplyVolume(int channel) {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    const int volume = muted_ ? 0 : ToMixVolume(c.volume);
    // Rest may have paused the output while this channel was silent; without this, turning it up
    // would stay unheard.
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
    ReleaseIdle();
    // True is also the answer when the output device is unknown, though nothing gets paused then.
    if (paused_ || !device_) return true;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i)
        if (Mix_Playing(i) && Mix_Volume(i, -1) > 0) return false;
    // Silent (muted loops keep their place): the output thread stops mixing silence.
    paused_ = true;
    // Channels stay allocated and keep their position until Resume.
    SDL_PauseAudioDevice(device_, 1);
    return true;
}

void SdlMixerAudioDevice::SetVolume(Voice voice, float volume) {
    std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // Stored even while muted, so that unmuting brings back the latest volume.
    channels_[static_cast<std::size_t>(channel)].volume = volume;
    ApplyVolume(channel);
}

void SdlMixerAudioDevice::Stop(Voice voice) {
    std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    // Erased even if the sound had already ended, so the entry does not wait for the sweep in
    // Play.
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
    // Clock time is folded into the loop: 23 seconds into a 10 second clip gives 3. A one-shot is
    // capped at its length instead, and an unknown length gives 0.
    if (c.loop && length > 0) return std::fmod(elapsed, length);
    return std::min(elapsed, length);
}

void SdlMixerAudioDevice::SetMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
    // Each channel's own volume is untouched, so unmuting restores it, and an audible one wakes a
    // resting output through ApplyVolume.
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) ApplyVolume(i);
}

bool SdlMixerAudioDevice::IsMuted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

} // namespace engine
