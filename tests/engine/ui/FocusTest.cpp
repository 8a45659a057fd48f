// Keyboard play: Tab and the arrows move one focus across the widgets a
// pointer could reach, Enter and Space do what a click does, a pop-up takes
// the focus, and the widgets' own keys (a slider's arrows, an input field's
// editing) come before navigation.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::FocusManager;
using engine::GameObject;
using engine::KeyCode;

namespace {

// Shared base of these tests. Buttons made here append their name to clicks when pressed, so a
// test can compare both which buttons fired and in what order. subs is declared after clicks and
// is therefore destroyed first, before the list its handlers write to.
class Focus : public uitest::UiTest {
protected:
    // The handler captures name by value: callers pass string literals, so the reference is to a
    // temporary that is gone once this call returns.
    engine::Button& MakeButton(const std::string& name, GameObject& parent, glm::vec2 at) {
        GameObject& o = Box(name, parent, at, {200, 100});
        auto& b = o.AddComponent<engine::Button>();
        subs.push_back(b.onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return b;
    }
    // Shift goes down a frame before the key and comes up a frame after it, so it is held while
    // the key is handled. The release reuses the same event with another type; without it Shift
    // would still be down for the next step.
    static void KeyWithShift(KeyCode key) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = static_cast<int>(KeyCode::LeftShift);
        engine::Input::Push(e);
        Frames(1);
        Key(key);
        e.type = engine::InputEvent::Type::KeyUp;
        engine::Input::Push(e);
        Frames(1);
    }
    // With no focus this gives "(none)", so a failed comparison prints something readable instead
    // of dereferencing null.
    static std::string Focused() { return FocusManager::focused() ? FocusManager::focused()->name() : "(none)"; }
    std::vector<std::string> clicks;
    std::vector<engine::Subscription> subs;
};

// A 2 x 2 grid of buttons, built row by row.
class Grid : public Focus {
protected:
    // Build order and layout differ on purpose: Tab goes A, B, C, D, while Up and Down pair A with
    // C and B with D. Positions are top left corners, so D covers x 500 to 700 and y 400 to 500.
    void SetUp() override {
        Focus::SetUp();
        MakeButton("A", *canvas, {100, 100});
        MakeButton("B", *canvas, {500, 100});
        MakeButton("C", *canvas, {100, 400});
        MakeButton("D", *canvas, {500, 400});
        Frames(1);
    }
};

TEST_F(Grid, TabFollowsTheBuildOrderAndTheArrowsTheLayout) {
    EXPECT_FALSE(FocusManager::ringVisible()) << "no ring before the keyboard is used";
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "A") << "the first key shows where the focus starts";
    EXPECT_TRUE(FocusManager::ringVisible());
    struct Step {
        KeyCode key;
        bool shift;
        const char* expect;
    };
    // Each step starts from the focus the one before left, so the order matters. Shift+Tab from A
    // wraps back to D, and the last arrow ends on D again, which is the button the Return and
    // Space below press.
    const Step steps[] = {
        {KeyCode::Tab, false, "B"},  {KeyCode::Tab, false, "C"},  {KeyCode::Tab, false, "D"},
        {KeyCode::Tab, false, "A"},  // round again
        {KeyCode::Tab, true, "D"},   {KeyCode::Up, false, "B"},   {KeyCode::Left, false, "A"},
        {KeyCode::Left, false, "A"}, // nothing further left: it stays
        {KeyCode::Down, false, "C"}, {KeyCode::Right, false, "D"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("to ") + s.expect);
        if (s.shift) KeyWithShift(s.key);
        else Key(s.key);
        EXPECT_EQ(Focused(), s.expect);
    }
    EXPECT_TRUE(clicks.empty()) << "moving the focus presses nothing";
    Key(KeyCode::Return);
    Key(KeyCode::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"D", "D"}));
}

TEST_F(Grid, APointerPressHidesTheRingAndMovesTheFocusThere) {
    Key(KeyCode::Tab);
    Click({600, 450}); // D
    EXPECT_EQ(Focused(), "D");
    EXPECT_FALSE(FocusManager::ringVisible());
    // Drops what the pointer press itself recorded, so the check below is about Return alone.
    clicks.clear();
    Key(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "the first key after the mouse only shows the ring";
    EXPECT_TRUE(FocusManager::ringVisible());
    // Up from D lands on B, which shows that the Return before it left the focus on D.
    Key(KeyCode::Up);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(Grid, HiddenCoveredAndDisabledWidgetsAreSkippedAndAPopUpTakesTheFocus) {
    GameObject::FindByPath("Canvas/B")->SetActive(false);
    GameObject::FindByPath("Canvas/C")->GetComponent<engine::Button>()->SetInteractable(false);
    Frames(1);
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "D") << "B is hidden and C cannot be pressed";

    // A faded-out pop-up in the tree is no stop; once shown it covers the grid and takes the focus.
    GameObject& popup = Box("Popup", *canvas, {0, 0}, {1920, 1080});
    auto& group = popup.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    MakeButton("Ok", popup, {800, 800});
    Frames(2);
    // Ok was built after D, so it would be the next stop if the faded pop-up counted; instead Tab
    // wraps round to A.
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "A");
    group.SetAlpha(1);
    group.SetBlocksRaycasts(true);
    // No key is sent here: the focus has to leave A by itself while these frames run.
    Frames(30);
    EXPECT_EQ(Focused(), "Ok") << "the covered widget loses the focus to the pop-up's";
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Ok") << "only the pop-up can be reached";
    Key(KeyCode::Return);
    EXPECT_EQ(clicks.back(), "Ok");
}

