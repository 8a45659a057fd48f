#include "engine/vision/ImageTarget.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::vision {

void ImageTarget::Update() {
    if (!service) return;
    // A live camera view is never still: its results are polled every frame.
    Engine::RequestFrame();
    std::optional<TrackingResult> result = service->Poll();
    if (!result && paceByCamera && service->IsRunning()) {
        const double fps = service->FramesPerSecond();
        const double now = Time::realtimeAsDouble();
        // The camera's first frame takes its time from the first frame this target follows it.
        if (lastResultTime_ < 0) lastResultTime_ = now;
        // A bound on the wait: a camera that stops answering must not stop the game.
        if (fps > 0 && now - lastResultTime_ >= 1.0 / fps) result = service->Wait(std::chrono::milliseconds(2000));
    }
    if (!result) return;
    lastResultTime_ = Time::realtimeAsDouble();
    ++results_;
    if (backdrop && result->image) backdrop->SetImage(result->image);
    if (result->HasPose() && result->pose.valid) PlaceCamera(*result);
    const TrackingStatus previous = status_;
    status_ = result->status;
    last_ = std::move(*result);
    if (IsBoardInView(previous) != IsBoardInView(status_)) onTrackableStateChanged(previous, status_);
}

void ImageTarget::PlaceCamera(const TrackingResult& result) {
    Camera* camera = arCamera.get();
    if (!camera) return;
    // The screen shows the middle of the frame (the backdrop covers it): the
    // world camera's field of view is that part's.
    const auto cover = CameraBackdrop::CoverScreen(result.frameWidth, result.frameHeight, Screen::width(),
                                                   Screen::height(), result.pose.verticalFovDegrees);
    camera->fieldOfView = cover.verticalFovDegrees;
    camera->transform().SetPosition(transform().TransformPoint(result.pose.position));
    camera->transform().SetRotation(transform().rotation() * result.pose.rotation);
}

void ImageTarget::Inspect(nlohmann::json& out) const {
    out["status"] = static_cast<int>(status_);
    out["statusName"] = std::string(TrackingStatusName(status_));
    out["frame"] = last_.frameIndex;
    out["results"] = results_;
    out["source"] = service ? service->SourceName() : "";
}

} // namespace engine::vision
