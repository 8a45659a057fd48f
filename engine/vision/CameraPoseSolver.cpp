/*
 * Finds the camera's position and rotation from the four picture corners seen in a frame. Solve
 * mirrors the world corners into OpenCV's right-handed axes, lets solvePnP fit them using the
 * matrix from Intrinsics, then inverts the result and mirrors it back. Early returns leave valid
 * at its default.
 */
#include "engine/vision/CameraPoseSolver.h"

#include <cmath>
#include <opencv2/calib3d.hpp>
#include <vector>

#include "engine/core/Log.h"

namespace engine::vision {

cv::Matx33d CameraPoseSolver::Intrinsics(int frameWidth, int frameHeight, float verticalFovDegrees) {
    // Focal length in pixels: 480 rows at 45 degrees give about 579.4. Using it for both axes
    // assumes square pixels, with the optical centre mid-frame.
    const double f = 0.5 * frameHeight / std::tan(0.5 * verticalFovDegrees * CV_PI / 180.0);
    return {f, 0, 0.5 * frameWidth, 0, f, 0.5 * frameHeight, 0, 0, 1};
}

CameraPose CameraPoseSolver::Solve(const std::array<glm::vec2, 4>& corners, int frameWidth, int frameHeight,
                                   float verticalFovDegrees, const std::array<glm::vec3, 4>& worldCorners) {
    CameraPose pose;
    pose.verticalFovDegrees = verticalFovDegrees;
    if (frameWidth <= 0 || frameHeight <= 0 || !(verticalFovDegrees > 1.0f && verticalFovDegrees < 179.0f))
        return pose;
    // The engine's world and camera axes are left-handed, OpenCV's right-handed:
    // world y and camera y are mirrored on the way in and out (G and F below).
    std::vector<cv::Point3d> object;
    std::vector<cv::Point2d> image;
    for (int i = 0; i < 4; ++i) {
        // Corner i of both arrays must be the same physical corner. The IPPE method also needs the
        // object points to lie in one plane.
        object.emplace_back(worldCorners[i].x, -worldCorners[i].y, worldCorners[i].z);
        image.emplace_back(corners[i].x, corners[i].y);
    }
    cv::Vec3d rvec, tvec;
    try {
        if (!cv::solvePnP(object, image, Intrinsics(frameWidth, frameHeight, verticalFovDegrees), cv::noArray(), rvec,
                          tvec, false, cv::SOLVEPNP_IPPE))
            return pose;
    } catch (const cv::Exception& e) {
        Log::Error(std::string("CATCH : CameraPoseSolver - Solve : ") + e.what());
        return pose;
    }
    cv::Matx33d r;
    cv::Rodrigues(rvec, r);
    const cv::Matx33d flip(1, 0, 0, 0, -1, 0, 0, 0, 1);
    // solvePnP maps world to camera, so the transpose turns camera axes into world axes. Mirroring
    // on both sides keeps the determinant at +1, as quat_cast needs.
    const cv::Matx33d rotation = flip * r.t() * flip; // camera axes in the world: G R^T F
    // The camera centre solves R x + t = 0, hence -R^T t, mirrored back.
    const cv::Vec3d position = flip * (r.t() * tvec) * -1.0;
    glm::mat3 m;
    // glm indexes by column first, OpenCV by row first.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) m[c][row] = static_cast<float>(rotation(row, c));
    pose.rotation = glm::normalize(glm::quat_cast(m));
    pose.position = glm::vec3(position[0], position[1], position[2]);
    pose.valid = std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.position.z);
    return pose;
}

} // namespace engine::vision
