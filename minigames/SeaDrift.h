#pragma once
// Scenery that drifts through the sea: a fish swimming across, a bubble
// rising. It moves at a steady speed with a gentle wave across its path and
// comes back in at the other side once it has left its parent. Game clock.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class SeaDrift : public engine::Component {
public:
    // ---- configured ----
    glm::vec2 velocity{60, 0};  // canvas units per second
    float waveAmplitude = 14;
    float waveFrequency = 0.4f;  // Hz
    float phase = 0;
    float margin = 200;  // how far outside the parent it turns back in
    // A rising bubble bursts at the water's surface (canvas units from the
    // top; below 0, it rises to the parent's top edge).
    float surface = -1;

    void Start() override;
    void Update() override;

private:
    glm::vec2 position_{0, 0};
    float time_ = 0;
    bool started_ = false;
};
