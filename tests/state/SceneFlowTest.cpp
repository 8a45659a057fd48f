// Which scene a game (re)enters, when a game starts or continues, delayed
// loads with cancellation, and the AR start on the first recognition.
#include <cstdlib>
#include <fstream>
#include <map>

#include "core/HolimoTrackableEventHandler.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "support/GameFixture.h"

namespace gametest {
namespace {

class SceneFlowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {SceneNames::GAME, SceneNames::EXERCISE, SceneNames::MINIGAME_CANNON,
                                 SceneNames::MAINMENU, SceneNames::MENU, "Elsewhere"})
            engine::SceneManager::RegisterScene(name, [name] { engine::GameObject::Create(name); });
        engine::SceneManager::RegisterScene(SceneNames::GAMEAR, [] {
            engine::GameObject::Create("ImageTarget").AddComponent<HolimoTrackableEventHandler>();
        });
        loads_ = engine::SceneManager::sceneLoaded().Subscribe([this](const std::string& s) { ++loaded[s]; });
        StartManagers();
        newGames_ = data->onNewGame.Subscribe([this] { ++newGames; });
        continued_ = data->onContinueGame.Subscribe([this](const auto&) { ++continued; });
    }
    void Enter(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        Frames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    }

    int newGames = 0;
    int continued = 0;
    std::map<std::string, int> loaded;

private:
    engine::Subscription loads_, newGames_, continued_;
};

TEST_F(SceneFlowTest, ReturningFromAMinigameContinuesAndAMenuEndsTheGame) {
    Enter(SceneNames::GAME);
    EXPECT_EQ(newGames, 1);
    data->currentTurn = 5;
    Enter(SceneNames::MINIGAME_CANNON);
    Enter(SceneNames::GAME);
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(data->currentTurn, 5);

    Enter(SceneNames::MENU);
    EXPECT_FALSE(data->IsGameStarted());
    Enter(SceneNames::EXERCISE);
    EXPECT_EQ(newGames, 2);
    EXPECT_EQ(data->currentTurn, 1);
    EXPECT_TRUE(data->playerScores.empty());
}

TEST_F(SceneFlowTest, ARGameStartsOnlyOnTheFirstRecognition) {
    Enter(SceneNames::GAMEAR);
    EXPECT_EQ(newGames, 0);
    auto* handler = engine::Object::FindObjectOfType<HolimoTrackableEventHandler>();
    ASSERT_NE(handler, nullptr);
    handler->onTrackingFound();
    handler->onTrackingFound();
    EXPECT_EQ(newGames, 1);
    EXPECT_TRUE(data->IsAR());

    // Back from a minigame, the board game returns to the AR scene.
    data->gameMode = GameMode::PLAY;
    Enter(SceneNames::MINIGAME_CANNON);
    data->LoadGameScene();
    Frames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::GAMEAR);
}

TEST_F(SceneFlowTest, GameSceneByModeLoadsOneFrameLater) {
    const std::map<GameMode, std::string> expected = {
        {GameMode::EXERCISE, SceneNames::EXERCISE}, {GameMode::PLAY, SceneNames::GAME},
        {GameMode::SCOREBOARD, "Elsewhere"},       {GameMode::SETTINGS, "Elsewhere"},
        {GameMode::NONE, "Elsewhere"},
    };
    for (const auto& [mode, scene] : expected) {
        SCOPED_TRACE(static_cast<int>(mode));
        Enter("Elsewhere");
        data->gameMode = mode;
        data->LoadGameScene(0);
        Frames(1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Elsewhere");
        Frames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    }
}

TEST_F(SceneFlowTest, ANewDelayedLoadCancelsThePendingOne) {
    Enter("Elsewhere");
    data->LoadScene(SceneNames::GAME, 1.0f);
    Frames(10);
    data->LoadScene(SceneNames::MENU, 0.5f);
    Frames(60);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
    EXPECT_EQ(loaded[SceneNames::GAME], 0);
    EXPECT_EQ(loaded[SceneNames::MENU], 1);
}

TEST_F(SceneFlowTest, AutoReadPreferenceIsCreatedThenFollowed) {
    auto& prefs = engine::Preferences::Shared();
    EXPECT_EQ(prefs.GetInt(DataManager::kAutoReadTextKey, -1), 1);
    EXPECT_TRUE(data->autoReadText);
    data->SetAutoReadText(false);
    EXPECT_EQ(prefs.GetInt(DataManager::kAutoReadTextKey, -1), 0);

    // A later start follows the stored value, not the configured one.
    engine::Engine::Reset();
    db = nullptr;
    StartManagers();
    EXPECT_FALSE(data->autoReadText);
}

TEST_F(SceneFlowTest, ARNeedsAPlatformLevelAboveEighteen) {
    EXPECT_TRUE(data->IsARSupported());  // nothing configured: a current platform
    for (const auto& [level, supported] : std::map<std::string, bool>{{"18", false}, {"19", true}, {"8", false}}) {
        setenv("VERAPOLO_SDK_LEVEL", level.c_str(), 1);
        EXPECT_EQ(data->IsARSupported(), supported) << level;
    }
    unsetenv("VERAPOLO_SDK_LEVEL");
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "settings.json") << R"({"sdkLevel": 17})";
    EXPECT_EQ(data->GetSDKLevel(), 17);
    EXPECT_FALSE(data->IsARSupported());
}

} // namespace
} // namespace gametest
