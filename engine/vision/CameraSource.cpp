/*
 * Chooses the frame source class from the text of one camera string. Webcam names are tested
 * first, then whatever marks a picture sequence, and anything left over becomes a video file. The
 * source is returned unopened.
 */
#include "engine/vision/CameraSource.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/vision/ImageSequenceSource.h"
#include "engine/vision/OpenCvSetup.h"
#include "engine/vision/VideoFileSource.h"
#include "engine/vision/WebcamSource.h"

namespace engine::vision {

std::unique_ptr<CameraSource> CameraSource::Create(const std::string& camera, double sequenceFps) {
    ConfigureOpenCv();
    namespace fs = std::filesystem;
    const bool allDigits = !camera.empty() && std::all_of(camera.begin(), camera.end(), [](unsigned char c) {
        return std::isdigit(c);
    });
    if (allDigits || camera.rfind("/dev/video", 0) == 0) return std::make_unique<WebcamSource>(camera);
    // With an error_code, is_directory answers false for a path it cannot examine instead of
    // throwing, so Create still returns a source and the failure shows up in Open.
    std::error_code ec;
    const fs::path path(camera);
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (camera.find_first_of("*?[") != std::string::npos || fs::is_directory(path, ec) || ext == ".txt" ||
        ImageSequenceSource::IsPictureFile(path))
        return std::make_unique<ImageSequenceSource>(camera, sequenceFps);
    return std::make_unique<VideoFileSource>(path);
}

} // namespace engine::vision
