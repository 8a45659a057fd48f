// The "Game" scene on a real database: turn order and rounds, continuing after
// a scene reload (as after a minigame), the end-of-game booking read back from
// the database, a spin that reaches no tile, and board files that cannot be used.
#include <gtest/gtest.h>

#include <map>

#include "BoardFixture.h"
#include "board/PanelRad.h"
#include "board/Pawn.h"
#include "board/TileSelector.h"
#include "board/TouchCamera.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace {

using boardtest::SceneTest;

class GameSceneTest : public SceneTest {};

// Ends turns until the game is over; the active player after each, in order.
std::vector<int> PlayOut(TurnManager& turns, DataManager& data, int maxTurns = 100) {
    std::vector<int> order{data.GetActivePlayer()->id};
    for (int i = 0; i < maxTurns && data.IsGameStarted(); ++i) {
        turns.EndTurn();
        order.push_back(data.GetActivePlayer()->id);
    }
    return order;
}

TEST_F(GameSceneTest, TurnsFollowTheSelectionFromTheStartPlayerForTenRounds) {
    for (int n : {1, 4}) {
        SCOPED_TRACE(std::to_string(n) + " players");
        data->playersAll.clear();
        const auto players = Players(n);
        TurnManager* turns = StartGame(players);
        ASSERT_NE(turns, nullptr);
        ASSERT_EQ(turns->pawns.size(), static_cast<std::size_t>(n));
        const PlayerPtr start = data->GetStartPlayer();
        ASSERT_TRUE(start);
        EXPECT_EQ(data->GetActivePlayer(), start);
        std::size_t first = 0;
        while (players[first] != start) ++first;

        std::map<int, int> rounds;  // the round in which each player last had a turn
        std::map<int, int> turnsOf;
        for (int k = 0; k < 10 * n; ++k) {
            const PlayerPtr active = data->GetActivePlayer();
            EXPECT_EQ(active, players[(first + static_cast<std::size_t>(k)) % static_cast<std::size_t>(n)]);
            EXPECT_EQ(data->currentTurn, k / n + 1);
            ++turnsOf[active->id];
            turns->EndTurn();
        }
        for (const auto& p : players) EXPECT_EQ(turnsOf[p->id], 10);
        // After the last player of round 10 the wheel would go back to the start player: the game ends.
        EXPECT_FALSE(data->IsGameStarted());
        EXPECT_EQ(data->GetActivePlayer(), start);
        EXPECT_EQ(data->currentTurn, 11);
        data->LoadScene(SceneNames::MENU);
        Frames(2);
    }
}

TEST_F(GameSceneTest, AGameContinuesAfterTheBoardSceneIsLoadedAgain) {
    const auto players = Players(3);
    TurnManager* turns = StartGame(players);
    ASSERT_NE(turns, nullptr);
    // Play one move as a child would: a spin of 3, the first selector, the hops.
    const PlayerPtr mover = data->GetActivePlayer();
    turns->OnRadStopped(3);
    ASSERT_FALSE(turns->tileSelectors.empty());
    turns->tileSelectors.front()->GetComponent<TileSelector>()->OnClick();
    Pawn* pawn = turns->FindPawn(mover->id);
    ASSERT_TRUE(FramesUntil([&] { return !pawn->IsMoving(); }, 600));
    Settle();
    for (const auto& s : data->playerScores) s->score = 3 + s->playerID;  // scores to carry over
    data->currentTurn = 4;

    std::vector<QuestionCourse> courses;
    for (Tile* t : turns->tiles) courses.push_back(t->questionCourse);
    const std::vector<int> bonuses = *data->GetBonusTileIndexes();
    std::map<int, int> tiles, scores;
    for (const auto& s : data->playerScores) {
        tiles[s->playerID] = s->currentTileIndex;
        scores[s->playerID] = s->score;
    }
    const PlayerPtr before = data->GetActivePlayer();
    const PlayerPtr start = data->GetStartPlayer();

    // Back from a minigame: the board scene is built anew from the stored game.
    const engine::Ref<TurnManager> old(turns);
    data->LoadScene(SceneNames::GAME);
    Frames(3);
    TurnManager* again = engine::Object::FindObjectOfType<TurnManager>();
    ASSERT_NE(again, nullptr);
    ASSERT_FALSE(old);
    std::vector<QuestionCourse> after;
    for (Tile* t : again->tiles) after.push_back(t->questionCourse);
    EXPECT_EQ(after, courses);
    for (int b : bonuses) EXPECT_TRUE(again->GetTile(b)->isBonus) << b;
    int bonusTiles = 0;
    for (Tile* t : again->tiles) bonusTiles += t->isBonus;
    EXPECT_EQ(bonusTiles, 3);
    ASSERT_EQ(again->pawns.size(), players.size());
    for (const auto& s : data->playerScores) {
        EXPECT_EQ(s->currentTileIndex, tiles[s->playerID]);
        EXPECT_EQ(s->score, scores[s->playerID]);
        EXPECT_TRUE(again->GetTile(s->currentTileIndex)->isOccupied);
        const Pawn* p = again->FindPawn(s->playerID);
        ASSERT_NE(p, nullptr);
        // Over its tile (the active pawn may be in the air, hopping to say it is its turn).
        glm::vec3 offset = p->transform().position() - again->GetTile(s->currentTileIndex)->transform().position();
        offset.y = 0;
        EXPECT_LT(glm::length(offset), 1e-3f);
    }
    EXPECT_EQ(data->GetStartPlayer(), start);
    // The continue ends the interrupted turn: the next player's wheel is up.
    std::size_t i = 0;
    while (players[i] != before) ++i;
    EXPECT_EQ(data->GetActivePlayer(), players[(i + 1) % players.size()]);
    EXPECT_EQ(data->currentTurn, data->GetActivePlayer() == start ? 5 : 4);
    EXPECT_TRUE(engine::Object::FindObjectOfType<PanelRad>()->isShown);
}

