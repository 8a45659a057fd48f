// The parents' settings panel: the switches, the card per grade, the link
// button without and with a web-service address, and the course-mix rows in
// the database after a drag is let go and after a reset.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "audio/AudioManager.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/settings/MultiSlider.h"
#include "menus/settings/MultiSliderHandle.h"
#include "menus/settings/PanelSettings.h"
#include "support/MenuSceneFixture.h"

using namespace gametest;

namespace {

// Drives the settings menu in a loaded scene and compares three places: the widgets, the managers
// behind them and the stored rows. State that the panel must pick up on opening, such as muted
// music or the service address, is set before OpenMenu; the card itself appears only after a
// player is tapped. Panel and Slider look their object up on every call, so nothing is held over
// from an earlier OpenMenu. Drags go through the input queue one event per frame.
class PanelSettingsTest : public MenuSceneTest {
protected:
    void TearDown() override {
        // The environment belongs to the whole process, so an address set by one test would still
        // be there for the next one.
        unsetenv("VERAPOLO_WEB_SERVICE_URL");
        MenuSceneTest::TearDown();
    }
    PanelSettings& Panel() { return *Find<PanelSettings>(); }
    MultiSlider& Slider() { return *Find<MultiSlider>(); }

    static void Pointer(engine::InputEvent::Type type, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        engine::Input::Push(e);
        Frames(1);
    }
    // A finger on a handle, moved in steps and lifted, as a parent drags it.
    void DragHandle(int handle, float dx) {
        // Read once, before the press: the handle moves during the drag, so all steps are measured
        // from this fixed starting point.
        const auto rect = Slider()
                              .multiSliderHandles[static_cast<std::size_t>(handle)]
                              ->GetComponent<engine::RectTransform>()
                              ->ScreenRect();
        const glm::vec2 from{rect.CenterX(), rect.CenterY()};
        Pointer(engine::InputEvent::Type::PointerMove, from);
        Pointer(engine::InputEvent::Type::PointerDown, from);
        // Ten equal steps: a dx of 180 moves the finger to 18, 36 and so on up to 180. The last
        // move already reaches the release point, so lifting adds no further shift.
        for (int i = 1; i <= 10; ++i)
            Pointer(engine::InputEvent::Type::PointerMove, from + glm::vec2{dx * static_cast<float>(i) / 10, 0});
        Pointer(engine::InputEvent::Type::PointerUp, from + glm::vec2{dx, 0});
    }
};

TEST_F(PanelSettingsTest, SwitchesShowTheSoundStateAndOpeningChangesNothing) {
    // Both values are set before the menu opens, so filling the switches must not write anything
    // back to the managers.
    audioManager->MuteMusic(true);
    data->SetAutoReadText(false);
    OpenMenu(GameMode::SETTINGS);
    PanelSettings& panel = Panel();
    EXPECT_FALSE(panel.toggleSound->isOn()) << "on means the music plays";
    EXPECT_TRUE(panel.toggleEffects->isOn());
    EXPECT_FALSE(panel.toggleReadText->isOn());
    EXPECT_TRUE(audioManager->isMuteMusic);
    EXPECT_FALSE(audioManager->isMuteFX);
    EXPECT_FALSE(data->autoReadText);

    // Each switch goes to the opposite of how it opened, so the checks below pass only if every
    // change reached its manager.
    panel.toggleSound->SetIsOn(true);
    panel.toggleEffects->SetIsOn(false);
    panel.toggleReadText->SetIsOn(true);
    EXPECT_FALSE(audioManager->isMuteMusic);
    EXPECT_TRUE(audioManager->isMuteFX);
    EXPECT_TRUE(data->autoReadText);
    // The field alone would not show that the choice is kept, so the saved preference is read too,
    // where 1 stands for on.
    EXPECT_EQ(engine::Preferences::Shared().GetInt(DataManager::kAutoReadTextKey), 1);
}

TEST_F(PanelSettingsTest, TheCardFollowsTheGradeOfThePlayer) {
    struct Case {
        QuestionGrade grade;
        int parts;
        bool linkButton;
        const char* firstCourse;
    };
    const Case cases[] = {
        {QuestionGrade::Kleuter, 3, false, "Tellen"}, {QuestionGrade::Eerste, 3, true, "Rekenen"},
        {QuestionGrade::Vierde, 3, true, "Wiskunde"}, {QuestionGrade::Zesde, 4, true, "Wiskunde"},
        {QuestionGrade::Ouder, 4, false, "Wiskunde"},
    };
    std::vector<PlayerPtr> players;
    // The list's size before the push numbers the names, giving "Speler 0" to "Speler 4", and
    // keeps each player at the index of his case.
    for (const auto& c : cases) players.push_back(AddPlayer("Speler " + std::to_string(players.size()), c.grade));
    OpenMenu(GameMode::SETTINGS);
    PanelSettings& panel = Panel();
    EXPECT_FALSE(panel.popupSettings->activeSelf()) << "no card before a player is picked";
    EXPECT_TRUE(panel.panelPickPlayer->activeSelf());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(static_cast<int>(c.grade));
        Tap(data->GetPlayerByID(players[i]->id));
        EXPECT_TRUE(panel.popupSettings->activeSelf());
        EXPECT_EQ(Slider().GetFillColorsCount(), c.parts);
        // Handles sit between parts, so four parts need three handles and three parts need two.
        // The fourth fill and the third handle therefore show and hide together.
        EXPECT_EQ(Slider().fillColors[3]->gameObject().activeSelf(), c.parts == 4);
        EXPECT_EQ(Slider().multiSliderHandles[2]->gameObject().activeSelf(), c.parts == 4);
        EXPECT_EQ(std::accumulate(Slider().percentages.begin(), Slider().percentages.end(), 0), 100);
        // 100 does not divide by three in whole numbers, so the first course gets the point left
        // over: 34, 33, 33. Four courses get 25 each.
        EXPECT_EQ(Slider().fillLabels[0]->text(), std::string(c.parts == 4 ? "25% " : "34% ") + c.firstCourse);
        EXPECT_EQ(panel.buttonLinkQuillo->gameObject().activeSelf(), c.linkButton);
    }
    // A rebuilt list shows no mark, so no card either.
    list->OnPlayersFilled();
    EXPECT_FALSE(panel.popupSettings->activeSelf());
}

