#pragma once
// What a game's tracking handler registers with: an image target that reports
// each change of its tracking status (previous, new). Header only and free of
// OpenCV, so the game's handler can find the target among a scene's components
// without linking the tracking layer. Main thread only.
#include <functional>

#include "engine/core/Event.h"
#include "engine/vision/TrackingStatus.h"

namespace engine::vision {

class TrackableStatusSource {
public:
    using StatusChanged = std::function<void(TrackingStatus previous, TrackingStatus status)>;

    virtual ~TrackableStatusSource() = default;
    // The handler is called with every change from now on, until the
    // subscription is reset or destroyed (harmless once the target is gone).
    [[nodiscard]] virtual Subscription RegisterTrackableEventHandler(StatusChanged handler) = 0;
};

} // namespace engine::vision
