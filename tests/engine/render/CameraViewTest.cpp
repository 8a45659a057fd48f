#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

using engine::CameraView;

TEST(CameraView, APointLookedAtProjectsToTheScreenCentreAndBack) {
    struct Pose {
        glm::vec3 position;
        float heading, pitch;
        glm::vec3 target;
    };
    const Pose poses[] = {
        {{0, 10, 0}, 0, 90, {0, 0, 0}},      // straight down
        {{3, 8, -2}, 30, 90, {3, 0, -2}},    // straight down, turned
        {{0, 6, 8}, 0, 0, {0, 0, 0}},        // aimed with LookAt
        {{-4, 12, 5}, 135, 0, {2, 0, -1}},
    };
    for (const Pose& p : poses) {
        CameraView cam;
        cam.viewportWidth = 1280;
        cam.viewportHeight = 800;
        cam.position = p.position;
        cam.headingDegrees = p.heading;
        cam.pitchDegrees = p.pitch;
        if (p.pitch == 0) cam.LookAt(p.target);
        const auto screen = cam.WorldToScreen(p.target);
        ASSERT_TRUE(screen.has_value());
        EXPECT_NEAR(screen->x, 640.0f, 0.01f);
        EXPECT_NEAR(screen->y, 400.0f, 0.01f);
        // Any pixel maps to a plane point that projects back onto that pixel.
        const auto onPlane = cam.ScreenToWorldPlane({200.0f, 650.0f});
        ASSERT_TRUE(onPlane.has_value());
        EXPECT_NEAR(onPlane->y, 0.0f, 1e-4f);
        const auto back = cam.WorldToScreen(*onPlane);
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->x, 200.0f, 0.05f);
        EXPECT_NEAR(back->y, 650.0f, 0.05f);
    }
}

TEST(CameraView, HeadingTurnsTheBoardAndPointsBehindAreNotOnScreen) {
    CameraView cam;
    cam.position = {0, 10, 0};
    // Seen from above like a map: world +z at the top, +x to the right.
    EXPECT_LT(cam.WorldToScreen({0, 0, 1})->y, 400.0f);
    EXPECT_NEAR(cam.WorldToScreen({0, 0, 1})->x, 640.0f, 0.01f);
    EXPECT_GT(cam.WorldToScreen({1, 0, 0})->x, 640.0f);
    EXPECT_NEAR(glm::length(cam.Forward() - glm::vec3(0, -1, 0)), 0.0f, 1e-5f);
    cam.headingDegrees = 90; // now facing world +x: it is at the top, +z to the left
    EXPECT_LT(cam.WorldToScreen({1, 0, 0})->y, 400.0f);
    EXPECT_NEAR(cam.WorldToScreen({1, 0, 0})->x, 640.0f, 0.01f);
    EXPECT_LT(cam.WorldToScreen({0, 0, 1})->x, 640.0f);
    EXPECT_FALSE(cam.WorldToScreen({0, 20, 0}).has_value()); // above the camera: behind it
    cam.pitchDegrees = 0; // looking at the horizon: the upper half of the screen never meets the plane
    EXPECT_FALSE(cam.ScreenToWorldPlane({640.0f, 100.0f}).has_value());
}
