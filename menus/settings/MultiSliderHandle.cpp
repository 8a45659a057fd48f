#include "menus/settings/MultiSliderHandle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void MultiSliderHandle::OnBeginDrag(const engine::PointerEventData& e) {
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::RectF screen = rect ? rect->ScreenRect() : engine::RectF{};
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

void MultiSliderHandle::OnDisable() {
    // A card hidden under a finger still ends the drag, so the mix is stored.
    if (dragging_) {
        dragging_ = false;
        onEndDrag();
    }
}
