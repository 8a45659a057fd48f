// Rect placement, canvas scaling, layout placement, easing, tween samples and
// UTF-8 editing: the object-free maths under the widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Easing.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/TextEditBuffer.h"
#include "engine/ui/TweenClip.h"
#include "engine/ui/UiTransform.h"

using namespace engine;

namespace {
void ExpectRect(const RectF& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}
} // namespace

TEST(UiTransform, AnchoredRectCases) {
    const glm::vec2 parent{1000, 500};
    struct Case {
        glm::vec2 aMin, aMax, pivot, pos, size;
        RectF expected;
    };
    const std::vector<Case> cases = {
        // centred 200x100 box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 200, 200, 100}},
        // top-left anchored, pivot top-left, moved right and down
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        // bottom-right corner, pivot bottom-right
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 40}, {895, 455, 100, 40}},
        // stretched with 10 px margins (size delta -20)
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 980, 480}},
        // stretched horizontally across the top strip, 80 high
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1000, 80}},
    };
    for (const auto& c : cases) {
        const RectF r = AnchoredRect(parent, c.aMin, c.aMax, c.pivot, c.pos, c.size);
        ExpectRect(r, c.expected.x, c.expected.y, c.expected.w, c.expected.h);
    }
}

TEST(UiTransform, ComposedScaleAboutPivotKeepsPivotFixed) {
    const UiTransform canvas{{0.5f, 0.5f}, {0, 0}};
    const UiTransform local = UiTransform::Translate({100, 100}).Then(UiTransform::ScaleAbout({50, 50}, {2, 2}));
    const UiTransform world = canvas.Then(local);
    // The pivot (50,50) of the child space lands where it would unscaled.
    const glm::vec2 p = world.Apply(glm::vec2{50, 50});
    EXPECT_NEAR(p.x, 75, 1e-4f);
    EXPECT_NEAR(p.y, 75, 1e-4f);
    ExpectRect(world.Apply(RectF{0, 0, 100, 100}), 25, 25, 100, 100);
    const glm::vec2 back = world.Inverse(p);
    EXPECT_NEAR(back.x, 50, 1e-4f);
}

TEST(UiTransform, CanvasScaleMatchesWidthHeightOrBoth) {
    EXPECT_NEAR(CanvasScaleFactor(1920, 1080, 1920, 1080, 0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(CanvasScaleFactor(1280, 800, 1920, 1080, 0.0f), 1280.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(CanvasScaleFactor(1280, 800, 1920, 1080, 1.0f), 800.0f / 1080.0f, 1e-5f);
    // Halfway: the geometric mean of both ratios.
    EXPECT_NEAR(CanvasScaleFactor(1280, 800, 1920, 1080, 0.5f), std::sqrt((1280.0f / 1920) * (800.0f / 1080)), 1e-5f);
    EXPECT_EQ(CanvasScaleFactor(0, 800, 1920, 1080, 0.5f), 1.0f);
}

TEST(LayoutMath, HorizontalRowWithPaddingSpacingAndAlignment) {
    LinearLayoutSettings s;
    s.padding = {10, 10, 5, 5};
    s.spacing = 20;
    s.childAlignment = TextAnchor::MiddleCenter;
    const std::vector<glm::vec2> sizes = {{100, 50}, {200, 30}};
    const LayoutResult r = LinearLayout({600, 100}, s, sizes);
    // 320 used of 580 inner: 130 on each side, after the left padding.
    ExpectRect(r.rects[0], 140, 25, 100, 50);
    ExpectRect(r.rects[1], 260, 35, 200, 30);
    EXPECT_NEAR(r.contentSize.x, 340, 1e-4f);
    EXPECT_NEAR(r.contentSize.y, 60, 1e-4f);
}

TEST(LayoutMath, VerticalColumnControlledAndExpanded) {
    LinearLayoutSettings s;
    s.vertical = true;
    s.padding = {10, 10, 10, 10};
    s.spacing = 10;
    s.controlWidth = s.controlHeight = true;
    s.forceExpandHeight = true;
    const std::vector<glm::vec2> sizes = {{1, 1}, {1, 1}, {1, 1}};
    const LayoutResult r = LinearLayout({200, 330}, s, sizes);
    ASSERT_EQ(r.rects.size(), 3u);
    ExpectRect(r.rects[0], 10, 10, 180, 96.6667f);
    ExpectRect(r.rects[2], 10, 223.3333f, 180, 96.6667f);
}

TEST(LayoutMath, GridConstraints) {
    GridLayoutSettings s;
    s.cellSize = {100, 50};
    s.spacing = {10, 5};
    s.padding = {5, 5, 5, 5};
    // Flexible: 340 wide fits three columns of 100 with 10 between (330 + padding).
    LayoutResult r = GridLayout({340, 400}, s, 7);
    ExpectRect(r.rects[2], 225, 5, 100, 50);
    ExpectRect(r.rects[3], 5, 60, 100, 50);
    ExpectRect(r.rects[6], 5, 115, 100, 50);
    EXPECT_NEAR(r.contentSize.y, 5 + 3 * 50 + 2 * 5 + 5, 1e-4f);

    s.constraint = GridLayoutSettings::Constraint::FixedRowCount;
    s.constraintCount = 2;
    r = GridLayout({1000, 400}, s, 5); // three columns, two rows
    ExpectRect(r.rects[3], 5, 60, 100, 50);

    s.constraint = GridLayoutSettings::Constraint::FixedColumnCount;
    s.constraintCount = 2;
    s.childAlignment = TextAnchor::UpperCenter;
    r = GridLayout({400, 400}, s, 3); // 210 used of 390 inner: 90 either side
    ExpectRect(r.rects[0], 95, 5, 100, 50);
    ExpectRect(r.rects[2], 95, 60, 100, 50);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InOutSine, Ease::OutBack, Ease::OutElastic, Ease::OutBounce}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-4f) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-4f) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 2.0f), 1.0f, 1e-4f) << "clamped " << static_cast<int>(e);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f); // the pop overshoots
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-5f);
}

