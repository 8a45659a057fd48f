#pragma once
// Click sound of the toggle on the same object, always or only when it turns
// on or off.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AudioToToggle : public engine::Component {
public:
    enum class state { Always = 0, On = 1, Off = 2 };

    state trigger = state::Always;
    engine::AudioClipPtr customClickAudio;

    void Start() override;

private:
    engine::Subscription change_;
};
