// The widgets as a child uses them, through the pointer and keyboard input
// queue: typing into a field, dragging a slider, picking in a group of
// toggles and from a drop-down list, scrolling a list.
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Drives the widgets with simulated pointer and key input, then checks both their state and the
// events they raised. The field and slider fixtures build one widget in SetUp, once the base
// set-up has provided the canvas, and their subscriptions append event values to vectors that the
// tests read back. The toggle, dropdown and scroll tests build their own objects on the plain base
// fixture. Boxes have fixed pixel positions and sizes, so most press points follow from those
// numbers: moving a box means moving the presses aimed at it.
class Field : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& o = Box("Name", *canvas, {100, 100}, {600, 80});
        field = &o.AddComponent<InputField>();
        GameObject& t = GameObject::Create("Text", &o);
        t.AddComponent<RectTransform>().Stretch(10, 0, 10, 0);
        text = &t.AddComponent<Text>();
        // The label covers most of the field, so it is taken out of pointer hits and a press on
        // the text reaches the field itself.
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        subs.push_back(field->onValueChanged.Subscribe([this](const std::string& v) { changes.push_back(v); }));
        subs.push_back(field->onEndEdit.Subscribe([this](const std::string& v) { ended.push_back(v); }));
        Frames(1);
    }
    InputField* field = nullptr;
    Text* text = nullptr;
    std::vector<std::string> changes, ended;
    // Declared after the vectors, so it is destroyed before them: the handlers write into those
    // vectors through the captured this.
    std::vector<Subscription> subs;
};

} // namespace

TEST_F(Field, TypingNeedsFocusAndStopsAtTheCharacterLimit) {
    field->SetCharacterLimit(5);
    Type("abc");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Click({300, 140});
    ASSERT_TRUE(field->isFocused());
    // Limits count characters: "Zoë" and "ï" are one character each, however many bytes.
    Type("Zo\u00eb");
    Type("\u00efs!");
    EXPECT_EQ(field->text(), "Zo\u00eb\u00efs");
    EXPECT_EQ(text->text(), "Zo\u00eb\u00efs");
    Type("x");
    EXPECT_EQ(field->text(), "Zo\u00eb\u00efs") << "full field takes nothing more";
    Key(engine::KeyCode::Backspace);
    Key(engine::KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Zo\u00eb") << "backspace removes whole characters";
    // Return gives up the focus and reports the end of editing once, with the text as it stands
    // after the two backspaces.
    Key(engine::KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "Zo\u00eb");
    EXPECT_EQ(changes.back(), "Zo\u00eb");
}

TEST_F(Field, PressInTheTextPutsTheCaretThere) {
    Click({300, 140});
    Type("Maite");
    // The text starts at x 110, so this press lands two pixels into it, on the left part of the
    // first letter, and the caret goes in front.
    Click({112, 140}); // before the first letter
    Type("<");
    EXPECT_EQ(field->text(), "<Maite");
    // The caret goes to the end of the text when the press is beyond the last letter, so Backspace
    // removes the final "e".
    Click({690, 140}); // far right of the last letter
    Key(engine::KeyCode::Backspace);
    Type("\u00e9");
    EXPECT_EQ(field->text(), "<Mait\u00e9");
    // Just after "<Ma" (the text starts 10 pixels into the field).
    TextStyle style;
    // The measurement has to use the label's own font size, or the computed x would fall on
    // another letter.
    style.size = static_cast<int>(text->fontSize());
    const float after = static_cast<float>(TextRenderer::Shared().Measure("<Ma", style).width);
    // One pixel past the measured width of "<Ma" is still nearest to the gap after the "a", so the
    // new letter goes between "a" and "i".
    Click({110 + after + 1, 140});
    Type("\u00ef");
    EXPECT_EQ(field->text(), "<Ma\u00efit\u00e9");
}

TEST_F(Field, PressElsewhereEndsEditing) {
    Click({300, 140});
    Type("Jef");
    // The field spans x 100 to 700 and y 100 to 180, so this press is well outside it. It ends
    // editing as Return does, and the "x" typed afterwards goes nowhere.
    Click({1500, 900});
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    Type("x");
    EXPECT_EQ(field->text(), "Jef");
}

TEST_F(Field, PasswordShowsOneStarPerCharacter) {
    field->SetContentType(InputField::ContentType::Password);
    Click({300, 140});
    // Four characters but six bytes in UTF-8, so a mask made per byte would show six stars. The
    // field's own text stays readable to the game while the label shows the mask.
    Type("g\u00e9\u00e9f");
    EXPECT_EQ(field->text(), "g\u00e9\u00e9f");
    EXPECT_EQ(text->text(), "****");
    nlohmann::json seen;
    field->Inspect(seen);
    EXPECT_EQ(seen["text"], "****");
    EXPECT_EQ(seen["value"], "****") << "the driver never reads a secret in the clear";
}

TEST_F(Field, LoweringTheLimitCutsTheText) {
    field->SetText("Ren\u00e9e-Lotte");
    // The new limit applies at once to text that is already there, and the cut is reported as a
    // change: the last value seen is the shortened one.
    field->SetCharacterLimit(5);
    EXPECT_EQ(field->text(), "Ren\u00e9e");
    EXPECT_EQ(changes.back(), "Ren\u00e9e");
}

TEST_F(Field, NotInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    Click({300, 140});
    Type("abc");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
}

namespace {

class SliderDrag : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A track from x 200 to 1200; the value follows the pointer along it.
        GameObject& o = Box("Slider", *canvas, {200, 500}, {1000, 60});
        slider = &o.AddComponent<Slider>();
        // Set before the subscriptions below, so nothing the range change might report ends up in
        // the recorded values. With 1000 pixels for 100 units, ten pixels are one unit.
        slider->SetRange(0, 100);
        subs.push_back(slider->onValueChanged.Subscribe([this](float v) { values.push_back(v); }));
        subs.push_back(slider->onPointerUp.Subscribe([this](float v) { released.push_back(v); }));
        Frames(1);
    }
    Slider* slider = nullptr;
    std::vector<float> values, released;
    std::vector<Subscription> subs;
};

} // namespace

