#pragma once
// A webcam through OpenCV's V4L2 capture: a device path ("/dev/video0") or
// its index. Asks for 640x480 and a one-frame driver queue, so a frame read is
// the newest one.
#include <opencv2/videoio.hpp>

#include "engine/vision/CameraSource.h"

namespace engine::vision {

class WebcamSource : public CameraSource {
public:
    explicit WebcamSource(std::string device);
    bool Open(bool quiet = false) override;
    bool IsOpen() const override { return capture_.isOpened(); }
    void Close() override { capture_.release(); }
    FrameRead Read(cv::Mat& frame) override;
    bool IsLive() const override { return true; }
    double FramesPerSecond() const override { return 30.0; }
    bool Rewind() override { return false; }
    std::string Describe() const override { return "webcam " + device_; }

private:
    std::string device_;
    cv::VideoCapture capture_;
};

} // namespace engine::vision
