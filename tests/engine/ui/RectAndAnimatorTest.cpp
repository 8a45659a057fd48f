// Rect shorthands and the safe area as the screen sees them, and animation
// parameters driving tween clips on the engine clock.
#include <vector>
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UIQuery.h"

using namespace engine;
using uitest::UiTest;

namespace {
// Compares within a hundredth of a pixel, because scaled positions come from float arithmetic and
// need not be exact.
void ExpectRect(const RectF& r, RectF e) {
    EXPECT_NEAR(r.x, e.x, 0.01f);
    EXPECT_NEAR(r.y, e.y, 0.01f);
    EXPECT_NEAR(r.w, e.w, 0.01f);
    EXPECT_NEAR(r.h, e.h, 0.01f);
}
} // namespace

// Expected rects are in screen pixels, with the panel's corner at (100, 50) added in. For the box
// anchored at {1, 1}, the panel's far corner is (900, 450), the offset moves it to (890, 430), and
// taking off the size gives (790, 380): the anchor also serves as the box's pivot. Stretch takes
// left, top, right and bottom insets, so 800 - 10 - 30 leaves a width of 760.
TEST_F(UiTest, BoxAndStretchPlaceRectsOnScreen) {
    GameObject& panel = Box("Panel", *canvas, {100, 50}, {800, 400});
    struct Case {
        void (*place)(RectTransform&);
        RectF expected;
    };
    const std::vector<Case> cases = {
        {[](RectTransform& r) { r.SetBox({0, 0}, {10, 20}, {100, 50}); }, {110, 70, 100, 50}},
        {[](RectTransform& r) { r.SetBox({1, 1}, {-10, -20}, {100, 50}); }, {790, 380, 100, 50}},
        {[](RectTransform& r) { r.SetBox({0.5f, 0}, {0, 0}, {200, 60}); }, {400, 50, 200, 60}},
        {[](RectTransform& r) { r.Stretch(); }, {100, 50, 800, 400}},
        {[](RectTransform& r) { r.Stretch(10, 20, 30, 40); }, {110, 70, 760, 340}},
        // Stretch insets the same whatever the pivot.
        {[](RectTransform& r) {
             r.SetPivot({1, 0});
             r.Stretch(10, 20, 30, 40);
         },
         {110, 70, 760, 340}},
    };
    for (const auto& c : cases) {
        // A new child for each case, so that anchors or a pivot set by one cannot leak into the
        // next.
        GameObject& child = GameObject::Create("Child", &panel);
        auto& rt = child.AddComponent<RectTransform>();
        c.place(rt);
        // The rect is read straight after placing, with no frame in between.
        ExpectRect(rt.ScreenRect(), c.expected);
        Object::Destroy(child);
        Frames(1);
    }
}

TEST_F(UiTest, CanvasScalesTheReferenceToTheWindow) {
    GameObject& corner = Box("Corner", *canvas, {0, 0}, {192, 108});
    // Replaces the top-left placing from Box: the object now sits in the bottom-right corner of
    // the canvas.
    corner.GetComponent<RectTransform>()->SetBox({1, 1}, {0, 0}, {192, 108});
    Screen::SetSize(1280, 720);
    Frames(1);
    // The scale is 1280 / 1920 = 2/3, so 192 x 108 becomes 128 x 72, and its corner lands at 1280
    // - 128 = 1152 and 720 - 72 = 648.
    ExpectRect(corner.GetComponent<RectTransform>()->ScreenRect(), {1152, 648, 128, 72});
    // The raycast takes window pixels. In unscaled canvas units this point would miss the object,
    // which starts at x = 1728 there.
    EXPECT_EQ(RaycastTopmost(1200, 700), &corner);
}

TEST_F(UiTest, ExpandingCanvasAlwaysHoldsTheWholeReference) {
    auto* c = canvas->GetComponent<Canvas>();
    c->scaleMode = Canvas::ScaleMode::Expand;
    struct Case {
        int w, h;
        glm::vec2 size;
    };
    // Expand uses the smaller of the two ratios, so the other axis gains room. For 1024 x 768 the
    // width ratio 0.533 is below the height ratio 0.711, and 768 / 0.533 gives a canvas 1440 units
    // high.
    const std::vector<Case> cases = {{1920, 1080, {1920, 1080}}, {2560, 1080, {2560, 1080}},
                                     {1024, 768, {1920, 1440}}, {960, 540, {1920, 1080}}};
    for (const auto& k : cases) {
        Screen::SetSize(k.w, k.h);
        EXPECT_NEAR(c->size().x, k.size.x, 0.01f) << k.w << "x" << k.h;
        EXPECT_NEAR(c->size().y, k.size.y, 0.01f) << k.w << "x" << k.h;
    }
}

TEST_F(UiTest, SafeAreaKeepsContentClearOfTheNotch) {
    GameObject& safe = GameObject::Create("Safe", canvas);
    safe.AddComponent<RectTransform>();
    safe.AddComponent<SafeArea>();
    GameObject& button = Box("Button", safe, {0, 0}, {100, 100});
    Frames(1);
    ExpectRect(button.GetComponent<RectTransform>()->ScreenRect(), {0, 0, 100, 100});
    // Takes 88 pixels off both sides and 40 off the bottom. The button is never touched: it moves
    // because it is placed relative to the safe object.
    Screen::SetSafeArea({88, 0, 1920 - 176, 1040});
    Frames(1);
    ExpectRect(safe.GetComponent<RectTransform>()->ScreenRect(), {88, 0, 1744, 1040});
    ExpectRect(button.GetComponent<RectTransform>()->ScreenRect(), {88, 0, 100, 100});
}

