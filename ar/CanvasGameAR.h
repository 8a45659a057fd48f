#pragma once
// The AR scene's own interface, which stays while the printed board is out of
// view: it starts the tracking of the camera for the image target before the
// scene's first frame, and while the camera gives no picture (it did not open, or it
// stopped delivering) it shows that hint in place of the tracking hints. The
// tracking stops with the scene (the camera is free again on the trips to the
// minigames). Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::vision {
class ImageTarget;
class Tracking;
} // namespace engine::vision

class CanvasGameAR : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::vision::ImageTarget> imageTarget;
    engine::Ref<engine::GameObject> trackingHints;  // the hints that follow the tracking
    engine::Ref<engine::GameObject> cameraHint;     // shown while the camera gives no picture
    // Wall-clock seconds without a new camera picture before the camera hint
    // shows (the camera keeps real time, also when the game's clock is virtual).
    float noPictureSeconds = 2.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsTracking() const { return static_cast<bool>(service_); }
    bool ShowsCameraHint() const { return cameraHintShown_; }

private:
    void ShowCameraHint(bool shown);

    std::shared_ptr<engine::vision::Tracking> service_;
    std::chrono::steady_clock::time_point lastPicture_{};
    std::uint64_t lastSerial_ = 0;
    bool cameraHintShown_ = false;
};
