// The start panel's slots: fill, replace beyond the limit, take out and close
// the gap with the cards' animations, the start buttons, the scene and the
// order of play handed on, and the usage events.
#include <memory>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "core/Analytics.h"
#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/PanelPlayerList.h"
#include "menus/PanelStartGame.h"
#include "menus/PlayerCard.h"
#include "menus/PlayerCardEmpty.h"
#include "menus/PlayerListObject.h"

namespace menutest {
namespace {

class StartPanelTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        players = MakePlayers({{"Anna", QuestionGrade::Eerste},
                               {"Bram", QuestionGrade::Derde},
                               {"Chloé", QuestionGrade::Kleuter},
                               {"Daan", QuestionGrade::Zesde},
                               {"Emma", QuestionGrade::Ouder}});
    }
    void TearDown() override {
        Analytics::Install(nullptr);
        MenuTest::TearDown();
    }
    // A click on the player's entry in the list, through the input queue.
    void Pick(int index) { Tap(std::string(kEntries) + "/Player " + std::to_string(players[index]->id)); }
    std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (const auto& card : start->currentPlayerCards) names.push_back(card ? card->player->name : "?");
        return names;
    }
    bool Marked(int index) const {
        const auto* entry = list->GetPlayerListObject(*players[index]);
        return entry && entry->isSelected;
    }
    // The cards still standing in the slots, leaving ones included, by player name.
    std::vector<PlayerCard*> CardsOf(const std::string& name) const {
        std::vector<PlayerCard*> out;
        for (const auto& slot : start->playerCardsEmpty)
            for (auto* card : slot->gameObject().GetComponentsInChildren<PlayerCard>())
                if (card->player && card->player->name == name) out.push_back(card);
        return out;
    }
    static bool Fired(const PlayerCard* card, const char* trigger) { return card->animator->GetBool(trigger); }

    std::vector<PlayerPtr> players;
};

TEST_F(StartPanelTest, BoardGameFillsFourSlotsAndAFifthChoiceReplacesTheFourth) {
    OpenMenu(GameMode::PLAY);
    EXPECT_EQ(start->playerCardsEmpty.size(), 4u);
    EXPECT_FALSE(start->buttonExercise->gameObject().activeSelf());
    EXPECT_FALSE(start->buttonNAR->interactable());
    for (int i = 0; i < 4; ++i) Pick(i);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Anna", "Bram", "Chloé", "Daan"}));
    EXPECT_TRUE(start->buttonNAR->interactable());
    Pick(4);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Anna", "Bram", "Chloé", "Emma"}));
    EXPECT_FALSE(Marked(3));
    EXPECT_TRUE(Marked(4));
    EXPECT_TRUE(Marked(0) && Marked(1) && Marked(2));
}

TEST_F(StartPanelTest, TakingACardOutClosesTheGapWithTheRightAnimations) {
    OpenMenu(GameMode::PLAY);
    for (int i = 0; i < 4; ++i) Pick(i);
    Frames(20);
    // Out goes Bram: his card hides, Chloé's and Daan's move off and come back
    // one slot further left, Anna's is rebuilt where it stood.
    start->RemovePlayer(*players[1]);
    const auto anna = CardsOf("Anna"), bram = CardsOf("Bram"), chloe = CardsOf("Chloé"), daan = CardsOf("Daan");
    ASSERT_EQ(anna.size(), 1u);
    EXPECT_TRUE(Fired(anna[0], "Stay"));
    ASSERT_EQ(bram.size(), 1u);
    EXPECT_TRUE(bram[0]->IsLeaving() && Fired(bram[0], "Hide"));
    for (const auto& moved : {chloe, daan}) {
        // The new card stands one slot to the left of the leaving one.
        ASSERT_EQ(moved.size(), 2u);
        EXPECT_TRUE(!moved[0]->IsLeaving() && Fired(moved[0], "MoveShow"));
        EXPECT_TRUE(moved[1]->IsLeaving() && Fired(moved[1], "MoveHide"));
    }
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Anna", "Chloé", "Daan"}));
    EXPECT_FALSE(Marked(1));
    EXPECT_TRUE(Marked(0) && Marked(2) && Marked(3));
    // The card's own remove button does the same, through a tap.
    Frames(20);
    Tap(CardsOf("Anna").front()->buttonRemove->gameObject());
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Chloé", "Daan"}));
    EXPECT_FALSE(Marked(0));
}

