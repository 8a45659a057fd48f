#pragma once
// A picture file as OpenCV's image (8-bit BGR, or BGRA when it has any
// transparency), read through the engine's own picture reader. OpenCV's
// file codecs are not used: they bring more than a hundred libraries (GDAL,
// DICOM, EXR, ...) into every start of the game for the odd camera still.
#include <filesystem>
#include <opencv2/core.hpp>
#include <string>

namespace engine::vision {

class PictureMat {
public:
    // Empty (and the reason in error) when the file cannot be read.
    static cv::Mat Read(const std::filesystem::path& file, std::string* error = nullptr);
};

} // namespace engine::vision
