#pragma once
// The squid scene's swirl, one animation in several variants: the float
// "Swirl" of the animator on the object selects how the object floats about
// its place (0 a circle one way, 1 the other way, 2 a figure of eight, 3 a
// slow bob), on the game's clock, so a pause holds it.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class SwirlMotion : public engine::Component {
public:
    // ---- configured ----
    glm::vec2 radius{36, 24};  // canvas units
    float period = 5.0f;       // seconds per round
    float tilt = 0;            // degrees of sway of the object's own picture

    void Start() override;
    void Update() override;

    // Where the variant puts the object after t seconds, from its place.
    static glm::vec2 Offset(int variant, float t, glm::vec2 radius, float period);

private:
    glm::vec2 home_{0, 0};
    float time_ = 0;
    bool started_ = false;
};
