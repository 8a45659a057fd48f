/*
 * Checks in each LateUpdate and deactivates only at alpha 0 with no animation playing; an object
 * without a canvas group stays active.
 */
#include "shell/HideWhenFadedOut.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"

void HideWhenFadedOut::LateUpdate() {
    const auto* animator = GetComponent<engine::Animator>();
    const auto* group = GetComponent<engine::CanvasGroup>();
    if (!group || group->alpha() > 0.0f || (animator && animator->IsPlaying())) return;
    gameObject().SetActive(false);
}