TEST_F(PanelSettingsTest, WithoutAWebServiceAddressTheLinkIsShownUnavailable) {
    const auto player = AddPlayer("Noor", QuestionGrade::Derde);
    // The unset case has to come first, as the variable stays set from the second pass until
    // TearDown.
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured);
        if (configured) setenv("VERAPOLO_WEB_SERVICE_URL", "https://leerplatform.example", 1);
        OpenMenu(GameMode::SETTINGS);
        Tap(data->GetPlayerByID(player->id));
        PanelSettings& panel = Panel();
        EXPECT_TRUE(panel.buttonLinkQuillo->gameObject().activeInHierarchy());
        EXPECT_EQ(panel.buttonLinkQuillo->interactable(), configured);
        EXPECT_EQ(panel.panelLinkUnavailable->activeInHierarchy(), !configured);
    }
}

TEST_F(PanelSettingsTest, LettingGoOfAHandleStoresTheMixShown) {
    const auto player = AddPlayer("Jonas", QuestionGrade::Vijfde);
    OpenMenu(GameMode::SETTINGS);
    Tap(data->GetPlayerByID(player->id));
    // The comparisons with 25 below mean nothing from another starting mix, so the test stops here
    // if it differs.
    ASSERT_EQ(Slider().percentages, (std::vector<int>{25, 25, 25, 25}));
    // Handle 0 lies between parts 0 and 1, and handle 2 between parts 2 and 3. Moving right
    // enlarges the part on the left, moving left the part on the right.
    DragHandle(0, 180); // Math grows at the cost of Language
    DragHandle(2, -90); // French grows at the cost of WO
    Settle();
    // A copy, because it is compared again after the menu has been reopened.
    const auto shown = Slider().percentages;
    EXPECT_GT(shown[0], 25);
    EXPECT_LT(shown[1], 25);
    EXPECT_LT(shown[2], 25);
    EXPECT_GT(shown[3], 25);
    EXPECT_EQ(StoredMix(player->id), shown);
    EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), 100);
    // The card of that player shows the stored mix when it is opened again.
    OpenMenu(GameMode::SETTINGS);
    Tap(data->GetPlayerByID(player->id));
    EXPECT_EQ(Slider().percentages, shown);
}

TEST_F(PanelSettingsTest, ResetStoresTheDefaultMix) {
    struct Case {
        QuestionGrade grade;
        std::vector<int> mix;
    };
    const Case cases[] = {{QuestionGrade::Vierde, {34, 33, 33}},
                          {QuestionGrade::Vijfde, {25, 25, 25, 25}},
                          {QuestionGrade::Ouder, {25, 25, 25, 25}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        // The grade's number in the name keeps the players of the three cases apart.
        const auto player = AddPlayer("Reset " + std::to_string(static_cast<int>(c.grade)), c.grade);
        OpenMenu(GameMode::SETTINGS);
        Tap(data->GetPlayerByID(player->id));
        DragHandle(0, 200);
        Settle();
        // The drag must have stored something other than the default first; otherwise the checks
        // after the reset would pass even if the button did nothing.
        ASSERT_NE(StoredMix(player->id), c.mix);
        Panel().buttonReset->Press();
        Settle();
        EXPECT_EQ(StoredMix(player->id), c.mix);
        EXPECT_EQ(Slider().percentages, c.mix);
    }
}

TEST_F(PanelSettingsTest, AStoredMixThatDoesNotAddUpIsShownScaledToOneHundred) {
    const auto player = AddPlayer("Wout", QuestionGrade::Tweede);
    OpenMenu(GameMode::SETTINGS);
    // The rows are changed on the loaded player in memory, before the tap hands him to the card.
    PlayerPtr loaded = data->GetPlayerByID(player->id);
    for (auto& row : *loaded->settings) row.percentage = 0.33f; // 99 in all
    Tap(loaded);
    // Scaling 33 of 99 gives 33.3 for each part. In whole numbers that still makes 99, and the
    // first part takes the missing point.
    EXPECT_EQ(Slider().percentages, (std::vector<int>{34, 33, 33}));
    EXPECT_EQ(LogLinesContaining("MultiSlider - InsertPercentages : the mix 33/33/33 does not add up to 100"), 1);
}

} // namespace
