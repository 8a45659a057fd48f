#pragma once
#include "engine/core/Ref.h"

class Answer;  // the minigame's answer element

// One answer zone of the cannon minigame, configured in its scene.
struct RangeAnswer {
    float minAngle = 0.0f;  // degrees
    float maxAngle = 0.0f;
    engine::Ref<Answer> answer;

    // Strictly between the bounds: an angle on a border selects neither zone.
    bool Selects(float angle) const { return angle > minAngle && angle < maxAngle; }
};
