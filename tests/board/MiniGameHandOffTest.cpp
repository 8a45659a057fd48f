// A minigame turn once its scene exists: the pawn lands, the announcement
// comes up while the camera flies to the minigame's pose, the start button
// loads the minigame scene, and coming back to the board continues the game
// with the next player.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/PanelRad.h"
#include "board/Pawn.h"
#include "board/TileSelector.h"
#include "board/TouchCamera.h"
#include "board/panels/PanelStartMinigame.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

namespace {

class MiniGameHandOffTest : public boardtest::SceneTest {};

TEST_F(MiniGameHandOffTest, AMiniGameTurnLeavesTheBoardAndComesBack) {
    for (const char* scene : {SceneNames::MINIGAME_CANNON, SceneNames::MINIGAME_FISH, SceneNames::MINIGAME_SQUID})
        engine::SceneManager::RegisterScene(scene, [] { engine::GameObject::Create("MiniGameStandIn"); });
    const auto players = Players(2);
    TurnManager* turns = StartGame(players);
    ASSERT_NE(turns, nullptr);
    const PlayerPtr mover = data->GetActivePlayer();
    auto schedule = std::make_shared<DataManager::QuestionTypeSchedule>();
    (*schedule)[mover] = {{QuestionType::CANNONGAME, 1}};
    data->SetQuestionTypes(schedule);
    ASSERT_EQ(data->GetQuestionTypeForPlayerTurn(), QuestionType::CANNONGAME);

    turns->OnRadStopped(2);
    ASSERT_FALSE(turns->tileSelectors.empty());
    turns->tileSelectors.front()->GetComponent<TileSelector>()->OnClick();
    Pawn* pawn = turns->FindPawn(mover->id);
    ASSERT_TRUE(FramesUntil([&] { return !pawn->IsMoving(); }, 600));
    const int landed = ScoreOf(mover)->currentTileIndex;
    EXPECT_TRUE(engine::Object::FindObjectOfType<TouchCamera>()->isFlying());

    auto* start = engine::Object::FindObjectOfType<PanelStartMinigame>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return start->animator && start->animator->GetBool("Show"); }, 600));
    Frames(20);
    start->button->onClick();
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MINIGAME_CANNON);

    // The minigame answers and goes back to the board.
    data->AnswerQuestion(data->GetCurrentQuestion(), true);
    data->LoadGameScene();
    Frames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::GAME);
    TurnManager* again = engine::Object::FindObjectOfType<TurnManager>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ScoreOf(mover)->currentTileIndex, landed);
    EXPECT_GT(ScoreOf(mover)->score, 0);
    EXPECT_NE(data->GetActivePlayer(), mover);
    EXPECT_TRUE(engine::Object::FindObjectOfType<PanelRad>()->isShown);
}

} // namespace
