#pragma once
// Where camera frames come from: a webcam (V4L2 through OpenCV's capture), a
// video file, or a sequence of pictures (a folder, a pattern such as
// "shots/*.png", a list file with one picture a line, or one picture). One
// string chooses, as --camera takes it: "/dev/video0" or "0" is a webcam, an
// existing folder, a pattern, a .txt list or a picture is a sequence, any other
// file a video. Thread safety: one thread at a time per source.
#include <memory>
#include <string>

#include <opencv2/core.hpp>

namespace engine::vision {

enum class FrameRead {
    Frame,  // frame holds the next picture
    End,    // a file or sequence has no more frames
    Failed, // this frame could not be had (logged); a webcam may come back
};

class CameraSource {
public:
    virtual ~CameraSource() = default;

    // False when the source cannot be opened, with one log line saying what
    // and why unless quiet (tries to get a lost camera back).
    virtual bool Open(bool quiet = false) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    virtual FrameRead Read(cv::Mat& frame) = 0;
    // Live sources make frames at their own pace; files are paced by the reader.
    virtual bool IsLive() const = 0;
    // Frames per second a file or sequence is meant to play at.
    virtual double FramesPerSecond() const = 0;
    // Back to the first frame (files and sequences); false for a webcam.
    virtual bool Rewind() = 0;
    // What the source is, for log lines ("webcam /dev/video0").
    virtual std::string Describe() const = 0;

    // The source a --camera value names; never null (the kind is chosen from
    // the text; whether it opens is Open's business).
    static std::unique_ptr<CameraSource> Create(const std::string& camera, double sequenceFps = 10.0);
};

} // namespace engine::vision
