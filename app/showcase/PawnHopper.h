#pragma once
// Hops a pawn from tile to tile along a closed path, pausing on each: a
// parabola in the air, a little squash on landing.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class PawnHopper : public engine::Component {
public:
    std::vector<glm::vec3> path; // standing points, in order; the last leads back to the first
    std::size_t index = 0;
    float hopSeconds = 0.35f;
    float pauseSeconds = 0.45f;
    float hopHeight = 0.6f;

    void Start() override;
    void Update() override;

private:
    float clock_ = 0;
};
