/*
 * Receives the pointer and drag callbacks sent to its object and passes each one straight on to
 * the matching event, keeping no state of its own.
 */
#pragma once
// Pointer events of one object as events that game code subscribes to.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Implementing all these interfaces makes the upward search for a handler stop at this object:
// placed inside a scroll view, it takes the drags that would otherwise reach the view. Other
// handlers on the same object are still called.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // The data passed on is the pointer's live record, which later input overwrites, so a listener
    // that needs it afterwards must copy it.
    Event<const PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
    Event<const PointerEventData&> onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnPointerEnter(const PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(const PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }
};

} // namespace engine