TEST_F(SliderDrag, FollowsThePointerAndReportsTheReleaseOnce) {
    Move({450, 530});
    // (450 - 200) / 1000 of the track is a quarter, so the value is 25 before the pointer has
    // moved with the button down.
    Down({450, 530});
    EXPECT_NEAR(slider->value(), 25, 0.01f) << "a press jumps to the pointer";
    for (float x : {600.0f, 800.0f, 950.0f}) Move({x, 540});
    EXPECT_NEAR(slider->value(), 75, 0.01f);
    // The track ends at x 1200 and the box at y 560. The drag goes on outside the box, and the
    // value is held at the top of the range.
    Move({1400, 700}); // past the end, and off the slider
    EXPECT_NEAR(slider->value(), 100, 0.01f);
    EXPECT_TRUE(released.empty());
    Up({1400, 700});
    ASSERT_EQ(released.size(), 1u);
    EXPECT_NEAR(released[0], 100, 0.01f);
    EXPECT_NEAR(values.back(), 100, 0.01f);
}

TEST_F(SliderDrag, WholeNumbersAndReversedDirection) {
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Counted from the right end, x 953 is (1200 - 953) / 10 = 24.7, which rounds to 25; cutting
    // off the fraction would give 24.
    Drag({1199, 530}, {953, 530});
    EXPECT_EQ(slider->value(), 25.0f); // 24.7 % from the right end
}

