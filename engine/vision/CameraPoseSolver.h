#pragma once
// The camera's pose from the board's four corners in a frame: a pinhole camera
// with square pixels and the principal point at the frame's centre, its focal
// length from an assumed vertical field of view (webcams do not say theirs).
#include <array>

#include <glm/glm.hpp>
#include <opencv2/core/matx.hpp>

#include "engine/vision/TrackingResult.h"

namespace engine::vision {

class CameraPoseSolver {
public:
    static cv::Matx33d Intrinsics(int frameWidth, int frameHeight, float verticalFovDegrees);
    // corners: frame pixels, top-left first, clockwise; worldCorners: the same
    // corners on the world plane y = 0. Invalid when no pose fits.
    static CameraPose Solve(const std::array<glm::vec2, 4>& corners, int frameWidth, int frameHeight,
                            float verticalFovDegrees, const std::array<glm::vec3, 4>& worldCorners);
};

} // namespace engine::vision
