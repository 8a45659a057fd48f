#pragma once
// The printed board as an image target in a scene: each frame it takes the
// newest tracking result on the main thread, shows its camera picture on the
// backdrop, moves the augmented-reality camera to where the real camera sees
// the board from, and tells listeners when the board comes into view or
// leaves it. The board's world lies in this object's local space (the board
// scene is placed under it), so the camera is put relative to its transform.
//
// How a scene uses it: start the tracking of the --camera source through the
// camera module (none: no camera, show the camera text instead), set it here
// with the backdrop and the scene's world camera, and subscribe to
// onTrackableStateChanged (or register a handler through the
// TrackableStatusSource interface, which the game's handler uses). Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/vision/CameraBackdrop.h"
#include "engine/vision/TrackableStatusSource.h"
#include "engine/vision/Tracking.h"

namespace engine::vision {

class ImageTarget : public Component, public TrackableStatusSource {
public:
    std::shared_ptr<Tracking> service; // the tracking this target follows
    Ref<CameraBackdrop> backdrop;             // shows the camera picture of each result
    Ref<Camera> arCamera;                     // put where the camera sees the board from
    // On a virtual clock (headless, scripted runs): once a camera frame's time
    // has passed, the frame waits for the next result, so the camera keeps
    // its frame rate in the game's time however long tracking takes.
    bool paceByCamera = false;

    // Raised when the board comes into view (a status of 2, 3 or 4 after 0 or
    // 1) or leaves it (the other way), with the statuses before and after.
    // Changes within one side (detected to tracked) are not raised: each
    // appearance is one "found", each disappearance one "lost".
    Event<TrackingStatus, TrackingStatus> onTrackableStateChanged;

    Subscription RegisterTrackableEventHandler(StatusChanged handler) override {
        return onTrackableStateChanged.Subscribe(std::move(handler));
    }

    TrackingStatus Status() const { return status_; }
    const TrackingResult& LastResult() const { return last_; }
    // Results taken from the service so far (each camera frame gives one).
    std::uint64_t ResultsTaken() const { return results_; }

    void Update() override;
    void Inspect(nlohmann::json& out) const override;

private:
    void PlaceCamera(const TrackingResult& result);

    TrackingStatus status_ = TrackingStatus::NO_POSE;
    TrackingResult last_;
    std::uint64_t results_ = 0;
    double lastResultTime_ = -1.0;
};

} // namespace engine::vision
