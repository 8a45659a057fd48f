#pragma once
// Where sound goes: the platform's mixer on the desktop (backend/sdl:
// SDL_mixer channels), or a recording device headless. Every sound plays as
// a "voice"; a voice id stays valid (and simply reports not playing) after its
// sound ended or its channel was reused.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    using Voice = std::uint64_t; // 0: nothing playing

    virtual ~AudioDevice() = default;
    virtual std::string Name() const = 0;

    // Starts the clip at once; a looping clip plays until stopped. Volume 0..1.
    virtual Voice Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // Seconds into the clip (wrapping when it loops); 0 when not playing.
    virtual float PlaybackTime(Voice voice) const = 0;
    // Silences everything without stopping it.
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    // The length of a file in a format only a decoder knows; false when this
    // device has none (the recording device) or cannot read it.
    virtual bool ReadLength(const std::filesystem::path& file, float& seconds) const;
    // Called when the screen goes still: a device whose output runs on its own
    // pauses it while nothing audible plays (it starts again with the next
    // sound). False while something still sounds: ask again a little later.
    virtual bool Rest() { return true; }

    // The device sounds go to; a recording device until one is set.
    static AudioDevice& Current();
    static void SetCurrent(std::unique_ptr<AudioDevice> device);

protected:
    // Unique across devices, so a voice of a replaced device never names a new sound.
    static Voice NextVoiceId();
};

} // namespace engine
