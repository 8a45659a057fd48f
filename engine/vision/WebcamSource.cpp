/*
 * Reads live frames from a V4L2 camera named by number or by device path. Open picks the device
 * and asks for small, fresh pictures; Read then reports each attempt as a frame or a failure.
 */
#include "engine/vision/WebcamSource.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine::vision {

WebcamSource::WebcamSource(std::string device) : device_(std::move(device)) {}

bool WebcamSource::Open(bool quiet) {
    try {
        int index = -1;
        const auto [end, ec] = std::from_chars(device_.data(), device_.data() + device_.size(), index);
        // The whole text must be a number: "2" opens index 2, while "/dev/video0" and "2a" are
        // passed on as paths.
        const bool isIndex = ec == std::errc{} && end == device_.data() + device_.size();
        const bool opened = isIndex ? capture_.open(index, cv::CAP_V4L2) : capture_.open(device_, cv::CAP_V4L2);
        if (!opened) {
            if (!quiet) Log::Error("WebcamSource: cannot open camera " + device_ + " (no such device, busy, or no access)");
            return false;
        }
        // These are requests made on the opened device, and their results are not checked, so
        // frames may come in another size.
        capture_.set(cv::CAP_PROP_FRAME_WIDTH, 640);
        capture_.set(cv::CAP_PROP_FRAME_HEIGHT, 480);
        capture_.set(cv::CAP_PROP_BUFFERSIZE, 1);
        return true;
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : WebcamSource - Open : ") + e.what());
        capture_.release();
        return false;
    }
}

FrameRead WebcamSource::Read(cv::Mat& frame) {
    try {
        // A live camera has no end, so a missing frame is Failed and never End.
        if (!capture_.isOpened() || !capture_.read(frame) || frame.empty()) return FrameRead::Failed;
        return FrameRead::Frame;
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : WebcamSource - Read : ") + e.what());
        return FrameRead::Failed;
    }
}

} // namespace engine::vision