TEST_F(Grid, AnArrowGroupKeepsTheArrowsAmongItsWidgetsAndWrapsRound) {
    // Three tiles in a row (A, B and a third beside them); C and D are panels below.
    MakeButton("E", *canvas, {900, 100});
    // The shared name makes the group. C and D get none, so they stay outside it.
    for (const char* name : {"A", "B", "E"})
        GameObject::FindByPath(std::string("Canvas/") + name)->GetComponent<engine::Button>()->arrowGroup = "tiles";
    Frames(1);
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "A");
    // Right from E wraps to A and Left from A wraps back to E. Down from E stays put although C
    // and D lie lower, because they are not in the group. The last Left leaves B focused, and C is
    // the one built after B.
    const std::pair<KeyCode, const char*> steps[] = {
        {KeyCode::Right, "B"}, {KeyCode::Right, "E"}, {KeyCode::Right, "A"}, // round to the far end
        {KeyCode::Left, "E"},  {KeyCode::Down, "E"},  // nothing of the group below: it stays
        {KeyCode::Left, "B"},
    };
    for (const auto& [key, expect] : steps) {
        SCOPED_TRACE(expect);
        Key(key);
        EXPECT_EQ(Focused(), expect);
    }
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "C") << "Tab still goes everywhere (in build order)";
    Key(KeyCode::Right);
    EXPECT_EQ(Focused(), "D") << "widgets outside a group follow the layout";
}

// A screen shortcut (the board's wheel on Space) comes before the focused button.
struct SpaceShortcut : engine::Component, engine::IKeyShortcut {
    int used = 0;
    // Returning true consumes the key, so the focused widget does not get it. Other keys return
    // false and go on, which lets Tab and Return work in the test below.
    bool OnShortcutKey(KeyCode key) override {
        if (key != KeyCode::Space) return false;
        ++used;
        return true;
    }
};

TEST_F(Grid, AShortcutTakesItsKeyBeforeTheFocusedWidget) {
    auto& shortcut = GameObject::Create("Wheel", canvas).AddComponent<SpaceShortcut>();
    Key(KeyCode::Tab);
    Key(KeyCode::Space);
    EXPECT_EQ(shortcut.used, 1);
    EXPECT_TRUE(clicks.empty());
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

// The widgets stand under each other at y 100, 300 and 500, so Down walks through them in turn
// while Left and Right stay free for the slider and the caret.
TEST_F(Focus, ToggleSliderAndInputFieldKeepTheirOwnKeys) {
    GameObject& t = Box("Toggle", *canvas, {100, 100}, {100, 100});
    auto& toggle = t.AddComponent<engine::Toggle>();
    GameObject& s = Box("Slider", *canvas, {100, 300}, {600, 60});
    auto& slider = s.AddComponent<engine::Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> stored;
    // Declared after the list its handler fills by reference, so the list outlives it.
    const engine::Subscription sub = slider.onPointerUp.Subscribe([&](float v) { stored.push_back(v); });
    GameObject& f = Box("Field", *canvas, {100, 500}, {600, 80});
    auto& field = f.AddComponent<engine::InputField>();
    GameObject& label = GameObject::Create("Text", &f);
    label.AddComponent<engine::RectTransform>().Stretch();
    field.SetTextComponent(&label.AddComponent<engine::Text>());
    Frames(1);

    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Toggle");
    Key(KeyCode::Space);
    EXPECT_TRUE(toggle.isOn());
    Key(KeyCode::Down);
    ASSERT_EQ(Focused(), "Slider");
    Key(KeyCode::Right);
    Key(KeyCode::Right);
    Key(KeyCode::Left);
    EXPECT_EQ(slider.value(), 1.0f) << "the arrows along a slider move it and leave the focus";
    // From 0 in whole steps: Right gives 1, Right gives 2, Left gives 1, with one stored value for
    // each key.
    EXPECT_EQ(stored, (std::vector<float>{1, 2, 1})) << "each step is stored as a release is";
    Key(KeyCode::Down);
    ASSERT_EQ(Focused(), "Field");
    EXPECT_TRUE(field.isFocused()) << "the focus starts the editing";
    Type("Zo");
    // The caret moves from behind "Zo" to between the letters, so the "e" makes "Zeo". The Space
    // key press that follows adds no character, as text comes in through Type.
    Key(KeyCode::Left);
    Type("e");
    Key(KeyCode::Space);
    EXPECT_EQ(field.text(), "Zeo") << "Left moves the caret, Space is no activation";
    EXPECT_EQ(Focused(), "Field");
    // The field leaves Tab to navigation. It was built last, so the focus wraps to the toggle.
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Toggle");
    EXPECT_FALSE(field.isFocused()) << "leaving the field ends its editing";
}

} // namespace
