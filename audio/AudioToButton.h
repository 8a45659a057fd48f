#pragma once
// Click sound of the button on the same object: the custom clip, else a plop.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AudioToButton : public engine::Component {
public:
    engine::AudioClipPtr customClickAudio;
    float volume = 0.5f;

    void Start() override;

private:
    engine::Subscription click_;
};
