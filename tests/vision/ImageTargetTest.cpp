// The image target in a running scene: results reach the main thread each
// frame, the board found, lost and found again raises found, lost, found (not
// once per status), and the camera and backdrop follow the tracking.
#include <gtest/gtest.h>

#include <chrono>
#include <opencv2/imgcodecs.hpp>

#include "VisionFixture.h"
#include "engine/backend/null/NullPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vision/ImageTarget.h"
#include "engine/vision/TrackingService.h"
#include "support/TempDir.h"

using namespace vision_test;
using namespace engine::vision;

namespace {

TEST(ImageTargetTest, FoundLostFoundReachesTheSceneInOrderAndMovesTheCamera) {
    platformtest::TempDir dir;
    Shot shot;
    shot.seed = 5;
    shot.tiltDegrees = 30;
    shot.scale = 0.65;
    // In view 6 frames, gone 4, back 6.
    for (int i = 0; i < 16; ++i) {
        Shot s = shot;
        s.boardPresent = i < 6 || i >= 10;
        s.rollDegrees = i;
        char name[32];
        std::snprintf(name, sizeof name, "f%02d.png", i);
        ASSERT_TRUE(cv::imwrite((dir.path() / name).string(), Scene().Make(s).bgr));
    }
    engine::Engine::Reset();
    {
        engine::NullPlatform platform(engine::NullPlatform::Options{1280, 720});
        TrackingServiceOptions options;
        options.lockstep = true;
        options.loop = false;
        auto service = std::make_shared<TrackingService>(CameraSource::Create((dir.path() / "*.png").string()),
                                                         Target(), TrackerOptions{}, options);
        ASSERT_TRUE(service->Start());

        auto& board = engine::GameObject::Create("ImageTarget");
        auto& target = board.AddComponent<ImageTarget>();
        target.service = service;
        target.backdrop = engine::GameObject::Create("Backdrop").AddComponent<CameraBackdrop>();
        auto& cameraObject = engine::GameObject::Create("ARCamera");
        target.arCamera = cameraObject.AddComponent<engine::Camera>();
        std::vector<std::pair<int, int>> changes;
        auto subscription = target.onTrackableStateChanged.Subscribe(
            [&](TrackingStatus from, TrackingStatus to) { changes.emplace_back(int(from), int(to)); });

        // Only a guard against a hang, not a speed figure: under the sanitizers on a
        // busy machine the tracker runs many times slower than in a normal build.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
        std::uint64_t lastFrame = 0;
        while (!service->Ended() && std::chrono::steady_clock::now() < deadline) {
            platform.StepFrames(1);
            lastFrame = target.LastResult().frameIndex;
        }
        ASSERT_TRUE(service->Ended());
        platform.StepFrames(1);
        EXPECT_EQ(lastFrame, 15u);
        EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}, {3, 0}, {0, 2}}));
        EXPECT_EQ(target.Status(), TrackingStatus::TRACKED);
        // The camera looks down on the board from above it, the backdrop shows the last frame.
        EXPECT_GT(cameraObject.transform().position().y, 0.5f);
        EXPECT_GT(glm::dot(cameraObject.transform().forward(), glm::vec3(0, -1, 0)), 0.3f);
        ASSERT_TRUE(target.backdrop->Image());
        EXPECT_EQ(target.backdrop->Image()->width, 640);
    }
    engine::Engine::Reset();
}

} // namespace
