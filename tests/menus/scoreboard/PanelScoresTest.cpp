// The scoreboard's card from a real database: right over answered per course
// and in all, the bars, the score, the course names of the player's grade and
// the medals, earned ones first, French only for players who have French.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "achievements/Achievement.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/PlayerListObject.h"
#include "menus/scoreboard/PanelScores.h"
#include "support/MenuSceneFixture.h"

using namespace gametest;

namespace {

// Sets up players in the database, opens the scoreboard, taps a player and compares what the card
// shows with values worked out by hand. Played is for players who need a score, answers or medals:
// it writes them, reloads the players and returns the loaded one, while AddPlayer alone is enough
// where only name and grade count. Card then opens the menu and finds the panel, whose texts, bars
// and medal entries the tests read directly. Data must be in place before Card is called, since
// the card is filled by the tap.
class PanelScoresTest : public MenuSceneTest {
protected:
    struct Answers {
        QuestionCourse course;
        int answered, correct;
    };
    // A player as a few games left it in the database, then every player loaded again.
    PlayerPtr Played(const std::string& name, QuestionGrade grade, int score, const std::vector<Answers>& answers,
                     const std::vector<int>& medals) {
        auto player = AddPlayer(name, grade);
        player->totalScore = score;
        db->UpdatePlayer(*player);
        for (const auto& a : answers) {
            // Only French depends on the grade. The other courses go through the game's own
            // update, and so does French for a player who has it.
            const bool hasRow = a.course != QuestionCourse::French || player->HasFrench();
            if (hasRow)
                db->UpdatePlayerStatistics(Statistics(0, a.course, player->id, a.answered, a.correct));
            else // a row the grade does not have, as an older game may have left it
                Execute("INSERT INTO Statistics (courseId, playerId, numberOfAnsweredQuestions, "
                        "numberOfCorrectlyAnsweredQuestions) VALUES (" +
                        std::to_string(static_cast<int>(a.course)) + ", " + std::to_string(player->id) + ", " +
                        std::to_string(a.answered) + ", " + std::to_string(a.correct) + ")");
        }
        for (int medal : medals) db->AddPlayerAchievement(player->id, medal);
        Settle();
        // Subscribed before LoadData, so that the event cannot be missed. The counter is declared
        // before the subscription because the callback writes to it by reference.
        int loaded = 0;
        auto done = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++loaded; });
        data->LoadData();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a player.
        EXPECT_TRUE(FramesUntil([&] { return loaded > 0; }));
        Settle();
        // Looked up again by id, so that the caller gets the player as loaded and not the object
        // edited above.
        return data->GetPlayerByID(player->id);
    }
    // Written beside the game, straight into the data copy.
    void Execute(const std::string& sql) const {
        sqlite3* handle = nullptr;
        // A failed ASSERT leaves only Execute. Played goes on with the test, now without the extra
        // row.
        ASSERT_EQ(sqlite3_open((dir / "data" / "verapolo.sqlite").c_str(), &handle), SQLITE_OK);
        sqlite3_busy_timeout(handle, 5000); // the game writes beside it
        // The error text belongs to the handle, so it has to be read before the handle is closed.
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    }
    PanelScores& Card(const PlayerPtr& player) {
        OpenMenu(GameMode::SCOREBOARD);
        Tap(player);
        return *Find<PanelScores>();
    }
    static float Width(const engine::Ref<engine::RectTransform>& bar) { return bar->sizeDelta().x; }
    // Keeps the order of the panel's entries, so that comparing the result checks the sorting as
    // well as the selection.
    static std::vector<int> MedalIds(const PanelScores& panel) {
        std::vector<int> ids;
        for (const auto& entry : panel.achievementListObjects) ids.push_back(entry->achievementData->id);
        return ids;
    }
};

