/*
 * Start and LateUpdate both run Match, which projects the target's world position to the screen
 * and places the element there, heightOffset pixels higher.
 */
#include "board/MatchUIOnWorldTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void MatchUIOnWorldTransform::Start() { Match(); }

void MatchUIOnWorldTransform::LateUpdate() { Match(); }

void MatchUIOnWorldTransform::Match() {
    engine::Camera* camera = engine::Camera::main();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!camera || !rect || !target) return;
    const auto screen = camera->WorldToScreen(target->transform().position());
    // Without a screen position the element stays where it was last placed.
    if (!screen) return;
    // Screen pixels grow downwards here, so an offset upwards is subtracted.
    rect->SetPosition({screen->x, screen->y - static_cast<float>(heightOffset)});
}
