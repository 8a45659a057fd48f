#include "engine/vision/VideoFileSource.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine::vision {

VideoFileSource::VideoFileSource(std::filesystem::path file) : file_(std::move(file)) {}

bool VideoFileSource::Open(bool quiet) {
    try {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file_, ec)) {
            if (!quiet) Log::Error("VideoFileSource: no video file " + file_.string());
            return false;
        }
        // FFmpeg only: the other back ends would each log their own failure on a file that is no video.
        if (!capture_.open(file_.string(), cv::CAP_FFMPEG)) {
            if (!quiet) Log::Error("VideoFileSource: cannot read " + file_.string() + " as a video");
            return false;
        }
        const double fps = capture_.get(cv::CAP_PROP_FPS);
        fps_ = std::isfinite(fps) && fps >= 1 && fps <= 240 ? fps : 25.0;
        return true;
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : VideoFileSource - Open : ") + e.what());
        capture_.release();
        return false;
    }
}

FrameRead VideoFileSource::Read(cv::Mat& frame) {
    try {
        if (!capture_.isOpened()) return FrameRead::Failed;
        if (!capture_.read(frame) || frame.empty()) return FrameRead::End;
        return FrameRead::Frame;
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : VideoFileSource - Read : ") + e.what());
        return FrameRead::Failed;
    }
}

bool VideoFileSource::Rewind() {
    // Seeking is not reliable in every container: reopening is.
    capture_.release();
    return Open();
}

} // namespace engine::vision
