/*
 * Moves an object round a closed path with one running clock: each cycle first rests on the
 * current point, then flies to the next.
 */
#include "app/showcase/PawnHopper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void PawnHopper::Start() {
    if (!path.empty()) transform().SetLocalPosition(path[index % path.size()]);
}

void PawnHopper::Update() {
    if (path.size() < 2) return;
    clock_ += engine::Time::deltaTime();
    const float cycle = hopSeconds + pauseSeconds;
    // A long frame can span several cycles; the remainder carries over, so the pace holds. The
    // cycle must be above zero for the loop to end.
    while (clock_ >= cycle) {
        clock_ -= cycle;
        index = (index + 1) % path.size();
    }
    const glm::vec3 from = path[index];
    const glm::vec3 to = path[(index + 1) % path.size()];
    if (clock_ < pauseSeconds) {
        transform().SetLocalPosition(from);
        return;
    }
    const float t = std::clamp((clock_ - pauseSeconds) / hopSeconds, 0.0f, 1.0f);
    glm::vec3 p = from + (to - from) * t;
    // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the peak is exactly hopHeight.
    p.y += hopHeight * 4.0f * t * (1.0f - t);
    transform().SetLocalPosition(p);
}
