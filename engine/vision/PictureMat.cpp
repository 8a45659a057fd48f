/*
 * Decodes a picture through the engine's reader and converts its RGBA pixels to OpenCV's channel
 * order, keeping alpha when some pixel is not opaque.
 */
#include "engine/vision/PictureMat.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "engine/render/PictureFile.h"

namespace engine::vision {

cv::Mat PictureMat::Read(const std::filesystem::path& file, std::string* error) {
    PictureFile::Decoded picture = PictureFile::Read(file);
    if (!picture.error.empty() || picture.width < 1 || picture.height < 1) {
        if (error) *error = picture.error.empty() ? std::string("no pixels") : picture.error;
        return {};
    }
    // Wraps the decoded bytes without copying; cvtColor writes into memory of its own, so the
    // result outlives picture.
    const cv::Mat rgba(picture.height, picture.width, CV_8UC4, picture.rgba.data());
    bool opaque = true;
    for (std::size_t i = 3; i < picture.rgba.size() && opaque; i += 4) opaque = picture.rgba[i] == 255;
    cv::Mat out;
    cv::cvtColor(rgba, out, opaque ? cv::COLOR_RGBA2BGR : cv::COLOR_RGBA2BGRA);
    return out;
}

} // namespace engine::vision
