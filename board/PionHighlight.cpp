/*
 * Moves a marker and plays its show and hide through one animator bool; isShown decides whether a
 * request places it at once or hides it first.
 */
#include "board/PionHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void PionHighlight::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void PionHighlight::Show(const glm::vec3& position) {
    if (isShown) Reshow(position);
    else ShowImmidiate(position);
}

void PionHighlight::ShowImmidiate(const glm::vec3& position) {
    transform().SetPosition(position);
    if (animator) animator->SetBool("Show", true);
    isShown = true;
}

void PionHighlight::Reshow(const glm::vec3& position) {
    StopTask(reshow_);
    reshow_ = StartTask(ReshowAsync(position));
}

// By value, since the coroutine reads the position after the wait, when the caller's reference may
// be gone.
engine::Task PionHighlight::ReshowAsync(glm::vec3 position) {
    Hide();
    co_await engine::WaitForSeconds{hideAnimationLength};
    ShowImmidiate(position);
}

void PionHighlight::Hide() {
    if (animator) animator->SetBool("Show", false);
    isShown = false;
}
