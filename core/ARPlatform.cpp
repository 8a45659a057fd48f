/*
 * Forwards camera and tracking calls to the one installed backend; with none, the camera check
 * reports NoDevice and the other two calls do nothing.
 */
#include "core/ARPlatform.h"

#include <utility>

namespace {
// A function-local static is built at its first use, so Install works even from another file's
// static initialiser. A later Install replaces the backend.
std::shared_ptr<ARPlatform::Backend>& Installed() {
    static std::shared_ptr<ARPlatform::Backend> backend;
    return backend;
}
} // namespace

void ARPlatform::Install(std::shared_ptr<Backend> backend) { Installed() = std::move(backend); }

bool ARPlatform::IsInstalled() { return static_cast<bool>(Installed()); }

ARPlatform::CameraState ARPlatform::CheckCamera() {
    return Installed() ? Installed()->CheckCamera() : CameraState::NoDevice;
}

void ARPlatform::RequestCameraPermission() {
    if (Installed()) Installed()->RequestCameraPermission();
}

void ARPlatform::InitialiseTracking() {
    if (Installed()) Installed()->InitialiseTracking();
}

const char* ARPlatform::Describe(CameraState state) {
    switch (state) {
    case CameraState::Usable: return "usable";
    case CameraState::NoDevice: return "no camera";
    case CameraState::CannotOpen: return "the camera does not open";
    case CameraState::Denied: return "the camera is not granted";
    }
    return "?";
}