TEST(TweenClip, ShakeAndBounceSettleOnTheirTarget) {
    const TweenClip shake = TweenClip::Shake({20, 0}, 10, 0.4f);
    const TweenTrack& s = shake.tracks.front();
    EXPECT_NEAR(s.Sample(0.025f, {0, 0}).x, 20 * (1 - 0.025f / 0.4f), 1e-3f); // quarter period: full swing, damped
    EXPECT_EQ(s.Sample(0.4f, {0, 0}), glm::vec2(0, 0));
    const TweenClip bounce = TweenClip::Bounce(40, 2, 0.6f);
    const TweenTrack& b = bounce.tracks.front();
    EXPECT_LT(b.Sample(0.15f, {0, 0}).y, -20.0f); // up is negative y
    EXPECT_EQ(b.Sample(0.6f, {0, 0}), glm::vec2(0, 0));
    const TweenClip popClip = TweenClip::ScalePop(0.5f);
    const TweenTrack& pop = popClip.tracks.front();
    EXPECT_EQ(pop.Sample(0, {1, 1}), glm::vec2(0.5f, 0.5f)); // from is fixed
    const TweenClip slide = TweenClip::SlideTo({0, 300});
    EXPECT_EQ(slide.tracks.front().Sample(0, {7, 0}), glm::vec2(7, 0)); // from the current value
}

TEST(TextEditBuffer, LimitCountsCharactersNotBytes) {
    TextEditBuffer b;
    b.SetLimit(5);
    EXPECT_TRUE(b.Insert("Zoë"));
    EXPECT_TRUE(b.Insert("ïéü")); // only two of three fit
    EXPECT_EQ(b.Text(), "Zoëïé");
    EXPECT_EQ(b.Length(), 5u);
    EXPECT_FALSE(b.Insert("a"));
    EXPECT_TRUE(b.Backspace()); // removes é whole (two bytes)
    EXPECT_EQ(b.Text(), "Zoëï");
    EXPECT_EQ(TextEditBuffer::Mask(b.Text()), "****");
}

TEST(TextEditBuffer, CaretEditingAndCleaning) {
    TextEditBuffer b;
    b.SetText("café");
    b.MoveLeft();
    EXPECT_TRUE(b.Insert("ë"));
    EXPECT_EQ(b.Text(), "cafëé");
    b.Home();
    EXPECT_TRUE(b.Delete());
    EXPECT_EQ(b.Text(), "afëé");
    EXPECT_FALSE(b.Backspace()); // caret at the start
    // Broken bytes and control characters are dropped, not stored.
    EXPECT_EQ(TextEditBuffer::Clean("a\xC3\tb\xFF\xC3\xA9\x7F\n"), "abé");
    EXPECT_EQ(TextEditBuffer::Clean("\xE0\x80\xAF"), ""); // overlong '/'
    b.SetText("lange naam");
    b.SetLimit(4);
    EXPECT_EQ(b.Text(), "lang");
    EXPECT_EQ(b.Caret(), 4u);
}
