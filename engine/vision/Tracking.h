#pragma once
// A running camera and board tracker as a scene follows it: results are taken
// on the main thread. Free of OpenCV, so the program's scenes use the tracking
// without loading the camera module's libraries until a camera opens.
#include <chrono>
#include <optional>
#include <string>

#include "engine/vision/TrackingResult.h"

namespace engine::vision {

class Tracking {
public:
    virtual ~Tracking() = default;
    // The newest result not taken yet; results nobody took are dropped.
    virtual std::optional<TrackingResult> Poll() = 0;
    // As Poll, but waits up to `timeout` for a result when there is none yet.
    virtual std::optional<TrackingResult> Wait(std::chrono::milliseconds timeout) = 0;
    virtual bool IsRunning() const = 0;
    // Frames per second the source is meant to play at (files) or gives (webcams).
    virtual double FramesPerSecond() const = 0;
    // What the source is, for log lines and the automation driver.
    virtual const std::string& SourceName() const = 0;
};

} // namespace engine::vision
