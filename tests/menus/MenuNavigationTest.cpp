// The main menu and the Menu scene's purposes: the titles per purpose, the
// wait for the store before the players are loaded, the roster and the
// explanations, and the way back (button and back key).
#include <string>

#include "MenuTest.h"
#include "core/SceneNames.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CanvasMainMenu.h"
#include "menus/CanvasMenu.h"
#include "menus/PanelEditPlayer.h"
#include "menus/PanelHeader.h"
#include "menus/PanelMainMenu.h"
#include "menus/PanelPlayerList.h"
#include "menus/PanelPlayerRoster.h"
#include "menus/PlayerListObject.h"
#include "menus/PanelStartGame.h"
#include "widgets/PanelHelp.h"

namespace menutest {
namespace {

class MenuNavigationTest : public MenuTest {
protected:
    void OpenMainMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::MAINMENU));
        Frames(2);
        mainMenu = engine::Object::FindObjectOfType<CanvasMainMenu>(true);
        ASSERT_NE(mainMenu, nullptr);
    }
    static void Back() {
        for (auto type : {engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}) {
            engine::InputEvent e;
            e.type = type;
            e.key = 27;  // Escape
            engine::Input::Push(e);
            Frames(1);
        }
    }
    // The purpose panels that are active: none, or the one of the purpose.
    std::string Shown() const {
        std::string shown;
        if (menu->panelSettings->activeSelf()) shown += "PanelSettings";
        if (menu->panelScores->activeSelf()) shown += "PanelScores";
        if (menu->panelStartGame->gameObject().activeSelf()) shown += "PanelStartGame";
        return shown;
    }
    CanvasMainMenu* mainMenu = nullptr;
};

TEST_F(MenuNavigationTest, EachPurposeHasItsTitlesAndItsPanel) {
    const Translation& t = data->translation;
    struct Case {
        GameMode mode;
        const std::string& header;
        const std::string& list;
        const char* panel;
    };
    for (const Case c : {Case{GameMode::SETTINGS, t.scene_start_button_parents, t.component_playerscrollview_title_settings, "PanelSettings"},
                         Case{GameMode::SCOREBOARD, t.scene_start_button_score, t.component_playerscrollview_title_scoreboard, "PanelScores"},
                         Case{GameMode::EXERCISE, t.scene_start_button_practice, t.component_playerscrollview_title_practicegame, "PanelStartGame"},
                         Case{GameMode::PLAY, t.scene_start_button_play, t.component_playerscrollview_title_boardgame, "PanelStartGame"}}) {
        SCOPED_TRACE(c.panel);
        OpenMenu(c.mode);
        EXPECT_EQ(menu->panelHeader->title->text(), c.header);
        EXPECT_EQ(list->textInfo->text(), c.list);
        EXPECT_EQ(Shown(), c.panel);
    }
    // Any other purpose: a log line, the header and the list, no purpose panel.
    OpenMenu(GameMode::NONE);
    EXPECT_EQ(LogLinesContaining("ERROR in CanvasMenu.Start: GameMode not recognized"), 1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(MenuNavigationTest, TheMainMenuLoadsThePlayersOnlyOnceTheStoreIsIdle) {
    MakePlayers({{"Anna", QuestionGrade::Eerste}, {"Bram", QuestionGrade::Ouder}});
    data->gameMode = GameMode::PLAY;
    // A job still running: the menu waits for it.
    db->threadCounter.fetch_add(1);
    OpenMainMenu();
    Frames(10);
    EXPECT_EQ(data->gameMode, GameMode::NONE);
    EXPECT_FALSE(mainMenu->IsDataRequested());
    db->threadCounter.fetch_sub(1);
    AndWaitForReload([&] { Frames(2); });
    EXPECT_TRUE(mainMenu->IsDataRequested());
    auto* roster = engine::Object::FindObjectOfType<PanelPlayerRoster>(true);
    ASSERT_NE(roster, nullptr);
    EXPECT_TRUE(roster->display->activeSelf());
    EXPECT_EQ(roster->container->gameObject().childCount(), 2u);
}

// Handed over by the start screen right after its load, the menu shows those
// players as they are, without its entrance: one roster build, no second read;
// any other visit reads again and plays the entrance.
TEST_F(MenuNavigationTest, TheMainMenuReadsThePlayersAgainUnlessTheStartScreenJustLoadedThem) {
    MakePlayers({{"Anna", QuestionGrade::Eerste}, {"Bram", QuestionGrade::Ouder}});
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "handed over" : "ordinary visit");
        Settle();
        int reads = 0;
        auto counting = db->OnPlayersLoaded.Subscribe([&](const auto&) { ++reads; });
        const int builds = LogLinesContaining("PanelPlayerRoster : 2 players");
        data->playersFreshForMainMenu = fresh;
        OpenMainMenu();
        // Handed over at a launch, the menu stands still from its first picture.
        auto* entrance = engine::GameObject::FindByPath("Canvas/Safe Area/Purposes")->GetComponent<engine::Animator>();
        bool entered = false;
        for (int i = 0; i < 30; ++i, Frames(1)) entered = entered || entrance->IsPlaying();
        EXPECT_EQ(entered, !fresh);
        Settle();
        Frames(2);
        EXPECT_FALSE(data->playersFreshForMainMenu);  // taken: the next visit reads again
        EXPECT_TRUE(mainMenu->IsDataRequested());
        EXPECT_EQ(reads, fresh ? 0 : 1);
        EXPECT_EQ(LogLinesContaining("PanelPlayerRoster : 2 players") - builds, fresh ? 1 : 2);
        auto* roster = engine::Object::FindObjectOfType<PanelPlayerRoster>(true);
        ASSERT_NE(roster, nullptr);
        EXPECT_EQ(roster->container->gameObject().childCount(), 2u);
    }
}

