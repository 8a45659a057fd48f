#pragma once
// Pictures read one after another as camera frames: a folder (its pictures in
// name order), a pattern with * or ?, a list file (.txt, one picture a line,
// relative to the list), or a single picture. A picture that cannot be read
// gives a failed frame and the sequence goes on; it is logged once, and not
// at all while the pictures before it could not be read either (a folder that
// went away says so in one line, a sequence played again repeats nothing).
#include <filesystem>
#include <set>
#include <vector>

#include "engine/vision/CameraSource.h"

namespace engine::vision {

class ImageSequenceSource : public CameraSource {
public:
    ImageSequenceSource(std::string pictures, double fps);
    bool Open(bool quiet = false) override;
    bool IsOpen() const override { return open_; }
    void Close() override { open_ = false; }
    FrameRead Read(cv::Mat& frame) override;
    bool IsLive() const override { return false; }
    double FramesPerSecond() const override { return fps_; }
    bool Rewind() override;
    std::string Describe() const override { return "pictures " + pattern_; }

    const std::vector<std::filesystem::path>& Files() const { return files_; }
    static bool IsPictureFile(const std::filesystem::path& file);

private:
    std::string pattern_;
    double fps_;
    std::vector<std::filesystem::path> files_;
    std::size_t next_ = 0;
    bool open_ = false;
    bool failing_ = false;                     // the last picture could not be read
    std::set<std::filesystem::path> reported_; // pictures already logged as unreadable
};

} // namespace engine::vision
