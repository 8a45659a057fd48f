/*
 * Shifts a button's direct children down while it is pressed and puts them back afterwards. Awake
 * records the rest offsets, and moving and restoring both start from that record, so repeated
 * pointer events never add up. The isDown and isInside flags decide which events count.
 */
#include "widgets/MoveContentOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void MoveContentOnClick::Awake() {
    button_ = GetComponent<engine::Button>();
    for (const auto& child : gameObject().children())
        if (auto* rect = child->GetComponent<engine::RectTransform>()) children_.push_back({rect, rect->offset()});
}

void MoveContentOnClick::OnDisable() {
    Restore();
    isDown = isInside = false;
}

void MoveContentOnClick::OnPointerDown(const engine::PointerEventData&) {
    MoveDown();
    isDown = true;
    isInside = true;
}

void MoveContentOnClick::OnPointerUp(const engine::PointerEventData&) {
    // Sliding off has already restored the content.
    if (isInside) Restore();
    isDown = false;
}

void MoveContentOnClick::OnPointerEnter(const engine::PointerEventData&) {
    // Hovering without a press moves nothing; only a held pointer that slides back in sinks the
    // content again.
    if (!isDown) return;
    MoveDown();
    isInside = true;
}

void MoveContentOnClick::OnPointerExit(const engine::PointerEventData&) {
    if (!isDown) return;
    Restore();
    isInside = false;
}

void MoveContentOnClick::MoveDown() {
    if (button_ && (!button_->IsInteractable() || !button_->isActiveAndEnabled())) return;
    // Canvas units run downwards: down is +y.
    for (auto& c : children_)
        if (c.rect) c.rect->SetOffset(c.offset + glm::vec2{0, pixelsToMove});
    moved_ = true;
}

void MoveContentOnClick::Restore() {
    for (auto& c : children_)
        if (c.rect) c.rect->SetOffset(c.offset);
    moved_ = false;
}
