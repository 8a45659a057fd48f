#pragma once
// A sound source on a game object: one clip played (optionally looping) with
// its own volume, plus any number of one-shots on top of it. Muting silences
// everything of the source without stopping it, so unmuting resumes where the
// sound is. The sounds go to the current AudioDevice (SDL_mixer on the
// desktop, the recording device headless).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    // Plays the clip each time the source becomes active and enabled.
    bool playOnAwake = false;

    const AudioClipPtr& clip() const { return clip_; }
    // Takes effect with the next Play; a playing clip goes on.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once to what is playing, one-shots included.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect with the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // The clip from its start; whatever the clip of this source played stops,
    // one-shots go on. Without a clip nothing plays.
    void Play();
    // The clip once at volume × volumeScale, on top of whatever plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops the clip and the one-shots.
    void Stop();
    // The clip started with Play still sounds (looping clips until stopped).
    bool isPlaying() const;
    // Seconds into the playing clip; 0 when it does not play.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Inspect(nlohmann::json& out) const override;

private:
    struct OneShot {
        AudioDevice::Voice voice;
        float scale;
    };
    float Effective(float scale = 1.0f) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolumes();
    void ForgetEndedOneShots();

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    AudioDevice::Voice voice_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
