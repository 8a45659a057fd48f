// The score strip's count-up, gain tags and fold-out, and the end screen's
// ranking with shared places for tied scores.
#include "PanelFixture.h"

#include "board/panels/BoardPanels.h"
#include "board/panels/PanelEndGame.h"
#include "board/panels/PanelEndGamePlayer.h"
#include "board/panels/PanelScore.h"
#include "board/panels/PlayerScoreCard.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace gametest {
namespace {

// Plays the score strip for a game of two. The tests change a record in data->playerScores, step
// the clock and read the card, so records and cards have to stay in the same order: 0 is Lotte, 1
// is Milan.
class ScoreTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The game must be running first, because the cards below are made from its score records.
        players = StartGame({{"Lotte", QuestionGrade::Eerste}, {"Milan", QuestionGrade::Vijfde}});
        strip = &BuildPanelScore(*canvas);
        for (const auto& s : data->playerScores) strip->AddPlayerScore(s);
        Frames(1);
    }
    bool TagShown(PlayerScoreCard& c) { return c.tagAddedScore->gameObject().activeSelf(); }
    // Reads the animator's target state, not how far the movement has got, so it can be checked
    // right after the call that folds the strip.
    bool Folded() { return !strip->animator->GetBool("Show"); }

    std::vector<PlayerPtr> players;
    PanelScore* strip = nullptr;
};

TEST_F(ScoreTest, AGainCountsUpWithTicksBehindATagWhileTheStripIsOut) {
    auto cards = strip->Cards();
    ASSERT_EQ(cards.size(), 2u);
    PlayerScoreCard& card = *cards[1];
    EXPECT_EQ(card.textName->text(), "Milan");
    EXPECT_EQ(card.textScore->text(), "0ptn");
    EXPECT_FALSE(TagShown(card));
    EXPECT_TRUE(Folded());

    auto& record = *data->playerScores[1];
    // Record and card are both put at 10, straight in their fields, so that a gain of 6 counts
    // from 10 to 16.
    record.score = 10;
    card.currentScore = 10;
    ClearSounds();
    record.UpdateScore(6);
    EXPECT_EQ(card.textAddedScore->text(), "+6ptn");
    EXPECT_EQ(card.tagAddedScore->sprite(), card.positiveBackground);
    EXPECT_TRUE(TagShown(card));
    EXPECT_FALSE(Folded());
    // One point per 0.25 s, a tick each, ending on the new score.
    EXPECT_EQ(card.textScore->text(), "11ptn");
    EXPECT_EQ(SoundCount("score_tick"), 1);
    // Just over one step. The first point came at once and the second after 0.25 s, so the sixth
    // and last falls 1.25 s after the change. The next wait ends at 1.87 s, late enough to catch a
    // seventh tick.
    Seconds(0.27f);
    EXPECT_EQ(card.textScore->text(), "12ptn");
    EXPECT_EQ(SoundCount("score_tick"), 2);
    Seconds(1.6f);
    EXPECT_EQ(SoundCount("score_tick"), 6);
    EXPECT_EQ(card.textScore->text(), "16ptn");
    EXPECT_TRUE(TagShown(card));
    Seconds(0.7f);  // 2.5 s after the change
    EXPECT_FALSE(TagShown(card));
    EXPECT_TRUE(Folded());
    EXPECT_EQ(cards[0]->textScore->text(), "0ptn");  // the other card is untouched
}

TEST_F(ScoreTest, AWrongAnswerShowsZeroOnTheNoGainTagWithoutTicks) {
    PlayerScoreCard& card = *strip->Cards()[0];
    ClearSounds();
    // A change of zero still folds the strip out and shows the tag, but without a plus sign and
    // with nothing to count.
    data->playerScores[0]->UpdateScore(0);
    EXPECT_EQ(card.textAddedScore->text(), "0ptn");
    EXPECT_EQ(card.tagAddedScore->sprite(), card.negativeBackground);
    EXPECT_TRUE(TagShown(card));
    EXPECT_FALSE(Folded());
    Seconds(2);
    EXPECT_EQ(card.textScore->text(), "0ptn");
    EXPECT_EQ(SoundCount("score_tick"), 0);
}

