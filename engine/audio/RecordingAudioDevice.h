#pragma once
// Headless sound: nothing is heard, everything is recorded (which clip, when,
// at what volume, looping or not). A clip "plays" for its length on the
// engine's real-time clock (virtual when headless) unless it loops or is stopped.
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct AudioRecord {
    enum class Action { Play, Volume, Stop };
    Action action = Action::Play;
    AudioDevice::Voice voice = 0;
    std::string clip;
    double time = 0; // seconds on the device's clock
    float volume = 0;
    bool loop = false;
    float length = 0; // of the clip
};

class RecordingAudioDevice : public AudioDevice {
public:
    // Seconds since launch; by default the engine's real time.
    using Clock = std::function<double()>;
    explicit RecordingAudioDevice(Clock clock = {});

    std::string Name() const override { return "recording"; }
    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void StopAll() override;
    bool IsPlaying(Voice voice) const override;
    float PlaybackTime(Voice voice) const override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override;

    std::vector<AudioRecord> Records() const;
    // Only the Play records (what was started), in order.
    std::vector<AudioRecord> Played() const;
    void ClearRecords();
    float Volume(Voice voice) const;

private:
    struct Playing {
        std::string clip;
        double start = 0;
        float length = 0;
        float volume = 0;
        bool loop = false;
        bool stopped = false;
    };
    double Now() const;
    void Record(AudioRecord::Action action, Voice voice, const Playing& p);

    Clock clock_;
    mutable std::mutex mutex_;
    bool muted_ = false;
    std::unordered_map<Voice, Playing> voices_;
    std::vector<AudioRecord> records_;
};

} // namespace engine
