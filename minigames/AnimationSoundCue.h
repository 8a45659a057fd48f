#pragma once
// A sound that belongs to a frame of an animation. The engine's clips carry
// no frame events, so whoever starts the animation cues the sound, and it
// plays the next clip of the object's AudioToAnimation when the frame comes,
// `delay` seconds of game time later. It never cuts an effect that is still
// playing (the answer's sound must be heard whole), it leaves that frame silent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AudioToAnimation;

class AnimationSoundCue : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<AudioToAnimation> audio;  // the one on this object when not set
    float delay = 0;

    void Awake() override;
    void Cue();

private:
    void Play();
    engine::Task PlayLater(float seconds);
};
