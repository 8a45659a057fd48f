/*
 * Answers the module's requests by joining the board classes, the camera sources and the tracker,
 * and turns exceptions caught on the way into a log line plus a null, false or 1. Tracking goes
 * through TargetFor, which parses the board text and keeps the resulting target under mutex_, so a
 * repeated board skips that work; StartTracking then hands the target to a service with a camera
 * source of its own. Printing and finding take a parsed layout instead, build what they need
 * locally and leave the kept target alone.
 */
#include "engine/vision/OpenCvVisionModule.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/vision/BoardArtist.h"
#include "engine/vision/BoardPrint.h"
#include "engine/vision/BoardTarget.h"
#include "engine/vision/CameraSource.h"
#include "engine/vision/ImageTargetTracker.h"
#include "engine/vision/OpenCvSetup.h"
#include "engine/vision/PictureMat.h"
#include "engine/vision/TrackingService.h"

namespace engine::vision {

namespace {
// Widened to double before scaling, so that JSON prints the short decimal: 123.456 becomes
// 1234.56, rounds to 1235 and gives 123.5.
double Tenth(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }
} // namespace

OpenCvVisionModule& OpenCvVisionModule::Instance() {
    static OpenCvVisionModule module;
    return module;
}

// A trial run: the source is closed again at once, so a later StartTracking can open the camera
// through a source of its own.
bool OpenCvVisionModule::CameraOpens(const std::string& camera) {
    try {
        auto source = CameraSource::Create(camera);
        if (!source->Open()) return false; // the source said why
        source->Close();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("CATCH : OpenCvVisionModule - CameraOpens : ") + e.what());
        return false;
    }
}

std::shared_ptr<const BoardTarget> OpenCvVisionModule::TargetFor(const std::string& boardText,
                                                                 const std::string& origin,
                                                                 const std::filesystem::path& spritesDir) {
    // Held while the target is made, so a second caller with the same board waits and then gets
    // the finished one.
    std::lock_guard lock(mutex_);
    // Made again only when the board changes (tests write boards of their own).
    if (target_ && boardText == madeFrom_) return target_;
    auto layout = BoardLayout::Parse(boardText, origin);
    if (!layout) return nullptr; // Parse said why
    try {
        ConfigureOpenCv();
        const BoardArtist artist(std::move(*layout), spritesDir);
        // Assigned after the building that may throw, so a failed board leaves the previous target
        // paired with its own text.
        target_ = BoardTarget::FromArtist(artist);
        madeFrom_ = boardText;
    } catch (const std::exception& e) {
        Log::Error(std::string("CATCH : OpenCvVisionModule - PrepareBoard : ") + e.what());
        return nullptr;
    }
    return target_;
}

bool OpenCvVisionModule::PrepareBoard(const std::string& boardText, const std::string& origin,
                                      const std::filesystem::path& spritesDir) {
    return TargetFor(boardText, origin, spritesDir) != nullptr;
}

std::shared_ptr<const BoardTarget> OpenCvVisionModule::Target() const {
    std::lock_guard lock(mutex_);
    return target_;
}

std::shared_ptr<Tracking> OpenCvVisionModule::StartTracking(const TrackingRequest& request) {
    // The board comes first: text that does not parse ends here, before a camera source is
    // created.
    auto target = TargetFor(request.boardText, request.boardOrigin, request.spritesDir);
    if (!target) return nullptr;
    try {
        TrackerOptions tracker;
        tracker.verticalFovDegrees = request.verticalFovDegrees;
        TrackingServiceOptions options;
        options.lockstep = request.lockstep;
        // A requested rate of zero or below is replaced by 10 pictures per second.
        auto service = std::make_shared<TrackingService>(
            CameraSource::Create(request.camera, request.picturesPerSecond > 0 ? request.picturesPerSecond : 10.0),
            std::move(target), tracker, options);
        if (!service->Start()) return nullptr; // the source said why
        return service;
    } catch (const std::exception& e) {
        Log::Error(std::string("CATCH : OpenCvVisionModule - StartTracking : ") + e.what());
        return nullptr;
    }
}

int OpenCvVisionModule::PrintBoard(const BoardLayout& layout, const std::filesystem::path& spritesDir,
                                   const std::filesystem::path& file, PaperSize paper) {
    try {
        const BoardArtist artist(layout, spritesDir);
        std::vector<std::filesystem::path> written;
        if (!BoardPrint::Write(artist, file, paper, &written)) {
            std::fprintf(stderr, "verapolo: the board could not be written to %s (see the log line above)\n",
                         file.c_str());
            return 1;
        }
        const auto placement = BoardPictureGeometry::OnPaper(paper, artist.Geometry());
        for (const auto& one : written) std::printf("wrote %s\n", one.c_str());
        std::printf("print it on %s landscape at 100 %% (no fit-to-page): the picture is %.0f x %.0f mm\n",
                    placement.name.c_str(), placement.pictureMm.x, placement.pictureMm.y);
        return 0;
    } catch (const std::exception& e) {
        Log::Error(std::string("CATCH : OpenCvVisionModule - PrintBoard : ") + e.what());
        return 1;
    }
}

// Prints one JSON line to stdout for a found board, a missing one and an unreadable picture alike,
// and returns 0 when the board was found, 1 otherwise, so a script can go by either.
int OpenCvVisionModule::FindBoard(const BoardLayout& layout, const std::filesystem::path& spritesDir,
                                  const std::filesystem::path& picture) {
    ConfigureOpenCv();
    cv::Mat image;
    try {
        image = PictureMat::Read(picture);
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : FindBoard - imread : ") + e.what());
    }
    // An exception above leaves image empty, so it ends in the same answer as a read that gave no
    // pixels.
    if (image.empty()) {
        Log::Error("FindBoard: cannot read the picture " + picture.string());
        std::printf("{\"found\":false}\n");
        return 1;
    }
    try {
        const BoardArtist artist(layout, spritesDir);
        ImageTargetTracker tracker(BoardTarget::FromArtist(artist));
        const auto result = tracker.DetectOnly(image);
        nlohmann::ordered_json out; // found first, as people read it
        out["found"] = result.IsBoardInView();
        if (result.IsBoardInView()) {
            nlohmann::ordered_json corners = nlohmann::ordered_json::array();
            for (const auto& c : result.corners) corners.push_back({Tenth(c.x), Tenth(c.y)});
            out["corners"] = corners;
            out["status"] = static_cast<int>(result.status);
        }
        std::printf("%s\n", out.dump().c_str());
        return result.IsBoardInView() ? 0 : 1;
    } catch (const std::exception& e) {
        Log::Error(std::string("CATCH : OpenCvVisionModule - FindBoard : ") + e.what());
        std::printf("{\"found\":false}\n");
        return 1;
    }
}

} // namespace engine::vision

// C linkage keeps the name unmangled for lookup at run time. The version is compared before the
// object is handed over, because a caller built against another interface could call through a
// different virtual table. The pointer refers to a static object, so the caller must not delete
// it.
extern "C" __attribute__((visibility("default"))) engine::vision::VisionModule*
verapolo_vision_module(int interfaceVersion) {
    if (interfaceVersion != engine::vision::VisionModule::kInterfaceVersion) return nullptr;
    return &engine::vision::OpenCvVisionModule::Instance();
}
