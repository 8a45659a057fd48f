#pragma once
// What the camera module (libverapolo-vision.so, loaded the first time a
// camera is needed) offers the program: the camera sources, the board tracker
// and the printable board, behind an interface free of OpenCV, cairo and
// librsvg, so a start that never opens a camera does not load them.
//
// The module is built from the same sources with the same compiler as the
// program and resolves the engine's functions (the log, the picture reader,
// the board's layout) from the program, so it shares the program's log. The
// factory refuses a module built for another version of this interface.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/vision/BoardLayout.h"
#include "engine/vision/BoardPictureGeometry.h"
#include "engine/vision/Tracking.h"

namespace engine::vision {

struct TrackingRequest {
    std::string camera;              // as --camera names it (a webcam, a video, pictures)
    double picturesPerSecond = 10.0; // of a folder or pattern of pictures
    float verticalFovDegrees = 45.0f;
    bool lockstep = false;           // every frame tracked, the next read once the last result was taken
    // The board to look for: its file's text, where that came from (for log
    // lines), and the art it is drawn with.
    std::string boardText;
    std::string boardOrigin;
    std::filesystem::path spritesDir;
};

class VisionModule {
public:
    // Raised whenever the interface below changes.
    static constexpr int kInterfaceVersion = 1;

    virtual ~VisionModule() = default;
    // Whether the camera opens; it is closed again at once (the source logs why not).
    virtual bool CameraOpens(const std::string& camera) = 0;
    // Makes the board's image target, once per board text (it takes a moment).
    // False, logged, when it cannot be made.
    virtual bool PrepareBoard(const std::string& boardText, const std::string& origin,
                              const std::filesystem::path& spritesDir) = 0;
    // The tracking of the camera, started; null (logged) when the camera does
    // not open or the board cannot be made.
    virtual std::shared_ptr<Tracking> StartTracking(const TrackingRequest& request) = 0;
    // --print-board: writes the printable board and says on stdout what was
    // written; 0 when written, 1 otherwise (logged).
    virtual int PrintBoard(const BoardLayout& layout, const std::filesystem::path& spritesDir,
                           const std::filesystem::path& file, PaperSize paper) = 0;
    // --find-board: one JSON line on stdout; 0 when the board is found, 1 otherwise.
    virtual int FindBoard(const BoardLayout& layout, const std::filesystem::path& spritesDir,
                          const std::filesystem::path& picture) = 0;
};

} // namespace engine::vision

// The factory the loader looks up: the module, or null when it was built for
// another interface version.
extern "C" engine::vision::VisionModule* verapolo_vision_module(int interfaceVersion);
