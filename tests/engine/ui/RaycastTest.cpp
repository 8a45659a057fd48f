// Which object a pointer reaches: the topmost raycast target as drawn, what
// lets a pointer through, and how presses, releases and clicks are routed.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIQuery.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Turns a miss into "-", so an expected hit and an expected miss compare as plain names and a
// failure prints what was found.
std::string HitName(glm::vec2 p) {
    GameObject* hit = RaycastTopmost(p.x, p.y);
    return hit ? hit->name() : std::string("-");
}

// Two overlapping buttons that count their clicks. Back covers x 100 to 500 and y 100 to 400,
// Front x 300 to 700 and y 200 to 500, so (400, 300) lies in both, (150, 150) only in Back and
// (650, 450) only in Front.
class Raycast : public UiTest {
protected:
    void SetUp() override {
        // One test runs SetUp again for each of its cases on the same fixture object. Without this
        // reset the counts of one case would carry into the next.
        subs.clear();
        backClicks = frontClicks = 0;
        UiTest::SetUp();
        back = &Box("Back", *canvas, {100, 100}, {400, 300});
        front = &Box("Front", *canvas, {300, 200}, {400, 300});
        backButton = &back->AddComponent<Button>();
        frontButton = &front->AddComponent<Button>();
        subs.push_back(backButton->onClick.Subscribe([this] { ++backClicks; }));
        subs.push_back(frontButton->onClick.Subscribe([this] { ++frontClicks; }));
        Frames(1);
    }
    GameObject *back = nullptr, *front = nullptr;
    Button *backButton = nullptr, *frontButton = nullptr;
    int backClicks = 0, frontClicks = 0;
    // Holds the handles from Subscribe for as long as the fixture lives; tests with handlers of
    // their own add to it.
    std::vector<Subscription> subs;
};

} // namespace

TEST_F(Raycast, TopmostTargetUnderThePointer) {
    struct Case {
        glm::vec2 at;
        const char* hit;
    };
    const std::vector<Case> cases = {
        {{150, 150}, "Back"},
        {{400, 300}, "Front"}, // both are there; the later sibling is drawn on top
        {{650, 450}, "Front"},
        {{50, 50}, "-"},
        {{500, 150}, "-"}, // right edge of Back is not part of it
    };
    // The right edge of Back is 100 + 400 = 500, so x = 500 already misses: a rect holds its left
    // edge but not its right one.
    for (const auto& c : cases) EXPECT_EQ(HitName(c.at), c.hit) << c.at.x << "," << c.at.y;
    EXPECT_TRUE(IsPointerOverUI(150, 150));
    EXPECT_FALSE(IsPointerOverUI(50, 50));
    // The form without arguments goes by where the pointers are now, so the mouse has to be moved
    // through the input queue first.
    Move({50, 50});
    EXPECT_FALSE(IsPointerOverUI());
    Move({150, 150});
    EXPECT_TRUE(IsPointerOverUI());
    // Parks the mouse on empty canvas, so that only the finger can make the last check true.
    Move({50, 50});
    InputEvent finger;
    finger.type = InputEvent::Type::FingerDown;
    finger.fingerId = 7;
    finger.x = 650;
    finger.y = 450;
    Input::Push(finger);
    Frames(1);
    EXPECT_TRUE(IsPointerOverUI()) << "a finger on a widget counts, wherever the mouse is";
}

