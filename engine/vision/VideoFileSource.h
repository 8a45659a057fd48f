/*
 * Serves a recorded video through the CameraSource interface: Open must succeed before Read yields
 * frames, and Rewind closes and reopens the file, so playback restarts at the first frame.
 */
#pragma once
// A video file as a camera, through OpenCV's capture (whatever its FFmpeg reads).
#include <filesystem>
#include <opencv2/videoio.hpp>

#include "engine/vision/CameraSource.h"

namespace engine::vision {

class VideoFileSource : public CameraSource {
public:
    explicit VideoFileSource(std::filesystem::path file);
    bool Open(bool quiet = false) override;
    bool IsOpen() const override { return capture_.isOpened(); }
    void Close() override { capture_.release(); }
    FrameRead Read(cv::Mat& frame) override;
    bool IsLive() const override { return false; }
    double FramesPerSecond() const override { return fps_; }
    bool Rewind() override;
    std::string Describe() const override { return "video " + file_.string(); }

private:
    std::filesystem::path file_;
    cv::VideoCapture capture_;
    // Holds 25 until Open finds a rate from 1 to 240; a file that reports 0 keeps 25.
    double fps_ = 25.0;
};

} // namespace engine::vision
