#include "minigames/SeaDrift.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void SeaDrift::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) position_ = rect->anchoredPosition();
    started_ = true;
}

void SeaDrift::Update() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || !started_) return;
    const float dt = engine::Time::deltaTime();
    time_ += dt;
    position_ += velocity * dt;
    // Anchored at the parent's top left: the parent's size is the sea to wrap in.
    const auto* parent = rect->parentRect();
    const glm::vec2 area = parent ? parent->Size() : glm::vec2{1920, 1080};
    if (velocity.x > 0 && position_.x > area.x + margin) position_.x = -margin;
    if (velocity.x < 0 && position_.x < -margin) position_.x = area.x + margin;
    const float top = surface >= 0 ? surface : -margin;
    if (velocity.y < 0 && position_.y < top) position_.y = area.y + margin;
    if (velocity.y > 0 && position_.y > area.y + margin) position_.y = -margin;
    const float wave = waveAmplitude * std::sin(2.0f * std::numbers::pi_v<float> * waveFrequency * time_ + phase);
    // The wave runs across the path: up and down for a swimmer, sideways for a bubble.
    const glm::vec2 across = std::abs(velocity.x) >= std::abs(velocity.y) ? glm::vec2{0, 1} : glm::vec2{1, 0};
    rect->SetAnchoredPosition(position_ + across * wave);
}