TEST_F(ScoreTest, TheToggleFoldsTheStripOutAndTheButtonFoldsItIn) {
    strip->toggle->SetIsOn(true);
    EXPECT_FALSE(Folded());
    strip->button->Press();
    EXPECT_TRUE(Folded());
    // The button has to put the toggle off as well, or toggle and strip would disagree about being
    // open.
    EXPECT_FALSE(strip->toggle->isOn());
    // A hand-opened strip closes with the next score change's fold-out.
    strip->toggle->SetIsOn(true);
    data->playerScores[0]->UpdateScore(3);
    // Past the 2.5 s after which a score change folds the strip in, whoever opened it.
    Seconds(2.6f);
    EXPECT_TRUE(Folded());
}

// A place is one more than the number of higher scores, so places are skipped after a tie: in 30,
// 20, 20, 5 the last has three scores above it and comes fourth. The scores are given from high to
// low, and an empty list gives no places.
TEST(RankingPlaces, TiedScoresShareAPlace) {
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{30, 20, 10}, {1, 2, 3}}, {{20, 20, 10}, {1, 1, 3}}, {{30, 20, 20, 5}, {1, 2, 2, 4}},
        {{7, 7, 7, 7}, {1, 1, 1, 1}}, {{12}, {1}}, {{}, {}},
    };
    for (const auto& [scores, places] : cases) EXPECT_EQ(PanelEndGame::Places(scores), places);
}

class RankingTest : public PanelTest {};

TEST_F(RankingTest, RowsFollowTheScoresWithBadgesAndTheLeadersStandOut) {
    auto players = StartGame({{"Lotte", QuestionGrade::Eerste},
                              {"Milan", QuestionGrade::Derde},
                              {"Noor", QuestionGrade::Vijfde},
                              {"Papa", QuestionGrade::Ouder}});
    PanelEndGame& end = BuildPanelEndGame(*canvas);
    // In player order: Lotte 18, Milan 25, Noor 25, Papa 3. Milan and Noor tie, and the rows must
    // keep them in this order.
    const int scores[] = {18, 25, 25, 3};
    for (std::size_t i = 0; i < 4; ++i) data->playerScores[i]->score = scores[i];
    // Pictures for the badges and backgrounds, as the art set gives them.
    auto sprite = [](const char* n) { return engine::Sprite::Solid(n, 4, 4, 1, 2, 3); };
    auto badges = std::vector<engine::SpritePtr>{sprite("p1"), sprite("p2"), sprite("p3"), sprite("p4")};
    auto first = sprite("first"), other = sprite("other");
    // A copy of the original row maker. The replacement below calls it, so it must be taken before
    // the member is overwritten.
    auto row = end.prefabEndGamePlayer;
    // Every row comes from this maker, so it has to be in place before SetEndGameScreen builds the
    // list. It captures by value because the panel keeps it longer than these locals are sure to
    // live.
    end.prefabEndGamePlayer = [=](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& o = row(parent);
        auto* r = o.GetComponent<PanelEndGamePlayer>();
        r->imagePlaces = badges;
        r->backgroundFirstPlace = first;
        r->backgroundNotFirstPlace = other;
        return o;
    };
    end.SetEndGameScreen(data->playersSelected, data->playerScores);
    EXPECT_TRUE(end.IsShown());
    const auto rows = end.Rows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        const char* name;
        const char* score;
        int place;
    };
    const Expect expected[] = {{"Milan", "25ptn", 1}, {"Noor", "25ptn", 1}, {"Lotte", "18ptn", 3}, {"Papa", "3ptn", 4}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i]->textPlayerName->text(), expected[i].name);
        EXPECT_EQ(rows[i]->textPlayerScore->text(), expected[i].score);
        EXPECT_EQ(rows[i]->place(), expected[i].place);
        // Badges are indexed from 0 and places from 1. Both leaders get p1, Lotte on place 3 gets
        // p3, and p2 is not used.
        EXPECT_EQ(rows[i]->imagePlace->sprite(), badges[static_cast<std::size_t>(expected[i].place - 1)]);
        EXPECT_EQ(rows[i]->imageBackground->sprite(), expected[i].place == 1 ? first : other);
    }
    // Shown again (a second end), the list is rebuilt, not added to.
    end.SetEndGameScreen(data->playersSelected, data->playerScores);
    Frames(1);
    // Eight rows would mean that the first call's four were still there.
    EXPECT_EQ(end.Rows().size(), 4u);
}

} // namespace
} // namespace gametest
