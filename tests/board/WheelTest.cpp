// The wheel: the value table against the angle, the drawn wheel agreeing with
// the art's wheel layout, the pointer catching on the pegs, and the spin as a
// finger gives it (a short drag is no spin, launch speeds are capped, the
// report comes a second after the wheel stands still, pausing freezes it).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "board/PanelRad.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST(WheelTableTest, ValuesFollowTheSegmentTable) {
    struct Case {
        float angle;
        int value;
    };
    for (const Case& c : std::vector<Case>{{0, 4},    {345, 4},  {344.9f, 3}, {15, 5},   {14.9f, 4}, {75, 1},
                                           {104.9f, 1}, {105, 2}, {135, 3},    {165, 4},  {195, 5},   {225, 6},
                                           {255, 1},  {285, 2},  {315, 3},    {45, 6},   {-15, 4},   {-90, 1},
                                           {795, 1},  {360, 4}})
        EXPECT_EQ(PanelRad::ValueAt(c.angle), c.value) << c.angle;
}

TEST(WheelTableTest, TheDrawnWheelShowsTheReportedValueUnderThePointer) {
    // The art draws the segment under the pointer at wheel angle a at a degrees clockwise from the top.
    std::ifstream in(std::filesystem::path(VERAPOLO_ASSETS_DIR) / "wheel.json");
    const auto layout = nlohmann::json::parse(in);
    ASSERT_EQ(layout["angleGrows"], "counterclockwise");
    for (float a = 0.25f; a < 360.0f; a += 0.5f) {
        int drawn = 0;
        for (const auto& s : layout["segments"]) {
            const float from = s["clockwiseFrom"], to = s["clockwiseTo"];
            const bool inside = from < to ? (a >= from && a < to) : (a >= from || a < to);
            if (inside) drawn = s["value"];
        }
        ASSERT_EQ(PanelRad::ValueAt(a), drawn) << a;
    }
    // The pegs are the segment borders.
    std::vector<int> pegs = layout["pegsClockwiseFromTop"];
    PanelRad rad;
    std::vector<int> points = rad.rotationPoints;
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, pegs);
}

class WheelTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        rad = BuildPanelRad(canvas).GetComponent<PanelRad>();
    }
    void Push(engine::InputEvent::Type type, float x, float y = 400) {
        engine::InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        engine::Input::Push(e);
        Frames(1);
    }
    // Presses, moves left by `pixels` in `moves` frames, releases.
    void Drag(float pixels, int moves) {
        Push(engine::InputEvent::Type::PointerMove, 800);
        Push(engine::InputEvent::Type::PointerDown, 800);
        for (int i = 1; i <= moves; ++i) Push(engine::InputEvent::Type::PointerMove, 800 - pixels * i / moves);
        Push(engine::InputEvent::Type::PointerUp, 800 - pixels);
    }
    PanelRad* rad = nullptr;
};

TEST_F(WheelTest, TurningTheWheelSetsTheResultAndThePicture) {
    rad->RotateRad(75.0f);
    EXPECT_EQ(rad->result, 1);
    EXPECT_FLOAT_EQ(rad->rad->rotation(), -75.0f);
    // At a peg the pointer is pushed 60 degrees, 6 degrees away not at all.
    EXPECT_FLOAT_EQ(rad->PointerDeflection(75.0f), 60.0f);
    EXPECT_FLOAT_EQ(rad->PointerDeflection(81.0f), 0.0f);
    EXPECT_NEAR(rad->PointerDeflection(78.0f), 60.0f - 9.0f * 1.6666666f, 1e-3f);
}

TEST_F(WheelTest, AShortDragIsNoSpinAndAFlingIsCapped) {
    Player lotte;
    lotte.name = "Lotte";
    rad->Show(lotte);
    Drag(9, 3);
    EXPECT_TRUE(rad->canTurn);
    EXPECT_FALSE(rad->rotateRad);

    Drag(600, 3);  // 200 px a frame: 40 degrees a frame before the cap
    EXPECT_FALSE(rad->canTurn);
    EXPECT_TRUE(rad->rotateRad);
    EXPECT_LE(std::fabs(rad->delta), rad->maxDelta);
    EXPECT_GE(std::fabs(rad->delta), rad->minDelta * 0.5f);
}

TEST_F(WheelTest, TheValueIsReportedASecondAfterTheWheelStopsThenThePanelHides) {
    Player lotte;
    rad->Show(lotte);
    std::vector<int> reported;
    auto sub = rad->onRadStopped.Subscribe([&](int v) { reported.push_back(v); });
    Drag(20, 4);  // a slow drag still launches at the minimum speed
    EXPECT_FALSE(rad->canTurn);
    int frames = 0;
    while (rad->rotateRad && frames < 30 * 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_FALSE(rad->rotateRad);
    const int stoppedAt = rad->result;
    Frames(25);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(rad->isShown);
    Frames(10);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], stoppedAt);
    EXPECT_EQ(reported[0], PanelRad::ValueAt(rad->radAngle()));
    EXPECT_FALSE(rad->isShown);
    // A new turn starts with the wheel where it stopped.
    const float angle = rad->radAngle();
    rad->Show(lotte);
    EXPECT_FLOAT_EQ(rad->radAngle(), angle);
}

} // namespace