namespace {

// A panel in the middle of the screen above a full-screen button that counts the taps getting past
// it. Frames last 1/30 s, so the 0.3 s show and hide clips need 9 frames and the 0.4 s shake needs
// 12; the frame counts in the tests below build on that.
class Popup : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& under = Box("Under", *canvas, {0, 0}, {1920, 1080});
        sub = under.AddComponent<Button>().onClick.Subscribe([this] { ++underClicks; });
        panel = &Box("Panel", *canvas, {560, 240}, {800, 600});
        animator = &panel->AddComponent<Animator>();
        // The first clip plays when the bool turns true, the second when it turns false. Their
        // offsets are measured from where Box put the panel, so {0, 0} is its normal place.
        animator->BindBool("Show", TweenClip::SlideFade({0, 0}, 1, 0.3f), TweenClip::SlideFade({0, 200}, 0, 0.3f));
        animator->BindTrigger("Shake", TweenClip::Shake({20, 0}, 10, 0.4f));
        Frames(1);
    }
    RectTransform& rect() { return *panel->GetComponent<RectTransform>(); }
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    Subscription sub;
    int underClicks = 0;
};

} // namespace

TEST_F(Popup, StartsHiddenShowsOverTimeAndLetsTapsThroughWhileHidden) {
    EXPECT_EQ(rect().offset(), glm::vec2(0, 200)) << "bound while false: at the end of the hide clip";
    EXPECT_EQ(animator->alpha(), 0.0f);
    // Even 200 pixels lower the panel would still cover this point, so the tap gets through
    // because the panel is hidden, not because it moved away.
    Click({960, 540});
    EXPECT_EQ(underClicks, 1) << "an invisible panel does not swallow the tap";

    animator->SetBool("Show", true);
    // Four frames are 0.13 s, partway through the clip; the six after that bring it to 0.33 s,
    // past the end.
    Frames(4);
    EXPECT_GT(rect().offset().y, 0.0f);
    EXPECT_LT(rect().offset().y, 200.0f);
    Frames(6);
    EXPECT_EQ(rect().offset(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(animator->alpha(), 1.0f);
    EXPECT_FALSE(animator->IsPlaying());
    Click({960, 540});
    EXPECT_EQ(underClicks, 1) << "the shown panel is on top";

    animator->SetBool("Show", false);
    Frames(10);
    Click({960, 540});
    EXPECT_EQ(underClicks, 2);
}

TEST_F(Popup, PanelTheGameMadeClickThroughStaysSo) {
    animator->SetBool("Show", true);
    Frames(10);
    // The fixture adds no CanvasGroup itself; the panel has one through its animator. The two
    // therefore share it, and playing another clip must not overwrite what the game set here.
    panel->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    animator->SetTrigger("Shake");
    // Longer than the shake's 12 frames, so the check also covers what the animator does when a
    // clip ends.
    Frames(15);
    EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->blocksRaycasts());
}

TEST_F(Popup, TriggerPlaysOnceAndSettlesWhileFrozenTimeWaits) {
    animator->SetBool("Show", true);
    Frames(10);
    animator->SetTrigger("Shake");
    // Setting a trigger only raises the parameter; the next frame starts the clip and lowers it
    // again.
    EXPECT_TRUE(animator->parameters().GetBool("Shake"));
    Frames(1);
    EXPECT_FALSE(animator->parameters().GetBool("Shake")) << "a trigger resets once it fired";
    EXPECT_TRUE(animator->IsPlaying());

    // Time scale 0 (the pause panel) freezes the clips where they are.
    Time::SetTimeScale(0);
    const glm::vec2 frozen = rect().offset();
    // Twenty frames would be 0.67 s, more than enough to finish the shake, so an unchanged offset
    // proves that the clip stood still.
    Frames(20);
    EXPECT_EQ(rect().offset(), frozen);
    // The clip resumes from where it stopped and settles exactly on the resting offset.
    Time::SetTimeScale(1);
    Frames(20);
    EXPECT_EQ(rect().offset(), glm::vec2(0, 0));
    EXPECT_FALSE(animator->IsPlaying());

    // No clip is bound to this parameter; it is stored all the same and shows up in the inspection
    // output. 0.5 is exact in binary, so comparing for equality works.
    animator->SetFloat("Speed", 0.5f);
    nlohmann::json seen;
    animator->Inspect(seen);
    EXPECT_EQ(seen["parameters"]["Show"], true);
    EXPECT_EQ(seen["parameters"]["Speed"], 0.5f);
}

TEST_F(UiTest, PressedButtonShrinksAndComesBack) {
    GameObject& o = Box("Button", *canvas, {100, 100}, {200, 100});
    o.AddComponent<Button>();
    Frames(1);
    Move({200, 150});
    Down({200, 150});
    // Down and Up step one frame each, so the shrink shows within the frame of the press, and the
    // scale is back at exactly 1 after the frame of the release.
    EXPECT_LT(o.GetComponent<RectTransform>()->scale().x, 1.0f);
    Up({200, 150});
    EXPECT_EQ(o.GetComponent<RectTransform>()->scale(), glm::vec2(1, 1));
}
