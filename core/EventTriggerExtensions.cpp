/*
 * Subscribes a handler to the trigger's event for the given type and stores the subscription in an
 * EventTriggerEntries component on the trigger's object. That component is created by the first
 * AddTrigger call and shared by later ones.
 */
#include "core/EventTriggerExtensions.h"

#include <utility>

#include "core/EventTriggerEntries.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"

namespace {
engine::Event<const engine::PointerEventData&>& EventOf(engine::EventTrigger& t, EventTriggerType type) {
    switch (type) {
    case EventTriggerType::PointerEnter: return t.onPointerEnter;
    case EventTriggerType::PointerExit: return t.onPointerExit;
    case EventTriggerType::PointerDown: return t.onPointerDown;
    case EventTriggerType::PointerUp: return t.onPointerUp;
    case EventTriggerType::PointerClick: return t.onPointerClick;
    case EventTriggerType::BeginDrag: return t.onBeginDrag;
    case EventTriggerType::Drag: return t.onDrag;
    case EventTriggerType::EndDrag: return t.onEndDrag;
    }
    // Reached only by a value outside the named types, which is then treated as a click.
    return t.onPointerClick;
}
} // namespace

void EventTriggerExtensions::AddTrigger(engine::EventTrigger& trigger, EventTriggerType type, Handler handler) {
    auto* entries = trigger.GetComponent<EventTriggerEntries>();
    if (!entries) entries = &trigger.gameObject().AddComponent<EventTriggerEntries>();
    auto subscription = EventOf(trigger, type).Subscribe(
        [handler = std::move(handler)](const engine::PointerEventData& data) { handler(data); });
    // The subscription has to be stored, as the local one ends with this call.
    entries->triggers.push_back({type, std::move(subscription)});
}