TEST_F(SliderDrag, NotInteractableSliderIgnoresThePointer) {
    slider->SetValue(40);
    // Drops whatever SetValue itself reported, so that an entry found later can only come from the
    // drag.
    values.clear();
    slider->SetInteractable(false);
    // On a working slider this drag would run from 10 to 90, so an unchanged 40 shows that neither
    // the press nor the moves got through.
    Drag({300, 530}, {1100, 530});
    EXPECT_EQ(slider->value(), 40.0f);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(released.empty());
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
    auto& group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The boxes start at x 100, 300 and 500 and are 150 wide, so the clicks at x 560 hit the
        // third toggle.
        GameObject& o = Box("Choice " + std::to_string(i), *canvas, {100.0f + 200.0f * static_cast<float>(i), 100}, {150, 80});
        toggles.push_back(&o.AddComponent<Toggle>());
        toggles.back()->SetGroup(&group);
    }
    toggles[0]->SetIsOn(true);
    Frames(1);
    Click({560, 140});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    Click({560, 140}); // the one that is on cannot be switched off by a click
    EXPECT_TRUE(toggles[2]->isOn());
    // With this set, the same click that had no effect above turns the toggle off, and the group
    // may be left with none on.
    group.allowSwitchOff = true;
    Click({560, 140});
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(UiTest, DropdownChoosesFromItsListAndClosesOnAPressOutside) {
    GameObject& o = Box("Course", *canvas, {100, 100}, {400, 70});
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.itemHeight = 60;
    dropdown.SetOptions({"Wiskunde", "Taal", "Wereldori\u00ebntatie", "Frans"});
    std::vector<int> chosen;
    Subscription sub = dropdown.onValueChanged.Subscribe([&](int v) { chosen.push_back(v); });
    Frames(1);
    Click({300, 135});
    ASSERT_TRUE(dropdown.isExpanded());
    GameObject* option = dropdown.list()->Find("Option: Frans");
    ASSERT_NE(option, nullptr);
    // The option's place is asked from the list rather than written down, so the click does not
    // depend on how the list is laid out.
    const RectF r = option->GetComponent<RectTransform>()->ScreenRect();
    Click({r.CenterX(), r.CenterY()});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 3);
    EXPECT_EQ(chosen, std::vector<int>{3});
    Frames(1);
    EXPECT_EQ(canvas->Find("Dropdown List"), nullptr) << "the list is gone after the frame";

    Click({300, 135});
    ASSERT_TRUE(dropdown.isExpanded());
    // A press outside closes the list without choosing: the value stays 3 and no second change is
    // reported.
    Click({1700, 900});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 3);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(UiTest, DropdownInANestedCanvasOpensRightBelowItself) {
    GameObject& panel = Box("Panel", *canvas, {600, 300}, {800, 500});
    panel.AddComponent<Canvas>();
    // Its place is relative to the panel, so on screen it covers x 700 to 1100 and y 400 to 470. A
    // list placed without the panel's offset would start at x 100, and one that counted it twice
    // at x 1300.
    GameObject& o = Box("Course", panel, {100, 100}, {400, 70});
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.SetOptions({"Taal", "Frans"});
    Frames(1);
    Click({900, 435});
    ASSERT_TRUE(dropdown.isExpanded());
    const RectF list = dropdown.list()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(list.x, 700, 0.5f);
    EXPECT_GT(list.y, 470);
    EXPECT_LT(list.y, 490);
}

TEST_F(UiTest, ScrollListMovesWithinItsBoundsAndADragIsNotAClick) {
    GameObject& view = Box("View", *canvas, {100, 100}, {400, 300});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // Without inertia the list stops where the pointer stops, so the positions below can be
    // checked exactly.
    scroll.inertia = false;
    GameObject& content = GameObject::Create("Content", &view);
    auto& crt = content.AddComponent<RectTransform>();
    // Anchored along the top edge with the pivot at the top, so position 0 shows the first item
    // and scrolling down makes y negative.
    crt.SetAnchors({0, 0}, {1, 0});
    crt.SetPivot({0.5f, 0});
    crt.SetSizeDelta({0, 100});
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.controlChildWidth = true;
    // The layout sets the content's height from its children: ten items of 100 pixels replace the
    // 100 given above, as the check for 1000 confirms.
    layout.fitHeight = true;
    int clicks = 0;
    std::vector<Subscription> subs;
    for (int i = 0; i < 10; ++i) {
        GameObject& item = Box("Item " + std::to_string(i), content, {0, 0}, {400, 100});
        subs.push_back(item.AddComponent<Button>().onClick.Subscribe([&clicks] { ++clicks; }));
    }
    scroll.SetContent(&crt);
    Frames(2);
    ASSERT_NEAR(crt.Size().y, 1000, 0.5f);
    // The press and the release both land on item buttons, yet the movement makes it a scroll and
    // no click is counted.
    Drag({300, 350}, {300, 150});
    EXPECT_NEAR(crt.anchoredPosition().y, -200, 0.01f) << "the list moves as far as the finger did";
    EXPECT_EQ(clicks, 0);
    // Two drags of 240 pixels down ask for 480 where only 200 are left to scroll back, so the list
    // has to stop at 0.
    Drag({300, 150}, {300, 390}, 4);
    Drag({300, 150}, {300, 390}, 4);
    EXPECT_NEAR(crt.anchoredPosition().y, 0, 0.01f) << "the top stays at the top";
    // Six drags of 280 pixels ask for 1680. The view is 300 high and the content 1000, so the
    // furthest position is -(1000 - 300) = -700.
    for (int i = 0; i < 6; ++i) Drag({300, 390}, {300, 110}, 4);
    EXPECT_NEAR(crt.anchoredPosition().y, -700, 0.01f) << "the last item stops at the bottom";
    EXPECT_NEAR(scroll.normalizedPosition().y, 0, 0.01f);
    // A press without movement on the same list does click, and the total of one also shows that
    // none of the drags above did.
    Click({300, 350});
    EXPECT_EQ(clicks, 1);
}
