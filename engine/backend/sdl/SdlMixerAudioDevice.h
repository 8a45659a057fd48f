#pragma once
// Sound through SDL_mixer: every voice takes a free mixer channel (more are
// allocated when all are busy), so looping background tracks keep their own
// volumes and one-shots play on top of them.
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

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

private:
    SdlMixerAudioDevice() = default;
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

    mutable std::mutex mutex_;
    std::vector<Channel> channels_;
    std::unordered_map<Voice, VoiceRef> voices_;
    bool muted_ = false;
    std::uint32_t device_ = 0; // SDL's id of the mixer's output; 0 when unknown
    bool paused_ = false;
};

} // namespace engine
