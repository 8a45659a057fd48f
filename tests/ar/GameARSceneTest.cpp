// "GameAR" on a scripted camera run over the printed board: found, lost and
// found again raise the events in order, the board and its interface show and
// hide with them, the game starts on the first recognition only, the hints
// show and hide by their settings, and a trip to a minigame comes back to the
// AR scene and continues the game there.
#include <gtest/gtest.h>

#include "ARSceneFixture.h"
#include "board/panels/PanelTutorial.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/BoardCameraScript.h"

namespace artest {
namespace {

constexpr const char* kHintStart = "Canvas AR/Safe Area/Hints/Hint Start";
constexpr const char* kHintLost = "Canvas AR/Safe Area/Hints/Hint Lost";
constexpr const char* kHintCamera = "Canvas AR/Safe Area/Hint Camera";

class GameARSceneTest : public ARSceneTest {
protected:
    bool BoardShown() const {
        auto* tile = engine::GameObject::FindByPath("ImageTarget/World/Tiles/Tile 0");
        auto* canvas = engine::GameObject::FindByPath("ImageTarget/Canvas");
        EXPECT_TRUE(tile && canvas);
        if (!tile || !canvas) return false;
        const bool shown = tile->GetComponent<engine::QuadRenderer>()->enabled();
        EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->enabled(), shown);
        return shown;
    }
};

TEST_F(GameARSceneTest, AScriptedRunFindsLosesAndFindsTheBoardAndStartsTheGameOnce) {
    ASSERT_TRUE(camerascript::WriteScript(camera));
    const auto players = TwoPlayers();
    int newGames = 0, continued = 0;
    auto a = data->onNewGame.Subscribe([&] { ++newGames; });
    auto b = data->onContinueGame.Subscribe([&](const auto&) { ++continued; });
    StartAR(camera.string(), players);
    std::vector<std::string> events;
    auto c = handler->onTrackingFound.Subscribe([&] { events.push_back("found"); });
    auto d = handler->onTrackingLost.Subscribe([&] { events.push_back("lost"); });

    // Before the camera has seen the board: the first hint, no board, no game.
    EXPECT_TRUE(Active(kHintStart));
    EXPECT_FALSE(Active(kHintLost));
    EXPECT_FALSE(Active(kHintCamera));
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(newGames, 0);
    // Kept for a look: the first hint over the dark screen before the first picture.
    EXPECT_TRUE(platform->Screenshot(fs::path(VERAPOLO_BINARY_DIR) / "ar-before-board.png"));

    const auto script = camerascript::Script();
    std::vector<bool> inView;
    for (std::size_t i = 0; i < script.size(); ++i) {
        ASSERT_TRUE(NextCameraFrame()) << "camera frame " << i;
        const bool seen = target->LastResult().IsBoardInView();
        inView.push_back(seen);
        SCOPED_TRACE("camera frame " + std::to_string(i));
        EXPECT_EQ(BoardShown(), seen);
        // The first hint goes for good at the first recognition; the other
        // shows whenever the board is out of view after that.
        EXPECT_FALSE(Active(kHintStart));
        EXPECT_EQ(Active(kHintLost), !seen);
        if (i == 0) {
            EXPECT_TRUE(seen);
            EXPECT_EQ(newGames, 1);
            EXPECT_EQ(data->playerScores.size(), 2u);
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"found", "lost", "found"}));
    EXPECT_TRUE(inView.front() && !inView[36] && inView.back());
    // Found twice, started once; the board's game is the one in progress.
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(data->IsGameStarted());
    EXPECT_TRUE(data->IsAR());
    EXPECT_FALSE(Active(kHintCamera));
    auto* turns = engine::Object::FindObjectOfType<TurnManager>(true);
    ASSERT_NE(turns, nullptr);
    EXPECT_EQ(turns->pawns.size(), 2u);
    auto* tutorial = engine::Object::FindObjectOfType<PanelTutorial>(true);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsShown());
}

TEST_F(GameARSceneTest, AMinigameTripComesBackToTheARSceneAndContinuesOnTheNextRecognition) {
    ASSERT_TRUE(camerascript::WriteScript(camera));
    const auto players = TwoPlayers();
    int newGames = 0, continued = 0;
    auto a = data->onNewGame.Subscribe([&] { ++newGames; });
    auto b = data->onContinueGame.Subscribe([&](const auto&) { ++continued; });
    StartAR(camera.string(), players);
    ASSERT_TRUE(WaitFor([&] { return newGames == 1; }));
    data->currentTurn = 4;
    const int score = data->playerScores.front()->score = 12;

    // The minigame hands back through the game scene of the mode.
    data->LoadScene(SceneNames::MINIGAME_CANNON);
    Frames(2);
    data->LoadGameScene();
    Frames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::GAMEAR);
    target = engine::Object::FindObjectOfType<engine::vision::ImageTarget>(true);
    ASSERT_NE(target, nullptr);
    // Back on the AR scene the game waits for the board before it goes on.
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(WaitFor([&] { return continued == 1; }));
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(data->currentTurn, 4);
    EXPECT_EQ(data->playerScores.front()->score, score);
    auto* turns = engine::Object::FindObjectOfType<TurnManager>(true);
    ASSERT_NE(turns, nullptr);
    EXPECT_EQ(turns->pawns.size(), 2u);
}

} // namespace
} // namespace artest
