#pragma once
// The camera and the image target of the game on the printed board. Which
// camera: --camera (a webcam device or index, a video file, a folder, a
// pattern or a list of pictures), else the first webcam there is; its field of
// view: --camera-fov, else the usual webcam's. The target is the board the
// game plays on (Board/board.json under the assets), drawn as --print-board
// prints it, and made once (it takes a moment).
//
// The camera, the tracker and the target come from the camera module, loaded
// the first time a camera that is there is checked or tracked: a start that
// never opens one does not load OpenCV. Without the module (or a library of
// it) there is no camera, as without a webcam.
//
// Installs the desktop's ARPlatform backend: the camera is usable when it is
// there and opens; readying the tracking makes the target. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "core/ARPlatform.h"
#include "engine/vision/BoardPictureGeometry.h"

namespace engine::vision {
class Tracking;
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
    // Makes the image target of the board the game plays on; false (one log
    // line) when that board cannot be read or there is no camera module.
    static bool ReadyTarget();
    // Where the board's world lies on its printed picture; empty (logged)
    // when the board cannot be read.
    static std::optional<engine::vision::BoardPictureGeometry> BoardGeometry();
    // The tracking of the configured camera, started; null (logged) when the
    // camera does not open, there is no board to look for, or no camera module.
    static std::shared_ptr<engine::vision::Tracking> StartTracking();

    // The desktop's platform backend from now on.
    static void InstallPlatform();
};
