// The board drawn over the camera picture: the 3D tiles and the pawns must
// stand on the printed tiles wherever the camera sees the print from. The
// truth is the synthetic view's own picture-to-frame mapping; the screenshots
// (tracked, and the board out of view with its hint) are kept for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>

#include "ARSceneFixture.h"
#include "board/Pawn.h"
#include "board/Tile.h"
#include "board/panels/PanelTutorial.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/vision/BoardTarget.h"
#include "engine/vision/CameraBackdrop.h"
#include "support/BoardCameraScript.h"

namespace artest {
namespace {

class BoardOnPrintTest : public ARSceneTest {};

TEST_F(BoardOnPrintTest, TilesAndPawnsStandOnThePrintedTiles) {
    // One picture of the print, seen at a tilt and turned, as the camera keeps giving it.
    fs::create_directories(camera);
    const auto base = camerascript::BaseShot();
    std::array<cv::Point2f, 4> corners{};
    ASSERT_TRUE(camerascript::WriteFrame(camera, 0, camerascript::Script()[10], base, &corners));
    const auto players = std::vector<PlayerPtr>{AddPlayer("Lotte", QuestionGrade::Eerste), AddPlayer("Milan", QuestionGrade::Derde),
                                                AddPlayer("Noor", QuestionGrade::Vijfde), AddPlayer("Papa", QuestionGrade::Ouder)};
    StartAR(camera.string(), players);
    ASSERT_TRUE(WaitFor([&] { return data->IsGameStarted() && target->LastResult().IsBoardInView(); }));
    // The turn order read, the wheel comes in for the first player.
    auto* tutorial = engine::Object::FindObjectOfType<PanelTutorial>(true);
    ASSERT_TRUE(tutorial && tutorial->continueButton);
    Frames(45);
    tutorial->continueButton->onClick();
    Frames(45);
    NextCameraFrame();

    auto* arCamera = engine::Camera::main();
    ASSERT_NE(arCamera, nullptr);
    const auto geometry = ARCamera::BoardGeometry().value();
    const std::vector<cv::Point2f> unit{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const cv::Mat truth =
        cv::getPerspectiveTransform(unit, std::vector<cv::Point2f>(corners.begin(), corners.end()));
    const auto cover = engine::vision::CameraBackdrop::CoverScreen(640, 480, 1280, 720, 45.0f);
    const float toScreen = cover.destination.w / 640.0f;
    // Screen pixels between where a world point is drawn and where the print shows it.
    auto offPrint = [&](glm::vec3 world) {
        const glm::vec2 uv = geometry.WorldToPicture({world.x, world.z});
        std::vector<cv::Point2f> in{{uv.x, uv.y}}, printed;
        cv::perspectiveTransform(in, printed, truth);
        const auto drawn = arCamera->WorldToScreen(world);
        if (!drawn) return 1e9;
        return std::hypot(double(drawn->x) - (cover.destination.x + printed[0].x * toScreen),
                          double(drawn->y) - (cover.destination.y + printed[0].y * toScreen));
    };
    auto* turns = engine::Object::FindObjectOfType<TurnManager>(true);
    ASSERT_NE(turns, nullptr);
    double worstTile = 0, worstPawn = 0;
    for (Tile* tile : turns->tiles) worstTile = std::max(worstTile, offPrint(tile->transform().position()));
    ASSERT_EQ(turns->pawns.size(), 4u);
    for (Pawn* pawn : turns->pawns) worstPawn = std::max(worstPawn, offPrint(pawn->transform().position()));
    // 0.5 % of the screen's width: a small part of a tile, which is some 40 pixels here.
    EXPECT_LT(worstTile, 6.4);
    EXPECT_LT(worstPawn, 6.4);
    std::printf("tiles at most %.2f, pawns at most %.2f screen pixels from the printed tiles\n", worstTile, worstPawn);
    EXPECT_TRUE(platform->Screenshot(fs::path(VERAPOLO_BINARY_DIR) / "ar-board-tracked.png"));

    // The camera turns away from the print: the board goes, the hint comes.
    vision_test::Shot away = base;
    away.boardPresent = false;
    ASSERT_TRUE(cv::imwrite((camera / camerascript::FrameName(0)).string(), camerascript::Scene().Make(away).bgr));
    ASSERT_TRUE(WaitFor([&] { return !target->LastResult().IsBoardInView(); }));
    Frames(10);
    EXPECT_TRUE(Active("Canvas AR/Safe Area/Hints/Hint Lost"));
    EXPECT_TRUE(platform->Screenshot(fs::path(VERAPOLO_BINARY_DIR) / "ar-board-lost.png"));
}

} // namespace
} // namespace artest
