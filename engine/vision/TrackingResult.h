#pragma once
// What the tracker says about one camera frame. Plain data without OpenCV
// types, so the game's scenes read it without the vision headers' weight.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/vision/TrackingStatus.h"

namespace engine::vision {

// A camera picture as 8-bit RGBA rows, top row first; immutable once shared.
struct CameraImage {
    int width = 0, height = 0;
    std::uint64_t serial = 0; // grows with every new picture of a source
    std::vector<std::uint8_t> rgba;
};

// Where the camera is, in the board's world (y up; the board lies on y = 0),
// in the engine camera's convention (looking along its +z, +y up on screen).
struct CameraPose {
    bool valid = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float verticalFovDegrees = 0.0f; // of the whole camera frame
};

struct TrackingResult {
    TrackingStatus status = TrackingStatus::NO_POSE;
    std::uint64_t frameIndex = 0; // counts the source's frames from 0
    int frameWidth = 0, frameHeight = 0;
    // The picture's corners in frame pixels: top-left, top-right, bottom-right,
    // bottom-left (clockwise on screen). Meaningful when HasPose().
    std::array<glm::vec2, 4> corners{};
    // Picture coordinates (u, v in 0..1 from the top-left, v down) to frame
    // pixels, row-major 3x3: [x y w] = H [u v 1].
    std::array<double, 9> homography{};
    CameraPose pose;
    int inliers = 0;        // features or tracked points that agreed
    double trackMs = 0.0;   // time the tracker spent on this frame
    std::shared_ptr<const CameraImage> image; // the frame itself, when the service keeps pictures

    bool IsBoardInView() const { return engine::vision::IsBoardInView(status); }
    bool HasPose() const { return status != TrackingStatus::NO_POSE; }
    // Frame pixels of a picture point (u, v).
    glm::vec2 PictureToFrame(glm::vec2 uv) const {
        const auto& h = homography;
        const double w = h[6] * uv.x + h[7] * uv.y + h[8];
        return {static_cast<float>((h[0] * uv.x + h[1] * uv.y + h[2]) / w),
                static_cast<float>((h[3] * uv.x + h[4] * uv.y + h[5]) / w)};
    }
};

} // namespace engine::vision
