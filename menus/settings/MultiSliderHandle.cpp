/*
 * Turns pointer drags and arrow keys into requested centre positions, raised through onDrag, and
 * does not move the handle itself. A drag runs begin, move, end, with grabOffset_ and dragging_
 * carried between the calls; a key press raises both events at once.
 */
#include "menus/settings/MultiSliderHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

void MultiSliderHandle::OnBeginDrag(const engine::PointerEventData& e) {
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::RectF screen = rect ? rect->ScreenRect() : engine::RectF{};
    // A handle at x 100, 96 wide, has its centre at 148; pressed at 130 the offset is 18, so a
    // pointer at 150 reports 168.
    grabOffset_ = rect ? screen.x + screen.w / 2 - e.pressPosition.x : 0;
    dragging_ = true;
    onDrag(e.position.x + grabOffset_, *this);
}

void MultiSliderHandle::OnDrag(const engine::PointerEventData& e) {
    if (!dragging_) return;
    onDrag(e.position.x + grabOffset_, *this);
}

void MultiSliderHandle::OnEndDrag(const engine::PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag();
}

bool MultiSliderHandle::OnFocusKey(engine::KeyCode key) {
    if (key != engine::KeyCode::Left && key != engine::KeyCode::Right) return false;
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::GameObject* bar = gameObject().parent();
    const auto* barRect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !barRect) return false;
    const engine::RectF screen = rect->ScreenRect();
    // On a bar 1000 wide one percent is 10, so Shift with Left reports the centre minus 50.
    const float percent = barRect->ScreenRect().w / 100.0f;
    const float step = (engine::Input::ShiftHeld() ? 5.0f : 1.0f) * percent * (key == engine::KeyCode::Right ? 1.0f : -1.0f);
    onDrag(screen.x + screen.w / 2 + step, *this);
    onEndDrag();
    return true;
}

void MultiSliderHandle::OnDisable() {
    // A card hidden under a finger still ends the drag, so the mix is stored.
    if (dragging_) {
        // Cleared before the event, so an OnEndDrag that still arrives returns early.
        dragging_ = false;
        onEndDrag();
    }
}