TEST_F(PanelScoresTest, RightOverAnsweredPerCourseAndInAll) {
    struct Case {
        const char* what;
        QuestionGrade grade;
        int score;
        std::vector<Answers> answers;
        std::vector<std::string> ratios; // Math, Language, WO, French, total
        std::vector<float> bars;
        bool frenchRow;
        const char* scoreText;
    };
    // A bar is its full width times right over answered. Math is 250 wide at full and the others
    // 220, so 6/12 gives 125 for Math but 110 for Language. The second case totals 6 + 6 + 3 = 15
    // right of 12 + 12 + 4 = 28: French counts in the total although its row is hidden. With 0/0
    // the bar must be 0, not the result of a division by zero.
    const Case cases[] = {
        {"nothing answered yet",
         QuestionGrade::Zesde,
         0,
         {},
         {"0/0", "0/0", "0/0", "0/0", "0/0"},
         {0, 0, 0, 0, 0},
         true,
         "0ptn"},
        {"half right, a French row the grade does not show",
         QuestionGrade::Vierde,
         57,
         {{QuestionCourse::Math, 12, 6}, {QuestionCourse::Language, 12, 6}, {QuestionCourse::French, 4, 3}},
         {"6/12", "6/12", "0/0", "3/4", "15/28"},
         {125, 110, 0, 165, 220.0f * 15 / 28},
         false,
         "57ptn"},
        {"all right",
         QuestionGrade::Ouder,
         120,
         {{QuestionCourse::Math, 7, 7},
          {QuestionCourse::Language, 3, 3},
          {QuestionCourse::WO, 5, 5},
          {QuestionCourse::French, 1, 1}},
         {"7/7", "3/3", "5/5", "1/1", "16/16"},
         {250, 220, 220, 220, 220},
         true,
         "120ptn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The menu is opened anew for every case, so the panel has to be found again each time.
        PanelScores& panel = Card(Played(c.what, c.grade, c.score, c.answers, {}));
        ASSERT_TRUE(panel.popupScores->activeSelf());
        EXPECT_EQ(panel.textPlayerName->text(), c.what);
        EXPECT_EQ(panel.textScore->text(), c.scoreText);
        const engine::Ref<engine::Text>* texts[] = {&panel.textScoreMath, &panel.textScoreLanguage,
                                                    &panel.textScoreActua, &panel.textScoreFrench,
                                                    &panel.textScoreTotal};
        const engine::Ref<engine::RectTransform>* bars[] = {&panel.barScoreMath, &panel.barScoreLanguage,
                                                            &panel.barScoreActua, &panel.barScoreFrench,
                                                            &panel.barScoreTotal};
        // Texts, bars and expected values share one index, so the two pointer arrays must keep the
        // order Math, Language, WO, French, total. The members called Actua are the WO ones.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ((*texts[i])->text(), c.ratios[static_cast<std::size_t>(i)]) << i;
            EXPECT_FLOAT_EQ(Width(*bars[i]), c.bars[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(panel.panelFrench->activeSelf(), c.frenchRow);
    }
}

// Math has three names over these grades, while WO has two: Kleuter and Eerste share "De wereld".
// Language is "Taal" in all three cases.
TEST_F(PanelScoresTest, CourseNamesAreThoseOfThePlayersGrade) {
    struct Case {
        QuestionGrade grade;
        const char* math;
        const char* wo;
    };
    for (const Case c :
         {Case{QuestionGrade::Kleuter, "Tellen", "De wereld"}, Case{QuestionGrade::Eerste, "Rekenen", "De wereld"},
          Case{QuestionGrade::Derde, "Wiskunde", "WO"}}) {
        PanelScores& panel = Card(AddPlayer("Naam " + std::to_string(static_cast<int>(c.grade)), c.grade));
        EXPECT_EQ(panel.textScoreMathLabel->text(), c.math);
        EXPECT_EQ(panel.textScoreLanguageLabel->text(), "Taal");
        EXPECT_EQ(panel.textScoreActuaLabel->text(), c.wo);
    }
}

TEST_F(PanelScoresTest, MedalsEarnedFirstEachGroupInDefinitionOrder) {
    // The medals are handed out of order on purpose: a card that kept the order of earning would
    // show 19, 3, 6 instead of 3, 6, 19.
    const auto sixth = Played("Zesde", QuestionGrade::Zesde, 0, {}, {19, 3, 6});
    const auto fourth = Played("Vierde", QuestionGrade::Vierde, 0, {}, {14, 0, 6});
    PanelScores& panel = Card(sixth);
    std::vector<int> expected{3, 6, 19};
    for (int id = 0; id < 24; ++id)
        if (id != 3 && id != 6 && id != 19) expected.push_back(id);
    EXPECT_EQ(MedalIds(panel), expected);
    const auto& first = *panel.achievementListObjects.front();
    EXPECT_EQ(first.achievementImage->sprite()->name, "sprite_medal_3");
    EXPECT_EQ(first.achievementText->text(), "Wiskunde: 10 vragen juist");
    // Index 3 is the first entry after the three earned ones, medal 0, and its sprite name ends in
    // "_off" because it is not earned.
    EXPECT_EQ(panel.achievementListObjects[3]->achievementImage->sprite()->name, "sprite_medal_0_off");

    // A fourth grader sees no French medal, not even an earned one.
    Tap(fourth);
    // Of the earned 14, 0 and 6 only 0 is left, since 6, 10 and 14 are the French ones. That makes
    // 21 entries: medal 0 and twenty unearned.
    expected = {0};
    for (int id = 1; id < 24; ++id)
        if (id != 6 && id != 10 && id != 14) expected.push_back(id);
    EXPECT_EQ(MedalIds(panel), expected);
    // The ids above come from the panel's own vector, this count from the scene tree. Entries left
    // over from the sixth grader's 24 would show only here.
    Frames(1);
    EXPECT_EQ(panel.achievementList->gameObject().children().size(), expected.size()) << "the old entries are gone";
}

TEST_F(PanelScoresTest, TheCardWaitsForAPlayerFollowsTheMarkAndGoesWithARebuiltList) {
    const auto amber = AddPlayer("Amber", QuestionGrade::Tweede);
    const auto jules = AddPlayer("Jules", QuestionGrade::Vijfde);
    OpenMenu(GameMode::SCOREBOARD);
    PanelScores& panel = *Find<PanelScores>();
    EXPECT_FALSE(panel.popupScores->activeSelf());
    EXPECT_TRUE(panel.panelPickPlayer->activeSelf());
    // Asks the list for the entry at every call, so that the mark is read as it stands after the
    // latest tap.
    const auto marked = [&](const PlayerPtr& p) { return list->GetPlayerListObject(*p)->isSelected; };
    Tap(data->GetPlayerByID(amber->id));
    EXPECT_TRUE(panel.popupScores->activeSelf());
    EXPECT_FALSE(panel.panelPickPlayer->activeSelf());
    EXPECT_TRUE(marked(amber));
    Tap(data->GetPlayerByID(jules->id));
    EXPECT_EQ(panel.textPlayerName->text(), "Jules");
    EXPECT_FALSE(marked(amber));
    EXPECT_TRUE(marked(jules));
    // Called directly to rebuild the list while Jules is still selected. The card must fall back
    // to the state it had before the first tap.
    list->OnPlayersFilled();
    EXPECT_FALSE(panel.popupScores->activeSelf());
    EXPECT_TRUE(panel.panelPickPlayer->activeSelf());
}

} // namespace
