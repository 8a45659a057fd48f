// The drawn area of a window: wide windows are drawn whole, narrow ones get the
// largest centred 4:3 area, and the screen, its safe area and pointer
// coordinates all follow that area.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Letterbox.h"
#include "engine/core/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LetterboxTest : public enginetest::EngineTest {
protected:
    // The screen size and insets are static and would carry over into later tests, so they are put
    // back before the base fixture tears down.
    void TearDown() override {
        Screen::SetSize(1280, 800);
        Screen::SetSafeAreaInsets(0, 0, 0, 0);
        enginetest::EngineTest::TearDown();
    }
};

// Compares field by field, so a failure names the coordinate that is off. The comparison is exact
// because areas are expected in whole pixels.
void ExpectRect(const RectF& got, const RectF& want, const char* what) {
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.w, want.w) << what;
    EXPECT_EQ(got.h, want.h) << what;
}

} // namespace

TEST_F(LetterboxTest, NarrowWindowsGetTheLargestCentredFourByThreeAreaAndWideOnesStayWhole) {
    struct Case {
        int w, h;
        RectF area;
        const char* what;
    };
    // The height of a narrow window's area is three quarters of its width, rounded down, and the
    // rest is split into bars. For 600 × 1000: 600 · 3/4 = 450, and (1000 - 450) / 2 = 275. For
    // 801 × 1000: 600.75 becomes 600, with bars of 200. For 1023 × 768: 767.25 becomes 767, and
    // the single spare row goes below, so y stays 0.
    const std::vector<Case> cases = {
        {1280, 800, {0, 0, 1280, 800}, "landscape 16:10 is whole"},
        {1024, 600, {0, 0, 1024, 600}, "a small netbook screen is whole"},
        {2560, 1440, {0, 0, 2560, 1440}, "a large screen is whole"},
        {1024, 768, {0, 0, 1024, 768}, "exactly 4:3 is whole, not one pixel of bar"},
        {600, 1000, {0, 275, 600, 450}, "portrait: bars above and below"},
        {800, 1200, {0, 300, 800, 600}, "portrait tablet"},
        {1000, 1000, {0, 125, 1000, 750}, "square"},
        {801, 1000, {0, 200, 801, 600}, "odd sizes keep whole pixels"},
        {1023, 768, {0, 0, 1023, 767}, "a hair narrower than 4:3"},
    };
    for (const auto& k : cases) {
        ExpectRect(Letterbox::Area(k.w, k.h), k.area, k.what);
        // In these cases the width is never cut, so a height smaller than the window's is enough
        // to tell that bars are present.
        EXPECT_EQ(Letterbox::Applies(k.w, k.h), k.area.h != static_cast<float>(k.h)) << k.what;
        Screen::SetSize(k.w, k.h);
        EXPECT_EQ(Screen::width(), static_cast<int>(k.area.w)) << k.what;
        EXPECT_EQ(Screen::height(), static_cast<int>(k.area.h)) << k.what;
        EXPECT_EQ(Screen::windowHeight(), k.h) << k.what;
        // The safe area is measured from the corner of the drawn area, not of the window, so it
        // starts at (0, 0) even when there is a bar above.
        ExpectRect(Screen::safeArea(), {0, 0, k.area.w, k.area.h}, k.what);
    }
}

TEST_F(LetterboxTest, PointerPositionsAreScreenPixelsAndPressesInABarAreNeverSeen) {
    Screen::SetSize(600, 1000);  // the screen is 600 × 450 from window row 275
    auto push = [](InputEvent::Type type, float x, float y) {
        InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        Input::Push(e);
        // One frame per event keeps the pressed and released flags, which last a single frame,
        // tied to the event just pushed.
        Frames(1);
    };
    push(InputEvent::Type::PointerMove, 300, 500);
    // Window row 500 less the 275 rows of the top bar is screen row 225; ToWindow adds them back.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(300, 225));
    EXPECT_EQ(Screen::ToWindow({300, 225}), glm::vec2(300, 500));

    push(InputEvent::Type::PointerDown, 300, 100);  // the top bar
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    push(InputEvent::Type::PointerUp, 300, 500);  // released over the screen: still nothing
    // The press in the bar was dropped, so this release has no press to end.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    push(InputEvent::Type::PointerDown, 300, 500);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    push(InputEvent::Type::PointerUp, 300, 900);  // a press on the screen may end in a bar
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    InputEvent finger;
    finger.type = InputEvent::Type::FingerDown;
    finger.fingerId = 7;
    finger.x = 300;
    finger.y = 990;  // the bottom bar
    Input::Push(finger);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(LetterboxTest, InsetsAtTheWindowEdgesOnlyCountWhereTheyReachIntoTheDrawnArea) {
    Screen::SetSize(600, 1000);
    Screen::SetSafeAreaInsets(20, 300, 0, 40);  // the top notch reaches 25 pixels into the screen
    // The insets are left, top, right, bottom. Of the 300 at the top, 275 fall on the bar and 25
    // remain; the 40 at the bottom lie wholly within the lower bar. That leaves 600 - 20 = 580 by
    // 450 - 25 = 425.
    ExpectRect(Screen::safeArea(), {20, 25, 580, 425}, "letterboxed");
    Screen::SetSize(1600, 1000);
    // Without bars the insets count in full: 1000 - 300 - 40 = 660 rows.
    ExpectRect(Screen::safeArea(), {20, 300, 1580, 660}, "landscape, as before");
}
