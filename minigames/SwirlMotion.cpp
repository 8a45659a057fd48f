/*
 * Moves an object about the anchored position it had at Start, along the path that the animator's
 * "Swirl" float selects anew each frame.
 */
#include "minigames/SwirlMotion.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"

void SwirlMotion::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) home_ = rect->anchoredPosition();
    started_ = true;
}

glm::vec2 SwirlMotion::Offset(int variant, float t, glm::vec2 r, float period) {
    // A period of zero or less counts as one second, which avoids a division by zero.
    const float w = 2.0f * std::numbers::pi_v<float> * t / (period > 0 ? period : 1.0f);
    switch (variant) {
        // Adding r.y makes the offset zero at t = 0, so the motion starts from home.
        case 0: return {r.x * std::sin(w), -r.y * std::cos(w) + r.y};
        case 1: return {-r.x * std::sin(w), -r.y * std::cos(w) + r.y};
        case 2: return {r.x * std::sin(w), r.y * std::sin(2.0f * w) * 0.5f};
        // Sideways runs at half speed, so this path closes only after two periods.
        default: return {r.x * 0.25f * std::sin(w * 0.5f), r.y * std::sin(w)};
    }
}

void SwirlMotion::Update() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || !started_) return;
    time_ += engine::Time::deltaTime();
    const auto* animator = GetComponent<engine::Animator>();
    const int variant = animator ? static_cast<int>(std::lround(animator->GetFloat("Swirl"))) : 0;
    rect->SetAnchoredPosition(home_ + Offset(variant, time_, radius, period));
    if (tilt != 0) {
        const float w = 2.0f * std::numbers::pi_v<float> * time_ / (period > 0 ? period : 1.0f);
        rect->SetRotation(tilt * std::sin(w + static_cast<float>(variant)));
    }
}
