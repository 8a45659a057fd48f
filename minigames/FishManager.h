#pragma once
// The fish game's endless cycle: after a second the fish jump (trigger
// "Show"), a moment later the answers surface (bool "Show" true) for two and
// a half seconds and dive again, and so on every 3.6 seconds for as long as
// the scene is loaded; answering does not stop it. A surfaced answer can be
// tapped; a dived one lets taps through.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
}

class AnimationSoundCue;

class FishManager : public engine::Component {
public:
    // ---- configured ----
    std::vector<engine::Ref<engine::Animator>> fishes;   // trigger "Show": a jump
    std::vector<engine::Ref<engine::Animator>> answers;  // bool "Show": surfaced
    // Sounds that go with the jump, cued when the fish jump (optional).
    std::vector<engine::Ref<AnimationSoundCue>> jumpSounds;
    float firstDelay = 1.0f;
    float cycleDelay = 1.0f;
    float surfaceAfter = 0.1f;
    float surfacedSeconds = 2.5f;

    void Start() override;

    bool AnswersSurfaced() const { return surfaced_; }
    int cycles() const { return cycles_; }

private:
    engine::Task TriggerFishDelayed(float delay);

    bool surfaced_ = false;
    int cycles_ = 0;
};
