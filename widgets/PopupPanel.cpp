/*
 * Switches a pop-up between shown and hidden by setting the animator's bool and the canvas group's
 * blocking of taps together.
 */
#include "widgets/PopupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"

void PopupPanel::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    shown_ = animator && animator->GetBool(kShow);
}

void PopupPanel::SetShown(bool shown) {
    shown_ = shown;
    if (animator) animator->SetBool(kShow, shown);
    auto* group = GetComponent<engine::CanvasGroup>();
    // A panel without a group gets one on its first call.
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(shown);
}
