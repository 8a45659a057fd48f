// The printable board: the board file is read or refused with a reason, the
// print has the paper's size with the picture where the note says, and the
// tracker finds the printed page itself as the board.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "VisionFixture.h"
#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/vision/BoardPrint.h"
#include "engine/vision/ImageTargetTracker.h"

using namespace vision_test;
using namespace engine::vision;

namespace {

TEST(BoardPrintTest, BoardFilesAreReadOrRefusedWithTheReason) {
    engine::Log::StartCapture();
    struct Case {
        const char* json;
        const char* reason; // empty: accepted
    };
    // The accepted files show that unknown members are ignored and that "connectedTiles" may be
    // left out. The refused ones have no tiles, a connection to tile 3 where only tile 0 exists, a
    // position with one number, a negative size, and text that is not JSON.
    const Case cases[] = {
        {R"({"tiles":[{"position":[0,0],"connectedTiles":[1]},{"position":[2,0],"connectedTiles":[0]}],"more":1})", ""},
        {R"({"tiles":[{"position":[0,0]},{"position":[1,1]}],"tileSize":0.5})", ""},
        {R"({"tiles":[]})", "no tiles"},
        {R"({"tiles":[{"position":[0,0],"connectedTiles":[3]}]})", "connects to tile 3"},
        {R"({"tiles":[{"position":[0]}]})", "cannot be used"},
        {R"({"tiles":[{"position":[0,0]}],"tileSize":-1})", "tileSize"},
        {R"(not json)", "cannot be used"},
    };
    for (const auto& c : cases) {
        engine::Log::ClearCaptured();
        const auto layout = BoardLayout::Parse(c.json, "test");
        // An empty reason means that the file must be accepted, so the layout has to exist exactly
        // when the reason is empty.
        EXPECT_EQ(layout.has_value(), *c.reason == 0) << c.json;
        if (*c.reason) {
            EXPECT_TRUE(engine::Log::CapturedContains(c.reason)) << c.json;
        }
    }
    // Without a size the tiles take most of the distance to their nearest neighbour.
    EXPECT_NEAR(BoardLayout::Parse(cases[0].json, "test")->tileSize, 0.72f * 2, 1e-4f);
    // A stated size is taken as it is. The first file states none, and its tiles are 2 apart,
    // which gives 0.72 * 2 = 1.44.
    EXPECT_FLOAT_EQ(BoardLayout::Parse(cases[1].json, "test")->tileSize, 0.5f);
    engine::Log::StopCapture();
}

TEST(BoardPrintTest, TheMappingPutsEveryTileInsideTheFrameAndBack) {
    const auto& g = Artist().Geometry();
    // The world area and the picture have the same proportions, so the mapping does not stretch
    // the board.
    EXPECT_NEAR(g.WorldWidth() / g.WorldDepth(), BoardPictureGeometry::kAspect, 1e-4);
    for (const auto& tile : Artist().Layout().tiles) {
        const glm::vec2 uv = g.WorldToPicture(tile.position);
        const float frame = BoardPictureGeometry::kFrameFraction;
        // The frame has the same thickness on all sides and is given as a fraction of the height.
        // As a fraction of the width it is smaller by the aspect, hence the division for x and
        // none for y.
        EXPECT_GT(uv.x, frame / BoardPictureGeometry::kAspect);
        EXPECT_LT(uv.x, 1 - frame / BoardPictureGeometry::kAspect);
        EXPECT_GT(uv.y, frame);
        EXPECT_LT(uv.y, 1 - frame);
        // Mapping there and back must give the tile's own position, so the two directions cannot
        // drift apart.
        const glm::vec2 back = g.PictureToWorld(uv);
        EXPECT_NEAR(back.x, tile.position.x, 1e-4);
        EXPECT_NEAR(back.y, tile.position.y, 1e-4);
    }
    // Top-left is the far left corner (world +z up the picture).
    EXPECT_EQ(g.WorldCorners()[0], glm::vec3(g.worldLeft, 0, g.worldFar));
    // Index 2 lies diagonally opposite index 0: the near right corner, at the bottom right of the
    // picture.
    EXPECT_EQ(g.WorldCorners()[2], glm::vec3(g.worldRight, 0, g.worldNear));
}

TEST(BoardPrintTest, PrintsOnA4AndA3WithTheNoteAndIsFoundOnThePage) {
    platformtest::TempDir dir;
    ImageTargetTracker tracker(Target());
    struct Case {
        PaperSize paper;
        float pageW, pageH;
    };
    // Page sizes are in millimetres with the long side first, as the pages are landscape.
    for (const Case c : {Case{PaperSize::A4, 297, 210}, Case{PaperSize::A3, 420, 297}}) {
        const auto pdf = dir.path() / (c.paper == PaperSize::A4 ? "a4.pdf" : "a3.pdf");
        std::vector<std::filesystem::path> written;
        ASSERT_TRUE(BoardPrint::Write(Artist(), pdf, c.paper, &written));
        // The PDF, the PNG and the JSON note.
        ASSERT_EQ(written.size(), 3u);
        auto png = pdf, json = pdf;
        png.replace_extension(".png");
        json.replace_extension(".json");
        // A PDF of one landscape page of the paper's size (in points).
        std::ifstream in(pdf, std::ios::binary);
        // The extra brackets around the first argument keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.rfind("%PDF-", 0), 0u);
        const auto at = text.find("/MediaBox [");
        ASSERT_NE(at, std::string::npos);
        // Start values that cannot pass the checks below, should the numbers not be read.
        double x0 = -1, y0 = -1, w = 0, h = 0;
        ASSERT_EQ(std::sscanf(text.c_str() + at, "/MediaBox [ %lf %lf %lf %lf", &x0, &y0, &w, &h), 4);
        // A point is 1/72 inch and an inch 25.4 mm, so the 297 mm of A4 are about 841.89 points.
        EXPECT_NEAR(w, c.pageW * 72 / 25.4, 0.01);
        EXPECT_NEAR(h, c.pageH * 72 / 25.4, 0.01);

        const auto note = nlohmann::json::parse(std::ifstream(json));
        EXPECT_EQ(note.at("paper"), c.paper == PaperSize::A4 ? "A4" : "A3");
        EXPECT_NEAR(note.at("pageMm")[0].get<double>(), c.pageW, 1e-3);
        const double pictureW = note.at("pictureMm")[0].get<double>(), offX = note.at("pictureOffsetMm")[0].get<double>();
        const double offY = note.at("pictureOffsetMm")[1].get<double>(), pictureH = note.at("pictureMm")[1].get<double>();
        EXPECT_NEAR(pictureW / pictureH, BoardPictureGeometry::kAspect, 1e-3);
        // Ties the note's scale to the picture: millimetres per world unit times the board's width
        // in the world must give the printed width. The tolerance leaves room for rounded numbers
        // in the note.
        EXPECT_NEAR(note.at("mmPerWorldUnit").get<double>() * Artist().Geometry().WorldWidth(), pictureW, 0.05);

        // The page at 200 dpi; seen whole by a camera, the picture's corners are where the note says.
        const cv::Mat page = cv::imread(png.string());
        ASSERT_FALSE(page.empty());
        // A4 gives 297 / 25.4 * 200, about 2338.6 pixels; the tolerance of 1 covers rounding to
        // whole pixels.
        EXPECT_NEAR(page.cols, c.pageW / 25.4 * BoardPrint::kPngDotsPerInch, 1.0);
        cv::Mat seen;
        // Shrinks the page to 800 pixels wide, nearer to what a camera sees than the full print
        // resolution.
        const double k = 800.0 / page.cols;
        cv::resize(page, seen, {}, k, k, cv::INTER_AREA);
        const auto result = tracker.DetectOnly(seen);
        ASSERT_TRUE(result.IsBoardInView());
        // About 2.69 pixels per mm on A4 and 1.90 on A3, so the 3 pixels allowed below are roughly
        // 1.1 and 1.6 mm on paper.
        const double pxPerMm = 800.0 / c.pageW;
        EXPECT_NEAR(result.corners[0].x, offX * pxPerMm, 3.0);
        EXPECT_NEAR(result.corners[0].y, offY * pxPerMm, 3.0);
        // Corner 2 is the bottom right, so its place is the offset plus the picture's size;
        // together with corner 0 this checks both position and scale.
        EXPECT_NEAR(result.corners[2].x, (offX + pictureW) * pxPerMm, 3.0);
        EXPECT_NEAR(result.corners[2].y, (offY + pictureH) * pxPerMm, 3.0);
    }
    // A PNG name writes the PNG alone; other endings are refused.
    std::vector<std::filesystem::path> written;
    EXPECT_TRUE(BoardPrint::Write(Artist(), dir.path() / "only.png", PaperSize::A4, &written));
    // The note is still written beside the PNG, and the list names the files in this order.
    EXPECT_EQ(written, (std::vector<std::filesystem::path>{dir.path() / "only.png", dir.path() / "only.json"}));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "only.pdf"));
    EXPECT_FALSE(BoardPrint::Write(Artist(), dir.path() / "board.svg", PaperSize::A4));
    // Missing folders are not created for the user; the print fails instead.
    EXPECT_FALSE(BoardPrint::Write(Artist(), dir.path() / "no" / "such" / "dir.pdf", PaperSize::A4));
}

} // namespace
