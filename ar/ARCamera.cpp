/*
 * Picks the camera from the stored settings, tests whether it is usable, and starts the search for
 * the printed board in its pictures. The settings are one shared copy, read afresh on each call,
 * so a later Configure does not reach a tracking request already made. Opening, preparing and
 * tracking all go through the module from VisionModuleLoader; without it the callers get NoDevice,
 * false or null. The board text is proved readable before the module is asked for, then passed on
 * as text.
 */
#include "ar/ARCamera.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/vision/VisionModuleLoader.h"

namespace fs = std::filesystem;

namespace {
constexpr float kUsualFov = 45.0f;
// The board the game plays on, as BoardData reads it.
constexpr const char* kBoardAsset = "Board/board";

// Created on the first call, so it is ready whichever caller comes first; until Configure runs it
// holds the defaults.
ARCamera::Settings& Configured() {
    static ARCamera::Settings settings;
    return settings;
}

bool IsWebcam(const std::string& camera) {
    // The empty test is needed because all_of is true for an empty range; unsigned char keeps
    // isdigit defined for bytes above 127.
    const bool digits = !camera.empty() && std::all_of(camera.begin(), camera.end(), [](unsigned char c) {
        return std::isdigit(c);
    });
    return digits || camera.rfind("/dev/video", 0) == 0;
}

// Whether what the camera text names is there at all (not whether it opens).
bool Exists(const std::string& camera) {
    // With an error code, a failing lookup gives false instead of throwing.
    std::error_code ec;
    if (IsWebcam(camera)) {
        const bool digits = std::all_of(camera.begin(), camera.end(), [](unsigned char c) { return std::isdigit(c); });
        // A bare index becomes its device path: "2" is looked up as /dev/video2.
        return fs::exists(digits ? "/dev/video" + camera : camera, ec);
    }
    if (camera.find_first_of("*?[") != std::string::npos) {
        const fs::path dir = fs::path(camera).parent_path();
        return fs::is_directory(dir.empty() ? fs::path(".") : dir, ec);
    }
    return fs::exists(camera, ec);
}

class DesktopPlatform : public ARPlatform::Backend {
public:
    ARPlatform::CameraState CheckCamera() override { return ARCamera::Check(); }
    // The backend's call returns nothing, so a failure here does not reach the caller.
    void InitialiseTracking() override { (void)ARCamera::ReadyTarget(); }
};
} // namespace

void ARCamera::Configure(const Settings& settings) { Configured() = settings; }

const ARCamera::Settings& ARCamera::Current() { return Configured(); }

std::string ARCamera::CameraName() {
    if (!Configured().camera.empty()) return Configured().camera;
    // Lowest number first, 0 to 9: with only video2 and video4 there, video2 is taken.
    for (int i = 0; i < 10; ++i) {
        const std::string device = "/dev/video" + std::to_string(i);
        std::error_code ec;
        if (fs::exists(device, ec)) return device;
    }
    // Still a name when none is found, so Check can log where it looked and return NoDevice.
    return "/dev/video0";
}

float ARCamera::VerticalFovDegrees() {
    // Negative values fall back to the usual angle too, not just 0.
    return Configured().verticalFovDegrees > 0 ? Configured().verticalFovDegrees : kUsualFov;
}

ARPlatform::CameraState ARCamera::Check() {
    const std::string camera = CameraName();
    if (!Exists(camera)) {
        engine::Log::Info("ARCamera - Check : no camera at " + camera);
        return ARPlatform::CameraState::NoDevice;
    }
    // Only a camera that is there loads the module; without it there is no camera.
    auto* module = engine::vision::VisionModuleLoader::Get();
    if (!module) return ARPlatform::CameraState::NoDevice;  // the loader said why
    if (!module->CameraOpens(camera)) return ARPlatform::CameraState::CannotOpen;  // the source said why
    return ARPlatform::CameraState::Usable;
}

namespace {
// The board the game plays on, read from the assets; empty (logged) when it cannot be read.
std::optional<std::string> BoardText() {
    std::string text = engine::Resources::LoadText(kBoardAsset);
    // The parsed layout is dropped; parsing only proves the text good before it is handed on.
    if (!engine::vision::BoardLayout::Parse(text, std::string(kBoardAsset) + ".json")) {
        engine::Log::Error("ARCamera - Target : no board to look for in the camera picture");
        return std::nullopt;
    }
    return text;
}
} // namespace

bool ARCamera::ReadyTarget() {
    const auto text = BoardText();
    if (!text) return false;
    auto* module = engine::vision::VisionModuleLoader::Get();
    if (!module) return false;  // the loader said why
    return module->PrepareBoard(*text, std::string(kBoardAsset) + ".json", engine::Application::AssetsPath() / "Sprites");
}

std::optional<engine::vision::BoardPictureGeometry> ARCamera::BoardGeometry() {
    const auto layout = engine::vision::BoardLayout::Parse(engine::Resources::LoadText(kBoardAsset),
                                                           std::string(kBoardAsset) + ".json");
    if (!layout) return std::nullopt;
    return engine::vision::BoardPictureGeometry::For(*layout);
}

std::shared_ptr<engine::vision::Tracking> ARCamera::StartTracking() {
    const auto text = BoardText();
    if (!text) return nullptr;
    auto* module = engine::vision::VisionModuleLoader::Get();
    if (!module) return nullptr;  // the loader said why
    engine::vision::TrackingRequest request;
    request.camera = CameraName();
    // Zero or less means 10 pictures a second, one every 0.1 s.
    request.picturesPerSecond = Configured().picturesPerSecond > 0 ? Configured().picturesPerSecond : 10.0;
    request.verticalFovDegrees = VerticalFovDegrees();
    request.lockstep = Configured().lockstep;
    request.boardText = *text;
    request.boardOrigin = std::string(kBoardAsset) + ".json";
    request.spritesDir = engine::Application::AssetsPath() / "Sprites";
    auto tracking = module->StartTracking(request);
    if (!tracking) {
        engine::Log::Error("ARCamera - StartTracking : the camera " + CameraName() +
                           " does not open; the board cannot be found");
    }
    return tracking;
}

void ARCamera::InstallPlatform() { ARPlatform::Install(std::make_shared<DesktopPlatform>()); }
