#include "app/showcase/PawnHopper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void PawnHopper::Hop(int tiles) { pending_ += std::max(0, tiles); }

void PawnHopper::Start() {
    if (!path.empty()) transform().SetLocalPosition(path[index % path.size()]);
}

void PawnHopper::Update() {
    if (path.size() < 2 || pending_ == 0) return;
    clock_ += engine::Time::deltaTime();
    const glm::vec3 from = path[index % path.size()];
    const glm::vec3 to = path[(index + 1) % path.size()];
    if (clock_ >= hopSeconds) {
        clock_ = 0;
        index = (index + 1) % path.size();
        --pending_;
        transform().SetLocalPosition(to);
        return;
    }
    const float t = std::clamp(clock_ / hopSeconds, 0.0f, 1.0f);
    glm::vec3 p = from + (to - from) * t;
    p.y += hopHeight * 4.0f * t * (1.0f - t);
    transform().SetLocalPosition(p);
}
