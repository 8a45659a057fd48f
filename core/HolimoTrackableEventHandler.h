#pragma once
// The tracking handler of the printed board, on the image-target object of the
// AR scene. Before its first frame it registers with the image target on the
// same object and hides the scene below it (the board is not in view yet);
// each status change then shows or hides everything the scene placed below it and raises onTrackingFound or onTrackingLost. Detected,
// tracked and extended tracked (2, 3, 4) count as found; no pose and limited
// (0, 1) as lost. The game state starts the game on the first onTrackingFound.
//
// Hiding disables the components that draw (world quads and canvases) rather
// than deactivating objects, so the game's panels keep their running tasks
// while the board is out of view. The engine has no colliders: taps reach
// the board only through its canvases, which are disabled with the rest.
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/vision/TrackingStatus.h"

class HolimoTrackableEventHandler : public engine::Component {
public:
    engine::Event<> onTrackingFound;
    engine::Event<> onTrackingLost;

    void Start() override;
    void OnDestroy() override;

    void OnTrackableStateChanged(engine::vision::TrackingStatus previous, engine::vision::TrackingStatus status);
    void OnTrackingFound();
    void OnTrackingLost();
    // Every world quad and canvas below this object, inactive ones included,
    // is enabled exactly when shown.
    void ShowScene(bool shown);

    // Registered with an image target on this object.
    bool IsRegistered() const { return static_cast<bool>(registration_); }

private:
    engine::Subscription registration_;
};
