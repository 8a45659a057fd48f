// A pawn's move on a small board in the real scene: occupied tiles on the way
// are jumped over (one hop less, straight from the tile before), and landing
// on a bonus tile keeps its value for the turn's score while the bonus moves.
#include <gtest/gtest.h>

#include <optional>

#include "BoardFixture.h"
#include "board/Pawn.h"
#include "board/TileSelector.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelStartMinigame.h"
#include "core/MainThreadDispatcher.h"
#include "core/StringExtensions.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

class PawnMoveTest : public boardtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A line 0..7 whose tile 3 stands aside, so that a hop from 2 to 4 passes clear of it.
        WriteBoard(R"({"tiles":[
            {"position":[0,0],"connectedTiles":[1]},   {"position":[2,0],"connectedTiles":[2,0]},
            {"position":[4,0],"connectedTiles":[3,1]}, {"position":[6,2],"connectedTiles":[4,2]},
            {"position":[8,0],"connectedTiles":[5,3]}, {"position":[10,0],"connectedTiles":[6,4]},
            {"position":[12,0],"connectedTiles":[7,5]},{"position":[14,0],"connectedTiles":[6]}]})");
        players = Players(2);
        turns = StartGame(players);
        ASSERT_NE(turns, nullptr);
        mover = data->GetActivePlayer();
        other = mover == players[0] ? players[1] : players[0];
    }
    // Puts the two pawns on the given tiles.
    void Place(int moverTile, int otherTile) {
        for (Tile* t : turns->tiles) t->isOccupied = false;
        for (auto [player, tile] : {std::pair{mover, moverTile}, std::pair{other, otherTile}}) {
            ScoreOf(player)->currentTileIndex = tile;
            turns->GetTile(tile)->isOccupied = true;
            turns->FindPawn(player->id)->transform().SetPosition(turns->GetTile(tile)->transform().position());
        }
    }
    Pawn& MoverPawn() { return *turns->FindPawn(mover->id); }
    // Spins `steps`, takes the only tile offered and follows the pawn until it stands still.
    std::vector<glm::vec3> MoveBy(int steps) {
        turns->OnRadStopped(steps);
        EXPECT_EQ(turns->tileSelectors.size(), 1u);
        if (turns->tileSelectors.empty()) return {};
        turns->tileSelectors.front()->GetComponent<TileSelector>()->OnClick();
        std::vector<glm::vec3> track;
        for (int i = 0; i < 600 && MoverPawn().IsMoving(); ++i) {
            Frames(1);
            track.push_back(MoverPawn().transform().position());
        }
        return track;
    }
    int Jumps() const {
        int n = 0;
        for (const auto& r : audio->Played()) n += r.clip.find("jump") != std::string::npos;
        return n;
    }

    std::vector<PlayerPtr> players;
    TurnManager* turns = nullptr;
    PlayerPtr mover, other;
};

TEST_F(PawnMoveTest, AnOccupiedTileOnThePathIsJumpedOver) {
    Place(0, 3);
    audio->ClearRecords();
    const auto track = MoveBy(4);
    EXPECT_EQ(Jumps(), 3);  // onto tiles 1, 2 and 4
    EXPECT_EQ(ScoreOf(mover)->currentTileIndex, 4);
    EXPECT_EQ(ScoreOf(mover)->currentSteps, 4);
    EXPECT_TRUE(turns->GetTile(4)->isOccupied);
    EXPECT_FALSE(turns->GetTile(0)->isOccupied);
    const glm::vec3 aside = turns->GetTile(3)->transform().position();
    float nearest = 1e9f;
    for (glm::vec3 p : track) nearest = std::min(nearest, glm::length(glm::vec2(p.x - aside.x, p.z - aside.z)));
    EXPECT_GT(nearest, 1.5f);  // the hop onto 4 started from 2
}

