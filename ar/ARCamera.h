#pragma once
// The camera and the image target of the game on the printed board. Which
// camera: --camera (a webcam device or index, a video file, a folder, a
// pattern or a list of pictures), else the first webcam there is; its field of
// view: --camera-fov, else the usual webcam's. The target is the board the
// game plays on (Board/board.json under the assets), drawn as --print-board
// prints it, and made once (it takes a moment).
//
// Installs the desktop's ARPlatform backend: the camera is usable when it is
// there and opens; readying the tracking makes the target. Main thread only.
#include <memory>
#include <string>

#include "core/ARPlatform.h"

namespace engine::vision {
class BoardTarget;
class TrackingService;
} // namespace engine::vision

class ARCamera {
public:
    struct Settings {
        std::string camera;            // as --camera gives it; empty: the first webcam
        float verticalFovDegrees = 0;  // 0: the usual webcam's (45)
        // Every frame tracked, the next read once the game has taken the last
        // result: the headless game's virtual clock sets the pace, not the file's.
        bool lockstep = false;
        double picturesPerSecond = 0;  // of a folder or pattern of pictures; 0: 10
    };

    static void Configure(const Settings& settings);
    static const Settings& Current();
    // The camera in use: the one configured, or the first /dev/video* there is.
    static std::string CameraName();
    static float VerticalFovDegrees();

    // Whether the camera is there and opens; it is closed again at once.
    static ARPlatform::CameraState Check();
    // The image target of the board the game plays on; null (one log line)
    // when that board cannot be read.
    static std::shared_ptr<const engine::vision::BoardTarget> Target();
    // The tracking of the configured camera, started; null (logged) when the
    // camera does not open or there is no board to look for.
    static std::shared_ptr<engine::vision::TrackingService> StartTracking();

    // The desktop's platform backend from now on.
    static void InstallPlatform();
};