TEST_F(Raycast, WhatLetsThePointerThrough) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. They are handed
        // Front as an argument, since it is a new object in each case.
        void (*change)(GameObject& front);
    };
    const std::vector<Case> cases = {
        {"no raycast target", [](GameObject& f) { f.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"inactive", [](GameObject& f) { f.SetActive(false); }},
        {"group not blocking", [](GameObject& f) { f.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"parent group not blocking",
         [](GameObject& f) {
             // The holder fills the canvas, so Front keeps its place on screen under the new
             // parent, and only the group on its ancestor can explain the miss.
             GameObject& holder = GameObject::Create("Holder", f.parent());
             holder.AddComponent<RectTransform>().Stretch();
             holder.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             f.SetParent(&holder);
         }},
        {"image disabled", [](GameObject& f) { f.GetComponent<Image>()->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        // Gives the case a fresh scene, so changes do not add up. The test framework has already
        // called SetUp once and calls TearDown once more at the end, so both must stand being
        // repeated.
        SetUp();
        c.change(*front);
        Frames(1);
        EXPECT_EQ(HitName({400, 300}), "Back") << c.what;
        // HitName asks the raycast directly; the click goes through the input queue, which shows
        // that event routing agrees with it.
        Click({400, 300});
        EXPECT_EQ(backClicks, 1) << c.what;
        EXPECT_EQ(frontClicks, 0) << c.what;
        TearDown();
    }
}

// The counterpart of a group that does not block: here the hit stays on Front and the click is
// swallowed instead of falling through to Back.
TEST_F(Raycast, GroupThatIsNotInteractableStillCatchesThePointer) {
    auto& group = front->AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Frames(1);
    EXPECT_EQ(HitName({400, 300}), "Front");
    EXPECT_FALSE(frontButton->IsInteractable());
    Click({400, 300});
    // Neither the greyed-out button nor the one it covers reacts.
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);
    // The same click now works, so it was the group alone that held the button back.
    group.SetInteractable(true);
    Click({400, 300});
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(Raycast, HigherSortingOrderCanvasIsOnTopWhateverItsAge) {
    GameObject& overlay = GameObject::Create("Overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 5;
    Box("Cover", overlay, {0, 0}, {200, 200});
    GameObject& under = GameObject::Create("Under");
    // Floor spans the whole screen and so lies under all three points below. The fixture's canvas
    // keeps its default order, which has to rank between -5 and 5 for Front to win at (400, 300).
    under.AddComponent<Canvas>().sortingOrder = -5; // made last, still below
    Box("Floor", under, {0, 0}, {1920, 1080});
    Frames(1);
    EXPECT_EQ(HitName({150, 150}), "Cover");
    EXPECT_EQ(HitName({400, 300}), "Front");
    EXPECT_EQ(HitName({1500, 900}), "Floor");
}

TEST_F(Raycast, MaskClipsWhatItsChildrenCatch) {
    GameObject& view = Box("View", *canvas, {1000, 100}, {200, 200});
    // With the viewport's own image out of the raycast, a hit in this area can only come from
    // Item.
    view.GetComponent<Image>()->SetRaycastTarget(false);
    view.AddComponent<RectMask>();
    // The child hangs out of the bottom of the viewport.
    GameObject& item = GameObject::Create("Item", &view);
    // Item covers y 250 to 450 on screen while View ends at 300. So y = 280 is in the visible
    // part, and y = 380 is inside Item but clipped away.
    item.AddComponent<RectTransform>().SetBox({0, 0}, {0, 150}, {200, 200});
    item.AddComponent<Image>();
    Frames(1);
    EXPECT_EQ(HitName({1100, 280}), "Item");
    EXPECT_EQ(HitName({1100, 380}), "-");
}

TEST_F(Raycast, ClickNeedsPressAndReleaseOnTheSameWidget) {
    Move({400, 300});
    Down({400, 300});
    Up({150, 150}); // slid off onto the other button
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);
    // A full click afterwards shows that the abandoned press left nothing behind that blocks or
    // doubles the next one.
    Click({400, 300});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(Raycast, LabelOnAButtonPassesTheClickToTheButton) {
    // The label covers (310, 210) to (410, 250) on screen. Its image makes it the topmost target,
    // but it has no Button, so the click has to travel up to its parent.
    GameObject& label = Box("Label", *front, {10, 10}, {100, 40});
    (void)label;
    Frames(1);
    EXPECT_EQ(HitName({320, 220}), "Label");
    Click({320, 220});
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(Raycast, EventTriggerSeesEnterPressDragReleaseExitInOrder) {
    GameObject& pad = Box("Pad", *canvas, {800, 600}, {300, 300});
    auto& trigger = pad.AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // Builds a handler that logs its name, skipping repeats in a row: a drag moves in eight steps
    // and may report "drag" several times, while the expected list names it once.
    auto note = [&seen](const char* what) {
        return [&seen, what](const PointerEventData&) {
            if (seen.empty() || seen.back() != what) seen.emplace_back(what);
        };
    };
    subs.push_back(trigger.onPointerEnter.Subscribe(note("enter")));
    subs.push_back(trigger.onPointerDown.Subscribe(note("down")));
    subs.push_back(trigger.onBeginDrag.Subscribe(note("begin")));
    subs.push_back(trigger.onDrag.Subscribe(note("drag")));
    subs.push_back(trigger.onPointerUp.Subscribe(note("up")));
    subs.push_back(trigger.onEndDrag.Subscribe(note("end")));
    subs.push_back(trigger.onPointerExit.Subscribe(note("exit")));
    Frames(1);
    // Both ends lie inside the pad, which spans 800 to 1100 by 600 to 900, so "exit" can only come
    // from the move after the release.
    Drag({850, 650}, {1000, 800});
    Move({1500, 100});
    const std::vector<std::string> expected{"enter", "down", "begin", "drag", "up", "end", "exit"};
    EXPECT_EQ(seen, expected);
}

TEST_F(Raycast, SmallMovesStayATapLargeOnesStartADrag) {
    GameObject& pad = Box("Pad", *canvas, {800, 600}, {300, 300});
    auto& trigger = pad.AddComponent<EventTrigger>();
    int drags = 0, clicks = 0;
    subs.push_back(trigger.onBeginDrag.Subscribe([&](const PointerEventData&) { ++drags; }));
    subs.push_back(trigger.onPointerClick.Subscribe([&](const PointerEventData&) { ++clicks; }));
    Frames(1);
    // About 7 pixels in total (6 across, 4 down) still counts as a click. The 50 pixels further
    // down are past the drag threshold.
    Drag({850, 650}, {856, 654}, 2);
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(clicks, 1);
    Drag({850, 650}, {900, 650}, 2);
    // The counter runs on from the first gesture, so 1 means that only the long move began a drag.
    EXPECT_EQ(drags, 1);
}
