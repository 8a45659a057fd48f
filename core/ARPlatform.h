#pragma once
// The platform side of the game on the printed board, as the start panel asks
// for it: whether the camera can be used, asking the user for it where the
// platform has a permission to grant, and readying the tracking before the
// AR scene loads. The AR folder installs the desktop's backend at start-up;
// without a backend there is no camera. Main thread only.
//
// On the desktop there is no permission to grant: the camera is usable when
// it is there and opens (a webcam, or the video or pictures of --camera).
#include <memory>
#include <string>

class ARPlatform {
public:
    enum class CameraState {
        Usable,     // the camera (or the permission for it) is there
        NoDevice,   // no camera at all (no webcam, or the file named does not exist)
        CannotOpen, // there is one, but it does not open (busy, no access, an unreadable file)
        Denied,     // the user has not granted the camera (platforms with permissions)
    };

    class Backend {
    public:
        virtual ~Backend() = default;
        // May take a moment: the desktop opens the camera to see that it works.
        virtual CameraState CheckCamera() = 0;
        // Asks the user for the camera where the platform can; the answer comes
        // later, and the child presses the AR button again.
        virtual void RequestCameraPermission() {}
        // Readies the tracking (the board's picture and features) for the AR scene.
        virtual void InitialiseTracking() {}
    };

    static void Install(std::shared_ptr<Backend> backend);
    static bool IsInstalled();
    static CameraState CheckCamera();
    static void RequestCameraPermission();
    static void InitialiseTracking();
    static const char* Describe(CameraState state);
};
