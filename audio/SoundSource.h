#pragma once
// A sound source on a game object: one clip with its own volume, loop and
// mute, plus one-shots on top. It plays on the engine's current audio device
// (SDL_mixer channels on the desktop, the recording device headless).
#include <nlohmann/json.hpp>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

class SoundSource : public engine::Component {
public:
    engine::AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    // A muted source keeps playing silently, so unmuting picks up where it is.
    void SetMute(bool mute);

    // Plays clip from the start; a previous play of it stops.
    void Play();
    // Plays the clip once at that volume on top of whatever plays.
    void PlayOneShot(const engine::AudioClipPtr& oneShot, float oneShotVolume);
    // Stops the clip and every one-shot.
    void Stop();
    bool isPlaying() const;

    void Awake() override;
    void OnDestroy() override;
    void Inspect(nlohmann::json& out) const override;

private:
    struct OneShot {
        engine::AudioDevice::Voice voice;
        float volume;
    };
    void ForgetEndedOneShots();

    float volume_ = 1.0f;
    bool mute_ = false;
    engine::AudioDevice::Voice voice_ = 0;
    std::vector<OneShot> oneShots_;
};
