// The shared help and message pop-ups and the button behaviours, driven by
// taps through the input queue as a child would use them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Translation.h"
#include "engine/io/Resources.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/FakeOpener.h"
#include "support/GameFixture.h"
#include "widgets/CoverParent.h"
#include "widgets/HyperlinkButton.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PanelHelp.h"
#include "widgets/PanelHelpMainMenu.h"
#include "widgets/PanelMessage.h"
#include "widgets/PanelTabs.h"
#include "widgets/ShowHideImage.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace gametest;
using engine::GameObject;

namespace {

// Each test builds its widget under a fresh canvas and then alternates input with frames. State
// flags are often checked right after a call, while anything that depends on layout or on a
// finished fade needs frames first.
class HelpPanelsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The real texts, so every key the panels use must exist.
        fs::copy_file(fs::path(VERAPOLO_ASSETS_DIR) / "Text" / "translation_nl.json",
                      assets / "Text" / "translation_nl.json", fs::copy_options::overwrite_existing);
        // A link is enough for the sprites, since they are only read; the whole folder then
        // resolves under the test's own assets.
        fs::create_directory_symlink(fs::path(VERAPOLO_ASSETS_DIR) / "Sprites", assets / "Sprites");
        // The event system is static and outlives a test, so it is reset before the managers and
        // the canvas exist.
        engine::EventSystem::Reset();
        engine::Screen::SetSize(1920, 1080);
        // Comes after the text and sprite files are in place, so whatever the managers load at
        // start is the real data.
        StartManagers();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    // The base tears down first and the event system is reset last, so nothing that happens during
    // teardown leaves pointer state for the next test.
    void TearDown() override {
        GameTest::TearDown();
        engine::EventSystem::Reset();
    }