TEST_F(StartPanelTest, ClickingAChosenPlayerAgainTakesItOutAndTheLastCardDisablesTheStart) {
    OpenMenu(GameMode::PLAY);
    Pick(2);
    ASSERT_EQ(Cards(), (std::vector<std::string>{"Chloé"}));
    EXPECT_TRUE(Marked(2));
    Pick(2);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(Marked(2));
    EXPECT_FALSE(start->buttonNAR->interactable());
    EXPECT_FALSE(start->buttonAR->interactable());
    // Disabled buttons and StartGame itself refuse without a card.
    start->OnButtonStartNARClick();
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
}

TEST_F(StartPanelTest, PracticeHasOneSlotAndANewChoiceReplacesTheOld) {
    OpenMenu(GameMode::EXERCISE);
    EXPECT_EQ(start->playerCardsEmpty.size(), 1u);
    EXPECT_TRUE(start->buttonExercise->gameObject().activeSelf());
    EXPECT_FALSE(start->buttonNAR->gameObject().activeSelf());
    EXPECT_FALSE(start->buttonAR->gameObject().activeSelf());
    Pick(0);
    Pick(1);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Bram"}));
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1));
    const auto anna = CardsOf("Anna");
    ASSERT_EQ(anna.size(), 1u);
    EXPECT_TRUE(anna[0]->IsLeaving());
    // Half a second later the old card is gone.
    Frames(20);
    EXPECT_TRUE(CardsOf("Anna").empty());
}

TEST_F(StartPanelTest, StartHandsThePlayersOnInSlotOrderAndLogsTheStart) {
    struct Recorder : Analytics::Client {
        std::vector<std::string> lines;
        bool Write(std::string_view name, std::string_view parameter, std::string_view value) override {
            lines.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
            return true;
        }
    };
    struct Case {
        GameMode mode;
        bool ready;
        const char* scene;
        const char* event;
    };
    for (const Case c : {Case{GameMode::PLAY, true, SceneNames::GAME, "scene_started_game_nar"},
                         Case{GameMode::EXERCISE, true, SceneNames::EXERCISE, "scene_started_exercise"},
                         Case{GameMode::PLAY, false, SceneNames::GAME, nullptr}}) {
        SCOPED_TRACE(c.scene);
        // The game of the case before ended (a left one would reload the players).
        data->EndGame();
        auto recorder = std::make_shared<Recorder>();
        Analytics::Install(recorder);
        Analytics::SetReady(recorder.get(), c.ready);
        OpenMenu(c.mode);
        if (c.mode == GameMode::PLAY) {
            Pick(3);
            Pick(0);
            Tap(start->buttonNAR->gameObject());
        } else {
            Pick(3);
            Tap(start->buttonExercise->gameObject());
        }
        Frames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
        std::vector<std::string> names;
        for (const auto& p : data->playersSelected) names.push_back(p->name);
        EXPECT_EQ(names, c.mode == GameMode::PLAY ? (std::vector<std::string>{"Daan", "Anna"})
                                                  : (std::vector<std::string>{"Daan"}));
        if (c.event)
            EXPECT_EQ(recorder->lines,
                      (std::vector<std::string>{std::string(c.event) + " platform=" +
                                                engine::Application::OperatingSystem()}));
        else
            EXPECT_TRUE(recorder->lines.empty());
    }
}

// A reload of all players (the list rebuilds and drops its marks) clears the
// cards too, so a second pick of the same player never makes a second card.
TEST_F(StartPanelTest, AReloadOfThePlayersClearsTheCardsSoNoPlayerIsOnTwo) {
    OpenMenu(GameMode::PLAY);
    Pick(0);
    Pick(1);
    AndWaitForReload([&] { data->LoadData(); });
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(start->buttonNAR->interactable());
    EXPECT_TRUE(data->playersSelected.empty());
    Pick(0);
    Pick(1);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Anna", "Bram"}));
    // Asked for a player already on a card, the panel keeps the one card.
    start->AddPlayer(data->GetPlayerByID(players[0]->id));
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Anna", "Bram"}));
    EXPECT_TRUE(Marked(0));
}

} // namespace
} // namespace menutest
