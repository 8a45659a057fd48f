#pragma once
// One draggable handle of the course-mix bar. While it is dragged it reports
// where its centre should go, as a horizontal screen position: the pointer's
// position plus the distance between the handle's centre and the point where
// the finger took it, so the handle does not jump under the finger.
// With the keyboard it is a focus stop: Left and Right move it by one
// percent of the bar (Shift: five) and store the mix, as letting go does.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/PointerEventData.h"

class MultiSliderHandle : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IFocusable {
public:
    engine::Event<float, MultiSliderHandle&> onDrag;
    engine::Event<> onEndDrag;

    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    void OnDisable() override;

    bool CanFocus() const override { return isActiveAndEnabled(); }
    void OnSubmit() override {}
    bool OnFocusKey(engine::KeyCode key) override;

private:
    float grabOffset_ = 0;
    bool dragging_ = false;
};
