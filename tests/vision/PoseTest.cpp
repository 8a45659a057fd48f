// The camera pose from the board's corners agrees with the engine's own
// projection: a camera placed in the world, the picture's corners projected
// by it, and the pose solved back from those corners.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraView.h"
#include "engine/vision/BoardPictureGeometry.h"
#include "engine/vision/CameraBackdrop.h"
#include "engine/vision/CameraPoseSolver.h"

using namespace engine::vision;

namespace {

TEST(PoseTest, TheSolvedPoseIsTheCameraThatSawTheCorners) {
    BoardPictureGeometry g;
    g.worldLeft = -9;
    g.worldRight = 9;
    g.worldNear = -6.4f;
    g.worldFar = 6.4f;
    struct Case {
        glm::vec3 position, target;
        float fov;
    };
    const Case cases[] = {
        {{0, 20, -0.01f}, {0, 0, 0}, 45},   // straight down, far side at the top
        {{0, 14, -12}, {0, 0, 1}, 45},      // from the near side, leaning in
        {{10, 9, -6}, {-1, 0, 0.5f}, 60},   // from a corner
        {{-3, 25, 4}, {1, 0, -1}, 35},      // high, looking slightly back
    };
    for (const auto& c : cases) {
        engine::CameraView view;
        view.fieldOfView = c.fov;
        view.viewportWidth = 640;
        view.viewportHeight = 480;
        view.position = c.position;
        view.LookAt(c.target);
        std::array<glm::vec2, 4> corners{};
        for (int i = 0; i < 4; ++i) {
            const auto p = view.WorldToScreen(g.WorldCorners()[i]);
            ASSERT_TRUE(p);
            corners[i] = {p->x, p->y};
        }
        const CameraPose pose = CameraPoseSolver::Solve(corners, 640, 480, c.fov, g.WorldCorners());
        ASSERT_TRUE(pose.valid);
        EXPECT_NEAR(glm::distance(pose.position, c.position), 0.0f, 0.02f * glm::length(c.position));
        // The same rotation: each axis of the camera points the same way.
        for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
            EXPECT_GT(glm::dot(pose.rotation * axis, view.Rotation() * axis), 0.999f);
        // And a camera set to the pose puts the corners back where they were seen.
        engine::CameraView again = view;
        again.position = pose.position;
        again.SetRotation(pose.rotation);
        for (int i = 0; i < 4; ++i) {
            const auto p = again.WorldToScreen(g.WorldCorners()[i]);
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->x, corners[i].x, 0.5f);
            EXPECT_NEAR(p->y, corners[i].y, 0.5f);
        }
    }
}

TEST(PoseTest, TheBackdropCoversTheScreenAndNarrowsTheFieldOfViewToWhatShows) {
    struct Case {
        int fw, fh, sw, sh;
        engine::RectF dst;
        float fov;
    };
    // 4:3 frames of a 45 degree camera on a wide, a same-shape and a tall screen.
    const Case cases[] = {
        {640, 480, 1280, 720, {0, -120, 1280, 960}, 34.52f}, // 2 atan(tan 22.5 * 360 / 480)
        {640, 480, 1024, 768, {0, 0, 1024, 768}, 45.0f},
        {640, 480, 600, 1000, {-366.67f, 0, 1333.33f, 1000}, 45.0f},
    };
    for (const auto& c : cases) {
        const auto cover = CameraBackdrop::CoverScreen(c.fw, c.fh, c.sw, c.sh, 45.0f);
        EXPECT_NEAR(cover.destination.x, c.dst.x, 0.1f);
        EXPECT_NEAR(cover.destination.y, c.dst.y, 0.1f);
        EXPECT_NEAR(cover.destination.w, c.dst.w, 0.1f);
        EXPECT_NEAR(cover.destination.h, c.dst.h, 0.1f);
        EXPECT_NEAR(cover.verticalFovDegrees, c.fov, 0.05f);
    }
}

} // namespace
