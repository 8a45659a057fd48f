#pragma once
// The camera module's implementation: camera sources through OpenCV's capture,
// the board tracker, and the printable board through cairo and librsvg. The
// image target is made once per board and shared by every tracking started.
#include <mutex>

#include "engine/vision/VisionModule.h"

namespace engine::vision {

class BoardTarget;

class OpenCvVisionModule : public VisionModule {
public:
    // The one instance the factory hands out.
    static OpenCvVisionModule& Instance();

    bool CameraOpens(const std::string& camera) override;
    bool PrepareBoard(const std::string& boardText, const std::string& origin,
                      const std::filesystem::path& spritesDir) override;
    std::shared_ptr<Tracking> StartTracking(const TrackingRequest& request) override;
    int PrintBoard(const BoardLayout& layout, const std::filesystem::path& spritesDir,
                   const std::filesystem::path& file, PaperSize paper) override;
    int FindBoard(const BoardLayout& layout, const std::filesystem::path& spritesDir,
                  const std::filesystem::path& picture) override;

    // The target of the board last prepared (null before).
    std::shared_ptr<const BoardTarget> Target() const;

private:
    std::shared_ptr<const BoardTarget> TargetFor(const std::string& boardText, const std::string& origin,
                                                 const std::filesystem::path& spritesDir);

    mutable std::mutex mutex_;
    std::string madeFrom_;
    std::shared_ptr<const BoardTarget> target_;
};

} // namespace engine::vision
