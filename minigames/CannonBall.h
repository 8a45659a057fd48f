#pragma once
// A cannon ball in flight: it flies on an arc from where it was made to a
// point on screen, shrinking with the distance, then leaves a
// splash there and is gone. It moves on the game's clock, so a pause holds
// it in the air.
#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CannonBall : public engine::Component {
public:
    glm::vec2 from{0, 0}, to{0, 0};  // screen points
    float seconds = 0.75f;
    float arcHeight = 160;
    engine::Template splash;  // made at `to` on landing
    engine::AudioClipPtr splashClip;

    void Update() override;
    bool Landed() const { return landed_; }

private:
    float time_ = 0;
    bool landed_ = false;
};
