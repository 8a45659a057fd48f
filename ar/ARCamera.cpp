#include "ar/ARCamera.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/vision/BoardArtist.h"
#include "engine/vision/BoardTarget.h"
#include "engine/vision/CameraSource.h"
#include "engine/vision/TrackingService.h"

namespace fs = std::filesystem;

namespace {
constexpr float kUsualFov = 45.0f;
// The board the game plays on, as BoardData reads it.
constexpr const char* kBoardAsset = "Board/board";

ARCamera::Settings& Configured() {
    static ARCamera::Settings settings;
    return settings;
}

bool IsWebcam(const std::string& camera) {
    const bool digits = !camera.empty() && std::all_of(camera.begin(), camera.end(), [](unsigned char c) {
        return std::isdigit(c);
    });
    return digits || camera.rfind("/dev/video", 0) == 0;
}

// Whether what the camera text names is there at all (not whether it opens).
bool Exists(const std::string& camera) {
    std::error_code ec;
    if (IsWebcam(camera)) {
        const bool digits = std::all_of(camera.begin(), camera.end(), [](unsigned char c) { return std::isdigit(c); });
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
    void InitialiseTracking() override { (void)ARCamera::Target(); }
};
} // namespace

void ARCamera::Configure(const Settings& settings) { Configured() = settings; }

const ARCamera::Settings& ARCamera::Current() { return Configured(); }

std::string ARCamera::CameraName() {
    if (!Configured().camera.empty()) return Configured().camera;
    for (int i = 0; i < 10; ++i) {
        const std::string device = "/dev/video" + std::to_string(i);
        std::error_code ec;
        if (fs::exists(device, ec)) return device;
    }
    return "/dev/video0";
}

float ARCamera::VerticalFovDegrees() {
    return Configured().verticalFovDegrees > 0 ? Configured().verticalFovDegrees : kUsualFov;
}

ARPlatform::CameraState ARCamera::Check() {
    const std::string camera = CameraName();
    if (!Exists(camera)) {
        engine::Log::Info("ARCamera - Check : no camera at " + camera);
        return ARPlatform::CameraState::NoDevice;
    }
    auto source = engine::vision::CameraSource::Create(camera);
    if (!source->Open()) return ARPlatform::CameraState::CannotOpen;  // the source said why
    source->Close();
    return ARPlatform::CameraState::Usable;
}

std::shared_ptr<const engine::vision::BoardTarget> ARCamera::Target() {
    // Made again only when the board changes (tests write boards of their own).
    static std::string madeFrom;
    static std::shared_ptr<const engine::vision::BoardTarget> target;
    const std::string text = engine::Resources::LoadText(kBoardAsset);
    if (target && text == madeFrom) return target;
    auto layout = engine::vision::BoardLayout::Parse(text, std::string(kBoardAsset) + ".json");
    if (!layout) {
        engine::Log::Error("ARCamera - Target : no board to look for in the camera picture");
        return nullptr;
    }
    try {
        const engine::vision::BoardArtist artist(std::move(*layout), engine::Application::AssetsPath() / "Sprites");
        target = engine::vision::BoardTarget::FromArtist(artist);
        madeFrom = text;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : ARCamera - Target : ") + e.what());
        return nullptr;
    }
    return target;
}

std::shared_ptr<engine::vision::TrackingService> ARCamera::StartTracking() {
    auto target = Target();
    if (!target) return nullptr;
    engine::vision::TrackerOptions tracker;
    tracker.verticalFovDegrees = VerticalFovDegrees();
    engine::vision::TrackingServiceOptions options;
    options.lockstep = Configured().lockstep;
    auto service = std::make_shared<engine::vision::TrackingService>(
        engine::vision::CameraSource::Create(CameraName(), Configured().picturesPerSecond > 0 ? Configured().picturesPerSecond : 10.0),
        std::move(target), tracker, options);
    if (!service->Start()) {
        engine::Log::Error("ARCamera - StartTracking : the camera " + CameraName() +
                           " does not open; the board cannot be found");
        return nullptr;
    }
    return service;
}

void ARCamera::InstallPlatform() { ARPlatform::Install(std::make_shared<DesktopPlatform>()); }
