#pragma once
// Makes its picture cover the whole parent without stretching it out of
// shape: the rect grows to the parent's larger side in the picture's own
// proportions, centred, and what sticks out is cut off at the window's edge. For
// full-screen backdrops on windows that are not 16:9.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class CoverParent : public engine::Component {
public:
    void LateUpdate() override;

private:
    glm::vec2 appliedFor_{-1, -1};
};
