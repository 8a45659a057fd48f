#pragma once
// Sounds of an animation: each animation event plays the next clip, cycling.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class AudioManager;

class AudioToAnimation : public engine::Component {
public:
    bool mute = false;
    float volume = 0.5f;
    std::vector<engine::AudioClipPtr> audioClips;

    // Called from animation events.
    void PlayNextAudio();

private:
    AudioManager* Manager();
    AudioManager* audioManager_ = nullptr;
    std::size_t index_ = 0;
};
