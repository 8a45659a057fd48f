#pragma once
// Sound through SDL_mixer: every voice takes a free mixer channel (more are
// allocated when all are busy), so looping background tracks keep their own
// volumes and one-shots play on top of them. A long looping PCM WAV (the
// music) is streamed from its file on its channel instead of decoded whole;
// a clip decoded from a compressed file (a read-aloud voice) lets its samples
// go once it has finished, apart from the most recent ones within a small budget.
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioDevice : public AudioDevice {
public:
    // Null when no audio device can be opened (the reason is logged).
    static std::unique_ptr<SdlMixerAudioDevice> Open();
    // SDL_mixer when an audio device opens; otherwise the recording device (logged).
    static std::unique_ptr<AudioDevice> OpenOrRecord();
    ~SdlMixerAudioDevice() override;

    std::string Name() const override { return "SDL_mixer"; }
    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void StopAll() override;
    bool IsPlaying(Voice voice) const override;
    float PlaybackTime(Voice voice) const override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override;
    // Formats other than WAV and Ogg Vorbis, through SDL_mixer's music decoder.
    bool ReadLength(const std::filesystem::path& file, float& seconds) const override;
    bool Rest() override;

    // Bytes of decoded compressed clips kept once they have finished playing.
    void SetIdleDecodedBudget(std::size_t bytes);
    static constexpr std::size_t kIdleDecodedBudget = 1024 * 1024;
    // Looping PCM WAV files of the mixer's format from this size on are streamed.
    static constexpr std::uint64_t kStreamFromBytes = 256 * 1024;

private:
    SdlMixerAudioDevice() = default;
    // A compressed clip's decoded samples, to be let go when it is idle.
    struct Releasable {
        std::weak_ptr<AudioClip> clip;
        std::size_t bytes = 0;
        std::uint64_t lastPlayed = 0;
    };
    struct Channel {
        std::uint64_t generation = 0;
        AudioClipPtr clip; // kept alive while it may play
        float volume = 0;
        bool loop = false;
        std::uint64_t startTicks = 0;
    };
    struct VoiceRef {
        int channel;
        std::uint64_t generation;
    };
    // The channel still playing this voice, or -1.
    int ChannelOf(Voice voice) const;
    void ApplyVolume(int channel);
    // Output on again (mutex_ held).
    void Resume();
    // Starts the clip streamed on a channel when it is a long looping WAV of the mixer's format (mutex_ held).
    bool PlayStreamed(int channel, const AudioClip& clip);
    Mix_Chunk* DecodedChunk(const AudioClipPtr& clip);
    // Lets the decoded samples of finished compressed clips go, keeping the most recent within the budget (mutex_ held).
    void ReleaseIdle();
    bool Plays(const AudioClip& clip) const;

    mutable std::mutex mutex_;
    std::vector<Channel> channels_;
    std::unordered_map<Voice, VoiceRef> voices_;
    bool muted_ = false;
    std::uint32_t device_ = 0; // SDL's id of the mixer's output; 0 when unknown
    bool paused_ = false;
    Mix_Chunk* silence_ = nullptr; // what a streamed channel loops; its effect puts the file's samples in
    int frequency_ = 0;
    int outputChannels_ = 0;
    std::vector<Releasable> releasable_;
    std::size_t idleBudget_ = kIdleDecodedBudget;
    std::uint64_t playCount_ = 0;
};

} // namespace engine
