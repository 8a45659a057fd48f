/*
 * Show acts at once, while Hide only starts the clip and leaves the deactivation to a task that
 * the next Show stops.
 */
#include "menus/PopupVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void PopupVisibility::Show() {
    shown_ = true;
    StopTask(deactivate_);
    gameObject().SetActive(true);
    if (animator) animator->SetBool("Show", true);
}

void PopupVisibility::Hide() {
    shown_ = false;
    if (animator) animator->SetBool("Show", false);
    if (gameObject().activeInHierarchy()) {
        StopTask(deactivate_);
        deactivate_ = StartTask(DeactivateWhenHidden());
    } else {
        gameObject().SetActive(false);
    }
}

engine::Task PopupVisibility::DeactivateWhenHidden() {
    co_await engine::NextFrame{};
    while (animator && animator->IsPlaying()) co_await engine::NextFrame{};
    // Checked again after the waits, so a Show made meanwhile keeps the pop-up active.
    if (!shown_) gameObject().SetActive(false);
}