    // Runs one frame per event, so each event is handled by itself and its effect can be checked
    // as soon as this returns.
    static void Pointer(engine::InputEvent::Type type, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        engine::Input::Push(e);
        Frames(1);
    }
    // Reads the rectangle as it is laid out now, so a newly built or resized object should have
    // had a frame before its centre is used.
    static glm::vec2 Centre(const GameObject& o) {
        const auto r = o.GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Takes three frames: the move brings the pointer over the target before the press. The point
    // is computed once, so the release lands where the press did even if the object moves
    // meanwhile. Only a position is sent; what lies there decides who gets the tap.
    static void Tap(const GameObject& o) {
        const glm::vec2 at = Centre(o);
        Pointer(engine::InputEvent::Type::PointerMove, at);
        Pointer(engine::InputEvent::Type::PointerDown, at);
        Pointer(engine::InputEvent::Type::PointerUp, at);
    }
    // Takes the first text found below the button, which must have one, since the result is used
    // without a check.
    static engine::Color LabelColor(const engine::Button& b) {
        return b.gameObject().GetComponentInChildren<engine::Text>(true)->color();
    }

    GameObject* canvas = nullptr;
};

TEST_F(HelpPanelsTest, HelpPanelAlwaysOpensOnTheInformationTab) {
    PanelHelp& help = PanelHelp::Build(*canvas);
    Frames(2);
    // The animator's "Show" flag is the wish to be visible and changes at once; IsShown is asked
    // only after frames have passed.
    EXPECT_FALSE(help.animator->GetBool("Show"));

    help.Show();
    // Twelve frames let the opening run its course, so the panel accepts the taps that follow.
    Frames(12);
    ASSERT_TRUE(help.IsShown());
    EXPECT_TRUE(help.panelInfo->activeSelf());
    EXPECT_FALSE(help.panelCredits->activeSelf());
    // The button of the open tab is locked and takes the disabled text colour, which is how the
    // current tab is marked. The two buttons therefore always swap state together.
    EXPECT_FALSE(help.buttonInfo->interactable());
    EXPECT_TRUE(help.buttonCredits->interactable());
    EXPECT_EQ(LabelColor(*help.buttonInfo), help.disabledTextColor);
    EXPECT_EQ(LabelColor(*help.buttonCredits), help.enabledTextColor);

    // Leaves the panel on the credits, so the reopening below starts from the tab it must not
    // keep.
    Tap(help.buttonCredits->gameObject());
    EXPECT_TRUE(help.panelCredits->activeSelf());
    EXPECT_FALSE(help.panelInfo->activeSelf());
    EXPECT_TRUE(help.buttonInfo->interactable());
    EXPECT_FALSE(help.buttonCredits->interactable());
    EXPECT_EQ(LabelColor(*help.buttonCredits), help.disabledTextColor);

    Tap(help.buttonClose->gameObject());
    EXPECT_FALSE(help.animator->GetBool("Show"));
    Frames(12);
    help.Show();
    // No frame runs between Show and these checks, so Show itself has to select the tab; leaving
    // that to a later update would fail here.
    EXPECT_TRUE(help.panelInfo->activeSelf());
    EXPECT_FALSE(help.panelCredits->activeSelf());
    EXPECT_FALSE(help.buttonInfo->interactable());
    // Every text of both pages came from the record.
    Frames(2);
    // Calls the handler directly, as the panel is only two frames into its opening. The frames
    // after it let the credits texts appear before the log is counted.
    help.OnButtonCreditsClick();
    Frames(2);
    EXPECT_EQ(LogLinesContaining("GetParameterValue"), 0);
    EXPECT_EQ(LogLinesContaining(Translation::kErrorText), 0);
}

TEST_F(HelpPanelsTest, TabsPanelOpensOnTheRulesOrWithoutThemOnTheInformation) {
    // Both variants live on one canvas at the same time, so the shared class must not keep its
    // tabs or buttons in common state.
    PanelTabs& game = PanelTabs::Build(*canvas, true);
    PanelTabs& practice = PanelTabs::Build(*canvas, false);
    Frames(2);

    game.Show();
    Frames(2);
    // Closing with the credits open makes the next Show prove that it returns to the rules instead
    // of resuming.
    game.OpenCredits();
    game.Hide();
    Frames(12);
    game.Show();
    EXPECT_TRUE(game.tabRules->activeSelf());
    EXPECT_FALSE(game.tabAbout->activeSelf());
    EXPECT_FALSE(game.tabCredits->activeSelf());
    EXPECT_FALSE(game.buttonRules->interactable());
    EXPECT_TRUE(game.buttonAbout->interactable() && game.buttonCredits->interactable());
    Frames(12);
    Tap(game.buttonAbout->gameObject());
    EXPECT_TRUE(game.tabAbout->activeSelf());
    EXPECT_FALSE(game.tabRules->activeSelf());
    EXPECT_EQ(LabelColor(*game.buttonAbout), game.disabledTextColor);
    EXPECT_EQ(LabelColor(*game.buttonRules), game.enabledTextColor);
    game.Hide();
    Frames(12);

    practice.Show();
    EXPECT_FALSE(practice.tabRules);  // no rules tab at all
    EXPECT_TRUE(practice.tabAbout->activeSelf());
    // Without rules, the information tab takes over the role of first tab, including its locked
    // button.
    EXPECT_FALSE(practice.buttonAbout->interactable());
    Frames(2);
    EXPECT_EQ(LogLinesContaining(Translation::kErrorText), 0);
}

TEST_F(HelpPanelsTest, MessageRunsTheLatestActionOnceThenHides) {
    PanelMessage& message = PanelMessage::Build(*canvas);
    Frames(2);
    std::vector<std::string> ran;
    // Both calls come before any frame runs. The second replaces the texts and the action
    // together, so "first" never reaches the list.
    message.Show("Eerste", "Een", "Oké", [&] { ran.push_back("first"); });
    message.Show("Heb je het speelbord klaar?", "Leg het bord op tafel.", "Verder", [&] { ran.push_back("second"); });
    Frames(12);
    EXPECT_EQ(message.textTitle->text(), "Heb je het speelbord klaar?");
    EXPECT_EQ(message.textMessage->text(), "Leg het bord op tafel.");
    EXPECT_EQ(message.textButton->text(), "Verder");

    Tap(message.button->gameObject());
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(message.animator->GetBool("Show"));
    // A second tap while it fades out reaches nothing on it.
    Tap(message.button->gameObject());
    // Skips the pointer route, so a blocked tap cannot explain the result: the message itself must
    // have let go of its action after running it once.
    message.OnButtonClick();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    // A message without an action only closes.
    Frames(12);
    // The action of the previous message must not come back when none is given, so the count stays
    // at 1.
    message.Show("Titel", "Tekst", "Oké");
    Frames(12);
    Tap(message.button->gameObject());
    EXPECT_FALSE(message.IsShown());
    EXPECT_EQ(ran.size(), 1u);
}

// Checks the label's offset after each pointer step, because the effect moves the button's content
// and not the button.
TEST_F(HelpPanelsTest, PressEffectFollowsTheFingerAndSkipsALockedButton) {
    engine::Button& button = WidgetFactory::MakeButton(*canvas, "Knop", "Speel", WidgetPalette::Green);
    WidgetFactory::Rect(button.gameObject()).SetBox({0.5f, 0.5f}, {0, 0}, {400, 120});
    auto& press = button.gameObject().AddComponent<MoveContentOnClick>();
    press.pixelsToMove = 4;
    auto* label = button.gameObject().Find("Label")->GetComponent<engine::RectTransform>();
    Frames(1);
    const glm::vec2 on = Centre(button.gameObject()), off{100, 100};
    // The resting place is read after one frame and before any press. Sunk is that offset with
    // pixelsToMove, here 4, added to y.
    const glm::vec2 rest = label->offset(), sunk = rest + glm::vec2(0, 4);

    Pointer(engine::InputEvent::Type::PointerMove, on);
    Pointer(engine::InputEvent::Type::PointerDown, on);
    EXPECT_EQ(label->offset(), sunk);
    // The pointer is still held down here, so leaving and entering must move the label without a
    // new press or release.
    Pointer(engine::InputEvent::Type::PointerMove, off);  // slid off: back up
    EXPECT_EQ(label->offset(), rest);
    Pointer(engine::InputEvent::Type::PointerMove, on);   // and back on: down again
    EXPECT_EQ(label->offset(), sunk);
    Pointer(engine::InputEvent::Type::PointerUp, on);
    EXPECT_EQ(label->offset(), rest);

    // Hidden while held (the panel closed under the finger): nothing stays sunk.
    Pointer(engine::InputEvent::Type::PointerDown, on);
    // Off and on again within one frame: the label has to be put back by the switching itself,
    // since no update runs in between.
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    EXPECT_EQ(label->offset(), rest);
    // Ends the press that was begun before the button was hidden, so the locked case below starts
    // with the pointer up.
    Pointer(engine::InputEvent::Type::PointerUp, on);

    button.SetInteractable(false);
    Pointer(engine::InputEvent::Type::PointerDown, on);
    // The label alone could be at rest by chance of timing, so IsMoved is asked as well.
    EXPECT_EQ(label->offset(), rest);
    EXPECT_FALSE(press.IsMoved());
    Pointer(engine::InputEvent::Type::PointerUp, on);
}

TEST(HyperlinkAddress, SchemeOnceHttpsKeptNothingElseOpened) {
    struct Case {
        const char* text;
        const char* address;  // null: not opened
    };
    const Case cases[] = {
        {"www.verapolo.be", "https://www.verapolo.be"},
        {"  www.verapolo.be/privacy \n", "https://www.verapolo.be/privacy"},
        {"https://www.verapolo.be/team", "https://www.verapolo.be/team"},
        {"HTTPS://www.verapolo.be", "https://www.verapolo.be"},
        {"http://www.verapolo.be", "http://www.verapolo.be"},
        {"http://http://www.verapolo.be", "http://www.verapolo.be"},
        {"", nullptr},
        {"   ", nullptr},
        {"http://", nullptr},
        {"ftp://files.verapolo.be", nullptr},
        {"www.verapolo.be/a b", nullptr},
        {"www.verapolo.be\n; rm -rf ~", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = HyperlinkButton::AddressOf(c.text);
        if (c.address) {
            EXPECT_EQ(got.value_or("(none)"), c.address) << '"' << c.text << '"';
        } else {
            EXPECT_FALSE(got.has_value()) << '"' << c.text << "\" gave " << got.value_or("");
        }
    }
}

TEST_F(HelpPanelsTest, TappedLinkGoesToTheBrowserAsOneArgument) {
    // Must exist before the tap, so that the address ends up with it and can be read back.
    platformtest::FakeOpener opener(dir);
    PanelHelp& help = PanelHelp::Build(*canvas);
    Frames(2);
    help.Show();
    Frames(12);
    GameObject* link = help.panelInfo->Find("LinkPrivacy");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetComponent<engine::Text>()->text(), "www.verapolo.be/privacy");
    Tap(*link);
    EXPECT_EQ(opener.Opened(), "https://www.verapolo.be/privacy\n");
}

TEST_F(HelpPanelsTest, ImageToggleStartsAsConfiguredAndSwapsItsPicture) {
    ShowHideImage* made = nullptr;
    // Builds the pair inside the callback, so the toggle already has its image when Instantiate
    // returns. The check below runs without a frame in between, so hiding the picture cannot wait
    // for an update.
    engine::Object::Instantiate(
        [&](GameObject* parent) -> GameObject& {
            GameObject& holder = WidgetFactory::Node("Mark", *parent);
            GameObject& picture = WidgetFactory::Node("Image", holder);
            made = &holder.AddComponent<ShowHideImage>();
            made->image = &picture.AddComponent<engine::Image>();
            return holder;
        },
        canvas);
    ShowHideImage& toggle = *made;
    engine::Image& image = *toggle.image;
    GameObject& picture = image.gameObject();
    EXPECT_FALSE(picture.activeSelf());  // as configured: hidden from the start
    const auto right = engine::Resources::LoadSprite("sprite_answer_right");
    toggle.Show(right);
    EXPECT_TRUE(picture.activeSelf());
    EXPECT_EQ(image.sprite(), right);
    // Show without a sprite keeps the present picture; it must not clear it.
    toggle.Show();
    EXPECT_EQ(image.sprite(), right);
    toggle.Hide();
    EXPECT_FALSE(picture.activeSelf());
}

TEST_F(HelpPanelsTest, BackdropCoversItsParentWithoutChangingShape) {
    GameObject& room = WidgetFactory::Node("Room", *canvas);
    WidgetFactory::Rect(room).SetBox({0, 0}, {0, 0}, {1000, 1000});
    GameObject& backdrop = WidgetFactory::Node("Backdrop", room);
    backdrop.AddComponent<engine::Image>().SetSprite(engine::Sprite::Solid("wide", 200, 100, 0, 128, 255));
    backdrop.AddComponent<CoverParent>();
    Frames(1);
    // The larger of the two ratios wins: 1000 / 200 = 5 and 1000 / 100 = 10, so 200 by 100 grows
    // tenfold and overhangs the sides.
    EXPECT_EQ(WidgetFactory::Rect(backdrop).Size(), glm::vec2(2000, 1000));
    // Now the width decides: 1000 / 200 = 5 against 200 / 100 = 2, which gives 1000 by 500. One
    // frame must be enough to follow the parent's new size.
    WidgetFactory::Rect(room).SetSizeDelta({1000, 200});
    Frames(1);
    EXPECT_EQ(WidgetFactory::Rect(backdrop).Size(), glm::vec2(1000, 500));
}

// This panel is a class of its own, so its closing and its texts are checked separately from
// PanelHelp.
TEST_F(HelpPanelsTest, MainMenuHelpClosesWithItsButton) {
    PanelHelpMainMenu& help = PanelHelpMainMenu::Build(*canvas);
    Frames(2);
    help.Show();
    Frames(12);
    EXPECT_TRUE(help.animator->GetBool("Show"));
    Tap(help.buttonClose->gameObject());
    EXPECT_FALSE(help.animator->GetBool("Show"));
    EXPECT_EQ(LogLinesContaining(Translation::kErrorText), 0);
}

} // namespace