TEST_F(GameSceneTest, TheEndOfTheGameIsBookedIntoTheDatabase) {
    const auto players = Players(3);
    std::map<int, int> gamesBefore, totalBefore, daysBefore, wonBefore;
    for (const auto& p : players) {
        gamesBefore[p->id] = p->numberOfGamesPlayed;
        totalBefore[p->id] = p->totalScore;
        daysBefore[p->id] = p->differentDaysPlayed;
        wonBefore[p->id] = p->numberOfTimesWon;
    }
    TurnManager* turns = StartGame(players);
    ASSERT_NE(turns, nullptr);
    // One real answer each through the question flow, right for the first player only.
    for (std::size_t k = 0; k < players.size(); ++k) {
        data->SetActivePlayer(*players[k]);
        data->GetNewQuestion(QuestionType::MULTIPLECHOICE, QuestionCourse::Math, players[k]->playerGrade);
        ASSERT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
        data->AnswerQuestion(data->GetCurrentQuestion(), k == 0);
    }
    // A tie for the lead gives both leaders a win; 52 points earn the 40 and 50 point medals.
    ScoreOf(players[0])->score = 52;
    ScoreOf(players[1])->score = 52;
    ScoreOf(players[2])->score = 7;
    data->SetActivePlayer(*data->GetStartPlayer());
    PlayOut(*turns, *data);
    ASSERT_FALSE(data->IsGameStarted());
    Settle();

    const std::map<int, int> score{{players[0]->id, 52}, {players[1]->id, 52}, {players[2]->id, 7}};
    for (const auto& p : players) {
        const std::string id = std::to_string(p->id);
        EXPECT_EQ(Count("SELECT numberOfGamesPlayed FROM Player WHERE id = " + id), gamesBefore[p->id] + 1);
        EXPECT_EQ(Count("SELECT totalScore FROM Player WHERE id = " + id), totalBefore[p->id] + score.at(p->id));
        // The first finished game's day counts, though the profile was made today.
        EXPECT_EQ(Count("SELECT differentDaysPlayed FROM Player WHERE id = " + id), daysBefore[p->id] + 1);
        EXPECT_EQ(Count("SELECT numberOfTimesWon FROM Player WHERE id = " + id), wonBefore[p->id] + (score.at(p->id) == 52));
        EXPECT_EQ(Count("SELECT SUM(numberOfAnsweredQuestions) FROM Statistics WHERE playerId = " + id), 1);
        EXPECT_EQ(Count("SELECT SUM(numberOfCorrectlyAnsweredQuestions) FROM Statistics WHERE playerId = " + id),
                  p == players[0] ? 1 : 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerAchievement WHERE playerId = " + id), score.at(p->id) == 52 ? 2 : 0);
    }
}

TEST_F(GameSceneTest, ASpinThatReachesNoTilePassesTheTurn) {
    // Two tiles joined only to each other: two steps from either lead nowhere.
    WriteBoard(R"({"tiles":[{"position":[0,0],"connectedTiles":[1]},{"position":[2,0],"connectedTiles":[0]}]})");
    const auto players = Players(1);
    TurnManager* turns = StartGame(players);
    ASSERT_NE(turns, nullptr);
    engine::Log::ClearCaptured();
    turns->OnRadStopped(2);
    EXPECT_TRUE(turns->tileSelectors.empty());
    Frames(2);
    EXPECT_EQ(LogLinesContaining("no tile can be reached with 2 steps"), 1);
    EXPECT_EQ(data->currentTurn, 2);
    EXPECT_TRUE(engine::Object::FindObjectOfType<PanelRad>()->isShown);
}

TEST_F(GameSceneTest, ABoardFileThatCannotBeUsedLeadsBackToTheMenu) {
    struct Case {
        const char* name;
        const char* json;  // null: no file at all
        int players;
    };
    const std::vector<Case> cases{
        {"missing", nullptr, 1},
        {"not JSON", "{\"tiles\": [", 1},
        {"a connection to a tile that does not exist", R"({"tiles":[{"position":[0,0],"connectedTiles":[1]},{"position":[1,0],"connectedTiles":[7]}]})", 1},
        {"fewer tiles than players", R"({"tiles":[{"position":[0,0],"connectedTiles":[1]},{"position":[1,0],"connectedTiles":[0]}]})", 3},
    };
    const auto all = Players(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(assets / "Board" / "board.json");
        if (c.json) WriteBoard(c.json);
        engine::Log::ClearCaptured();
        StartGame(std::vector<PlayerPtr>(all.begin(), all.begin() + c.players));
        Frames(3);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
        EXPECT_EQ(LogLinesContaining("back to the menu"), 1);
        EXPECT_EQ(engine::Object::FindObjectOfType<TurnManager>(), nullptr);
    }
}

TEST_F(GameSceneTest, PausingFreezesASpinningWheelAndItGoesOnWithTheSameSpeed) {
    ASSERT_NE(StartGame(Players(1)), nullptr);
    auto* wheel = engine::Object::FindObjectOfType<PanelRad>();
    if (!wheel->isShown) wheel->Show(*data->GetStartPlayer());
    auto push = [](engine::InputEvent::Type type, float x) {
        engine::InputEvent e;
        e.type = type;
        e.x = x;
        e.y = 500;
        engine::Input::Push(e);
        Frames(1);
    };
    push(engine::InputEvent::Type::PointerMove, 900);
    push(engine::InputEvent::Type::PointerDown, 900);
    for (int i = 1; i <= 4; ++i) push(engine::InputEvent::Type::PointerMove, 900.0f - 60.0f * static_cast<float>(i));
    push(engine::InputEvent::Type::PointerUp, 660);
    ASSERT_TRUE(wheel->rotateRad);
    Frames(3);
    data->Pause(true);
    const float angle = wheel->radAngle(), speed = wheel->delta;
    Frames(30);
    EXPECT_FLOAT_EQ(wheel->radAngle(), angle);
    EXPECT_FLOAT_EQ(wheel->delta, speed);
    data->Pause(false);
    Frames(1);
    EXPECT_NE(wheel->radAngle(), angle);
}

TEST_F(GameSceneTest, PanelsThatCoverTheBoardHoldTheCameraUntilTheLastLetsGo) {
    TurnManager* turns = StartGame(Players(1));
    ASSERT_NE(turns, nullptr);
    auto* camera = engine::Object::FindObjectOfType<TouchCamera>();
    auto* wheel = engine::Object::FindObjectOfType<PanelRad>();
    ASSERT_TRUE(camera && wheel);
    if (!wheel->isShown) wheel->Show(*data->GetStartPlayer());
    const int held = camera->lockCount();
    camera->LockCamera(true);  // another panel, e.g. the pause panel
    wheel->Hide();
    EXPECT_TRUE(camera->isLocked);
    camera->LockCamera(false);
    EXPECT_EQ(camera->lockCount(), held - 1);
    EXPECT_EQ(camera->isLocked, held - 1 > 0);
}

} // namespace
