/*
 * Pointer, focus and enable events only change flags; RefreshVisuals then derives the tint and the
 * scale from all the flags together. The look therefore depends on the current state and not on
 * the order in which events came.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    // A target set before Awake is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    RefreshVisuals();
}

void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    // Otherwise the widget would look held when it becomes interactable again.
    if (!v) pressed_ = false;
    RefreshVisuals();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::For(gameObject()).interactable; }

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    RefreshVisuals();
}

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    RefreshVisuals();
}

// Canvas groups change without telling their widgets; catch up once a frame.
void Selectable::LateUpdate() { RefreshVisuals(); }

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshVisuals();
}

// Unlike the press, the release is taken even when not interactable, so a press cannot stick after
// the widget was switched off while held.
void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshVisuals();
}

// Recorded while not interactable too, so the highlight appears as soon as the widget is switched
// on under the pointer.
void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    RefreshVisuals();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    RefreshVisuals();
}

bool Selectable::CanFocus() const { return focusable && isActiveAndEnabled() && IsInteractable(); }

void Selectable::OnFocusChanged(bool focused) {
    keyFocused_ = focused;
    RefreshVisuals();
}

// Disabled wins over pressed, and pressed over hovered or focused.
void Selectable::RefreshVisuals() {
    const bool on = IsInteractable();
    // The focused widget looks hovered as well as ringed.
    const Color tint = !on ? disabledColor : pressed_ ? pressedColor : hovered_ || keyFocused_ ? highlightedColor : normalColor;
    if (Graphic* g = targetGraphic_.get()) g->SetStateTint(tint);
    const bool shrink = on && pressed_ && pressedScale != 1.0f;
    // scaled_ holds which scale was written last, so the transform is touched only when the press
    // feedback starts or ends, and a scale set elsewhere survives the refresh of every frame.
    if (shrink == scaled_ || GetComponent<Animator>()) return;
    if (auto* rt = GetComponent<RectTransform>()) {
        // Release writes exactly 1, not the scale from before the press.
        rt->SetScale(shrink ? glm::vec2{pressedScale, pressedScale} : glm::vec2{1, 1});
        scaled_ = shrink;
    }
}

void Selectable::Inspect(nlohmann::json& out) const {
    out["interactable"] = IsInteractable();
    if (keyFocused_) out["focused"] = true;
}

} // namespace engine