TEST_F(MenuNavigationTest, WithoutPlayersTheRosterIsHiddenAndTheExplanationsToggle) {
    AndWaitForReload([&] { OpenMainMenu(); });
    auto* roster = engine::Object::FindObjectOfType<PanelPlayerRoster>(true);
    EXPECT_FALSE(roster->display->activeSelf());
    auto* explanations = engine::Object::FindObjectOfType<PanelMainMenu>(true);
    ASSERT_EQ(explanations->panelBacks.size(), 4u);
    for (bool shown : {true, false}) {
        Tap("Canvas/Safe Area/Button Info");
        for (const auto& back : explanations->panelBacks) EXPECT_EQ(back->GetBool("Show"), shown);
    }
}

TEST_F(MenuNavigationTest, APurposeButtonOpensMenuAndBackReturnsClosingPopUpsFirst) {
    AndWaitForReload([&] { OpenMainMenu(); });
    Tap("Canvas/Safe Area/Purposes/Score/Button");
    Frames(2);
    EXPECT_EQ(data->gameMode, GameMode::SCOREBOARD);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
    Tap("Canvas/Safe Area/PanelHeader/Button Back");
    Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MAINMENU);

    // The back key closes the form, then the help, then leaves.
    OpenMenu(GameMode::PLAY);
    auto* help = engine::Object::FindObjectOfType<PanelHelp>(true);
    Tap("Canvas/Safe Area/PanelHeader/Button Help");
    Frames(12);
    ASSERT_TRUE(help->IsShown());
    menu->ShowPanelNewPlayer();
    Frames(12);
    Back();
    EXPECT_FALSE(form->IsShown());
    EXPECT_TRUE(help->IsShown());
    Back();
    EXPECT_FALSE(help->IsShown());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
    Back();
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MAINMENU);
}

// Answers counted during a game that is then left (the pause panel's quit
// opens "Menu") are not kept: the players are loaded again from the store.
TEST_F(MenuNavigationTest, LeavingAGameForTheMenuDropsItsUncountedAnswers) {
    const auto made = MakePlayers({{"Anna", QuestionGrade::Derde}});
    for (const bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "a game was left" : "no game");
        data->gameMode = GameMode::PLAY;
        PlayerPtr anna = data->GetPlayerByID(made[0]->id);
        data->playersSelected = {anna};
        if (inGame) data->InitGame();
        ASSERT_FALSE(anna->statistics.empty());
        anna->statistics[0].numberOfAnsweredQuestions = 5;
        anna->statistics[0].numberOfCorrectlyAnsweredQuestions = 4;
        engine::Log::ClearCaptured();
        OpenMenu(GameMode::PLAY);
        Settle();
        Frames(3);
        EXPECT_EQ(LogLinesContaining("a game was left"), inGame ? 1 : 0);
        const PlayerPtr now = data->GetPlayerByID(made[0]->id);
        EXPECT_EQ(now->statistics[0].numberOfAnsweredQuestions, inGame ? 0 : 5);
        EXPECT_EQ(now->statistics[0].numberOfCorrectlyAnsweredQuestions, inGame ? 0 : 4);
        EXPECT_EQ(list->GetPlayerListObject(*now)->player, now);
    }
}

} // namespace
} // namespace menutest
