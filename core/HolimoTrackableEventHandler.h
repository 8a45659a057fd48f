#pragma once
// The tracking handler of the printed board in the AR scene: raises
// onTrackingFound whenever the camera recognises the board.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class HolimoTrackableEventHandler : public engine::Component {
public:
    engine::Event<> onTrackingFound;
    engine::Event<> onTrackingLost;
};
