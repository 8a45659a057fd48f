#pragma once
#include <functional>

#include "core/EventTriggerType.h"

namespace engine {
class EventTrigger;
struct PointerEventData;
}

class EventTriggerExtensions {
public:
    using Handler = std::function<void(const engine::PointerEventData&)>;

    // Appends a new entry for the event type whose callback calls handler with
    // the event data. Existing entries stay: the same type twice gives two.
    static void AddTrigger(engine::EventTrigger& trigger, EventTriggerType type, Handler handler);
};
