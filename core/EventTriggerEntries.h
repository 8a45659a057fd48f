#pragma once
// The handlers added to an object's event trigger, one entry per AddTrigger
// call. Kept on the same object, so the handlers go when the object goes.
#include <vector>

#include "core/EventTriggerType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class EventTriggerEntries : public engine::Component {
public:
    struct Entry {
        EventTriggerType eventID;
        engine::Subscription callback;
    };
    std::vector<Entry> triggers;
};
