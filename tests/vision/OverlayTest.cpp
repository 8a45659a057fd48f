// The whole picture as the augmented-reality scene will make it: the camera
// frame drawn behind, a world camera set from the tracked pose (field of view
// narrowed to what the wide screen shows), and quads on the board's tiles.
// The quads must land on the printed tiles; the screenshot is kept for a look.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "VisionFixture.h"
#include "engine/backend/null/NullPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/vision/CameraBackdrop.h"
#include "engine/vision/ImageTargetTracker.h"

using namespace vision_test;
using namespace engine::vision;

namespace {

std::shared_ptr<const CameraImage> ToImage(const cv::Mat& bgr) {
    auto image = std::make_shared<CameraImage>();
    image->width = bgr.cols;
    image->height = bgr.rows;
    image->serial = 1;
    image->rgba.resize(static_cast<std::size_t>(bgr.cols) * bgr.rows * 4);
    cv::Mat out(bgr.rows, bgr.cols, CV_8UC4, image->rgba.data());
    cv::cvtColor(bgr, out, cv::COLOR_BGR2RGBA);
    return image;
}

TEST(OverlayTest, TilesDrawnFromTheTrackedPoseSitOnThePrintedTiles) {
    engine::Engine::Reset();
    {
        engine::NullPlatform platform(engine::NullPlatform::Options{1280, 720});
        Shot shot;
        shot.seed = 31;
        shot.tiltDegrees = 35;
        shot.tiltAxisDegrees = 10;
        shot.rollDegrees = 8;
        shot.scale = 0.75;
        shot.background = Background::SimilarArt;
        const SyntheticFrame frame = Scene().Make(shot);
        // The camera's field of view as the family would set it for their tablet.
        TrackerOptions options;
        options.verticalFovDegrees = static_cast<float>(Scene().VerticalFovDegrees(shot, {640, 480}));
        ImageTargetTracker tracker(Target(), options);
        const TrackingResult result = tracker.Process(frame.bgr);
        ASSERT_TRUE(result.IsBoardInView());
        ASSERT_TRUE(result.pose.valid);

        auto& backdrop = engine::GameObject::Create("CameraBackdrop").AddComponent<CameraBackdrop>();
        backdrop.SetImage(ToImage(frame.bgr));
        const auto cover = CameraBackdrop::CoverScreen(640, 480, 1280, 720, result.pose.verticalFovDegrees);
        auto& cameraObject = engine::GameObject::Create("ARCamera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.fieldOfView = cover.verticalFovDegrees;
        cameraObject.transform().SetPosition(result.pose.position);
        cameraObject.transform().SetRotation(result.pose.rotation);
        const auto& layout = Artist().Layout();
        for (const auto& tile : layout.tiles) {
            auto& t = engine::GameObject::Create("Tile");
            t.transform().SetPosition({tile.position.x, 0.0f, tile.position.y});
            auto& quad = t.AddComponent<engine::QuadRenderer>();
            quad.color = engine::Color{240, 60, 160, 170};
            quad.size = {layout.tileSize, layout.tileSize};
        }
        platform.StepFrames(2);
        const auto screenshot = std::filesystem::path(VERAPOLO_BINARY_DIR) / "vision-overlay.png";
        EXPECT_TRUE(platform.Screenshot(screenshot));

        // Where each tile should be: the true picture-to-frame mapping of the synthetic view.
        const std::vector<cv::Point2f> unit{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const cv::Mat truth = cv::getPerspectiveTransform(unit, std::vector<cv::Point2f>(frame.corners.begin(), frame.corners.end()));
        const float scale = cover.destination.w / 640.0f;
        double worst = 0;
        for (const auto& tile : layout.tiles) {
            const glm::vec2 uv = Artist().Geometry().WorldToPicture(tile.position);
            std::vector<cv::Point2f> in{{uv.x, uv.y}}, expected;
            cv::perspectiveTransform(in, expected, truth);
            const auto onScreen = camera.WorldToScreen({tile.position.x, 0.0f, tile.position.y});
            ASSERT_TRUE(onScreen);
            const float fx = (onScreen->x - cover.destination.x) / scale, fy = (onScreen->y - cover.destination.y) / scale;
            worst = std::max(worst, std::hypot(double(fx) - expected[0].x, double(fy) - expected[0].y));
        }
        EXPECT_LT(worst / 800.0, 0.005) << "worst tile " << worst << " frame pixels off";
        std::printf("tiles drawn from the pose are at most %.2f frame pixels from the printed ones\n", worst);
    }
    engine::Engine::Reset();
}

} // namespace
