#pragma once
// Hops a pawn from tile to tile along a closed path when asked: a parabola
// through the air, then it stands still (nothing moves on a board left alone).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class PawnHopper : public engine::Component {
public:
    std::vector<glm::vec3> path; // standing points, in order; the last leads back to the first
    std::size_t index = 0;
    float hopSeconds = 0.35f;
    float hopHeight = 0.6f;

    // Queues hops to the next tiles; they follow one another.
    void Hop(int tiles = 1);
    bool isHopping() const { return pending_ > 0; }

    void Start() override;
    void Update() override;

private:
    int pending_ = 0;
    float clock_ = 0;
};
