/*
 * Moves the ball by the share of its flight time that has passed, and on arrival makes the splash,
 * plays its sound and destroys the ball. Whoever makes it sets the end points before the first
 * Update.
 */
#include "minigames/CannonBall.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void CannonBall::Update() {
    if (landed_) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    time_ += engine::Time::deltaTime();
    // A flight time of zero or less counts as arrived, which also avoids the division.
    const float t = std::clamp(seconds > 0 ? time_ / seconds : 1.0f, 0.0f, 1.0f);
    // Up and down on a parabola over the straight line; farther away looks smaller.
    const float lift = 4.0f * t * (1.0f - t) * arcHeight * std::max(1.0f, glm::length(to - from) / 600.0f);
    // Lift is subtracted because y grows downward. Halfway through a 900 unit flight it is 160 *
    // 1.5 = 240; up to 600 units it peaks at 160.
    rect->SetPosition(from + (to - from) * t - glm::vec2{0, lift});
    const float size = 1.0f - 0.45f * t;
    rect->SetScale({size, size});
    if (t < 1.0f) return;
    landed_ = true;
    if (splash)
        if (engine::GameObject* parent = gameObject().parent()) {
            engine::GameObject& made = Instantiate(splash, parent);
            if (auto* splashRect = made.GetComponent<engine::RectTransform>()) splashRect->SetPosition(to);
        }
    if (auto* audio = FindObjectOfType<AudioManager>(true)) audio->PlayEffectSoundOneShot(splashClip, 0.5f);
    Destroy(gameObject());
}