TEST_F(PawnMoveTest, ABonusTileKeepsItsValueForTheTurnAndMovesOn) {
    Place(0, 7);
    for (Tile* t : turns->tiles) t->RemoveBonus();
    turns->GetTile(3)->AddBonus(5);
    turns->GetTile(5)->AddBonus(4);
    turns->GetTile(6)->AddBonus(6);
    data->SetBonusTileValues(std::make_shared<std::vector<int>>(std::vector<int>{3, 5, 6}));
    audio->ClearRecords();
    MoveBy(3);
    ASSERT_EQ(ScoreOf(mover)->currentTileIndex, 3);
    EXPECT_EQ(ScoreOf(mover)->currentBonus, 5);
    EXPECT_FALSE(turns->GetTile(3)->isBonus);
    int bonusTiles = 0;
    for (Tile* t : turns->tiles) bonusTiles += t->isBonus;
    EXPECT_EQ(bonusTiles, 3);
    const auto stored = *data->GetBonusTileIndexes();
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), 3), 0);
    EXPECT_TRUE(turns->GetTile(stored.front())->isBonus);
    bool bonusSound = false;
    for (const auto& r : audio->Played()) bonusSound |= r.clip.find("bonus_tile") != std::string::npos;
    EXPECT_TRUE(bonusSound);
    // A right answer earns the steps and the bonus.
    ASSERT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
    const int before = ScoreOf(mover)->score;
    data->AnswerQuestion(data->GetCurrentQuestion(), true);
    EXPECT_EQ(ScoreOf(mover)->score - before, 8);
}

// The question needs no wait after the landing: its panel (the question's,
// or the minigame start on a minigame turn) is on screen with the question's
// text in the frame the last hop touches down or the next one.
TEST_F(PawnMoveTest, TheQuestionIsOnScreenWithinAFrameOfTheLanding) {
    Place(0, 7);
    std::optional<std::uint64_t> landed, arrived;
    auto s1 = MoverPawn().onLanded.Subscribe([&](Pawn&) { landed = engine::Time::frameCount(); });
    auto s2 = MoverPawn().onArrived.Subscribe([&](Pawn&) { arrived = engine::Time::frameCount(); });
    turns->OnRadStopped(2);
    ASSERT_EQ(turns->tileSelectors.size(), 1u);
    turns->tileSelectors.front()->GetComponent<TileSelector>()->OnClick();
    // The draw is in before the pawn lands, as in a game (two hops take a second):
    // frames without time let its result through while the pawn stays put.
    for (int i = 0; i < 1000 && (db->threadCounter.load() > 0 || !MainThreadDispatcher::Pending().IsEmpty()); ++i) {
        engine::ThreadPool::Shared().WaitIdle();
        Frames(1, 0.0f);
    }
    ASSERT_TRUE(data->isAnswersLoaded);
    const auto onScreen = [&]() -> const engine::Text* {
        const engine::Text* text = nullptr;
        if (auto* q = engine::Object::FindObjectOfType<PanelQuestion>(); q && q->IsShown()) text = q->textQuestion.get();
        if (auto* m = engine::Object::FindObjectOfType<PanelStartMinigame>(); m && m->IsShown()) text = m->textQuestion.get();
        if (!text || text->text().empty() || !text->gameObject().activeInHierarchy()) return nullptr;
        return engine::CanvasGroup::For(text->gameObject()).alpha > 0.0f ? text : nullptr;
    };
    std::optional<std::uint64_t> shown;
    for (int i = 0; i < 600 && !shown; ++i) {
        Frames(1);
        if (onScreen()) shown = engine::Time::frameCount();
    }
    ASSERT_TRUE(landed && shown);
    EXPECT_EQ(arrived, landed);
    EXPECT_LE(*shown - *landed, 1u);
    EXPECT_EQ(onScreen()->text(), StringExtensions::FormatQuestionString(data->GetCurrentQuestion()->question));
    EXPECT_EQ(turns->GetTile(2)->transform().position(), MoverPawn().transform().position());
}

} // namespace
