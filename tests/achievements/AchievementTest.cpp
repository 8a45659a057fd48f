// Achievement tiers, what counts as new, and what is stored.
#include <algorithm>

#include "achievements/Achievement.h"
#include "core/AchievementTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace gametest {
namespace {

using C = AchievementCode;

// Builds a player in memory with just the totals the rules look at; each count c is passed twice
// to its statistics row. Rows keep the order of the list given, which the "courses in statistics
// order" case depends on.
Player Counters(int won, int games, int days, std::vector<std::pair<QuestionCourse, int>> correct) {
    Player p(901, QuestionGrade::Zesde, "Test", DateTime::Now(), 1, 0, games, days, won);
    for (const auto& [course, c] : correct) p.statistics.emplace_back(0, course, 901, c, c);
    return p;
}

// Qualifying is called directly here, without a loaded game or stored achievements, so each case
// depends on its counters and score alone. Points are the exception to one tier per rule: 55 gives
// both the 50 and the 40 award.
TEST(AchievementTiers, OnlyTheHighestTierPerRuleInAwardOrder) {
    struct Case {
        const char* what;
        Player player;
        int score;
        std::vector<C> earned;
    };
    const QuestionCourse M = QuestionCourse::Math, L = QuestionCourse::Language, W = QuestionCourse::WO,
                         F = QuestionCourse::French;
    // Values sit just under or between thresholds: 2 wins, 9 correct answers, 4 games and 39
    // points earn nothing, while 12 wins fall back to the 10 tier, 29 French answers to 20 and 19
    // games to 15.
    const Case cases[] = {
        {"nothing yet", Counters(2, 4, 4, {{M, 9}}), 39, {}},
        {"wins 3", Counters(3, 0, 0, {}), 0, {C::Won3Times}},
        {"wins 5", Counters(5, 0, 0, {}), 0, {C::Won5Times}},
        {"wins 10", Counters(12, 0, 0, {}), 0, {C::Won10Times}},
        {"courses by tier",
         Counters(0, 0, 0, {{M, 10}, {L, 20}, {W, 30}, {F, 29}}),
         0,
         {C::Math10Questions, C::Language20Questions, C::Science30Questions, C::French20Questions}},
        {"courses in statistics order", Counters(0, 0, 0, {{F, 10}, {M, 23}}), 0,
         {C::French10Questions, C::Math20Questions}},
        {"games", Counters(0, 5, 0, {}), 0, {C::Played5Games}},
        {"games 19", Counters(0, 19, 0, {}), 0, {C::Played15Games}},
        {"games 20", Counters(0, 20, 0, {}), 0, {C::Played20Games}},
        {"points 40", Counters(0, 0, 0, {}), 40, {C::Points40InGame}},
        {"points 55 gives both, 50 first", Counters(0, 0, 0, {}), 55, {C::Points50InGame, C::Points40InGame}},
        {"days", Counters(0, 0, 10, {}), 0, {C::Played10Days}},
        {"all rules in order", Counters(5, 10, 15, {{M, 30}}), 50,
         {C::Won5Times, C::Math30Questions, C::Played10Games, C::Points50InGame, C::Points40InGame,
          C::Played15Days}},
    };
    // Comparing vectors checks order as well as content, so the same codes in another order fail.
    for (const Case& c : cases) EXPECT_EQ(AchievementManager::Qualifying(c.player, c.score), c.earned) << c.what;
}

// The one table agrees with what each code's name says (kind, course and
// number), an oracle written apart from it.
TEST(AchievementTableTest, EveryRowSaysWhatItsCodeNameSays) {
    const std::pair<const char*, AchievementKind> prefixes[] = {
        {"Won", AchievementKind::Wins},       {"Math", AchievementKind::Course},   {"Language", AchievementKind::Course},
        {"Science", AchievementKind::Course}, {"French", AchievementKind::Course}, {"Played", AchievementKind::Games},
        {"Points", AchievementKind::Points}};
    for (const AchievementRule& rule : kAchievementTable) {
        const std::string name(AchievementCodeName(rule.code));
        SCOPED_TRACE(name);
        const auto digits = name.find_first_of("0123456789");
        // Stops the test here, because substr at npos would throw instead of reporting which name
        // has no number.
        ASSERT_NE(digits, std::string::npos);
        // stoi reads up to the first character that is not a digit, so "Won3Times" is cut to
        // "3Times" and gives 3.
        EXPECT_EQ(rule.threshold, std::stoi(name.substr(digits)));
        // A name that matches none of the prefixes counts as Days.
        AchievementKind kind = AchievementKind::Days;
        for (const auto& [prefix, k] : prefixes)
            if (name.rfind(prefix, 0) == 0) kind = k;
        // Has to follow the prefix loop: "Played10Days" also starts with "Played" and would
        // otherwise stay Games.
        if (name.ends_with("Days")) kind = AchievementKind::Days;
        EXPECT_EQ(rule.kind, kind);
        if (kind == AchievementKind::Course) {
            // WO is the one course whose code names use another word, "Science"; the others take
            // their word from the name table, indexed by the enum value.
            const char* course = rule.course == QuestionCourse::WO ? "Science"
                                                                   : kQuestionCourseNames[static_cast<int>(rule.course)].data();
            EXPECT_EQ(name.rfind(course, 0), 0u);
        }
    }
}

// Runs the checks against loaded definitions and a stored player. Achievements pile up on that
// player between Check calls within a test, so the order of the calls matters.
class AchievementCheckTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartManagers();
        data->LoadData();
        // Loading finishes over several frames; the tests compare against these definitions, so
        // nothing goes on until all 24 are there.
        ASSERT_TRUE(FramesUntil([&] { return data->achievementDatas.size() == 24; }));
        player = AddPlayer("Mila", QuestionGrade::Eerste);
        ASSERT_TRUE(player);
    }
    // Sets totals rather than adding to them, and puts the score on a fresh PlayerScore, so no
    // points carry over from an earlier call. The first statistics row serves as the Math one.
    std::vector<C> Check(int won, int mathCorrect, int score) {
        player->numberOfTimesWon = won;
        player->statistics[0].numberOfCorrectlyAnsweredQuestions = mathCorrect;
        PlayerScore ps(*player);
        ps.score = score;
        achievements->CheckAchievementsForPlayer(*player, ps);
        EXPECT_TRUE(ps.achievementsNew.has_value());
        // The new achievements are handed out in two places, on the score and by the manager, and
        // both must agree.
        EXPECT_EQ(*ps.achievementsNew, achievements->GetAchievementsNew());
        return achievements->GetAchievementsNew();
    }
    int StoredRows() { return Count("SELECT COUNT(*) FROM PlayerAchievement WHERE playerId = " + std::to_string(player->id)); }

    PlayerPtr player;
};

TEST_F(AchievementCheckTest, NewOnlyOnceAndAHigherTierReplacesTheLower) {
    int added = 0;
    auto sub = db->OnPlayerAchievementAdded.Subscribe([&] { ++added; });
    EXPECT_EQ(Check(3, 8, 0), std::vector<C>{C::Won3Times});
    // Four wins still qualify for the 3 tier, but the player already holds it, so nothing is new.
    EXPECT_EQ(Check(4, 8, 0), std::vector<C>{});
    // Math jumps from 8 to 23 correct answers and gives only the 20 tier; the 10 tier passed on
    // the way is not awarded.
    EXPECT_EQ(Check(5, 23, 55), (std::vector<C>{C::Won5Times, C::Math20Questions, C::Points50InGame,
                                                C::Points40InGame}));
    // Earned lists what qualifies at this check, not all that the player holds: Won3Times is
    // absent though it was awarded before.
    EXPECT_EQ(achievements->GetAchievementsEarned(),
              (std::vector<C>{C::Won5Times, C::Math20Questions, C::Points50InGame, C::Points40InGame}));
    // 45 points again and the lower Math tier are nothing new.
    EXPECT_EQ(Check(5, 23, 45), std::vector<C>{});
    Settle();

    // One from the first check and four from the third. Won3Times stays on the player beside
    // Won5Times; a higher tier does not remove a lower one already awarded.
    ASSERT_EQ(player->achievements.size(), 5u);
    EXPECT_EQ(player->achievements[0], data->achievementDatas[0]);  // the shared definition, with its title
    EXPECT_EQ(player->achievements[0]->title, "3 keer gewonnen");
    EXPECT_EQ(StoredRows(), 5);
    EXPECT_EQ(added, 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerAchievement WHERE achievementId = 3 AND playerId = " +
                    std::to_string(player->id)),
              0);
}

TEST_F(AchievementCheckTest, AnEersteNeverEarnsFrench) {
    // 40 is above the highest course tier, so every statistics row the player has would earn its
    // top award.
    for (auto& s : player->statistics) s.numberOfCorrectlyAnsweredQuestions = 40;
    // Passes 40 for Math again, since Check overwrites the first row.
    const auto fresh = Check(0, 40, 0);
    for (const C french : {C::French10Questions, C::French20Questions, C::French30Questions})
        EXPECT_EQ(std::count(fresh.begin(), fresh.end(), french), 0);
    EXPECT_EQ(fresh, (std::vector<C>{C::Math30Questions, C::Language30Questions, C::Science30Questions}));
}


TEST_F(AchievementCheckTest, DisplayShowsTitleAndTheEarnedOrPlainPicture) {
    auto definition = std::make_shared<AchievementData>(19, "Points40InGame");
    definition->title = "40 punten in een spel";
    definition->spriteEnabled = engine::Sprite::Solid("sprite_medal_19", 2, 2, 255, 200, 0);
    definition->spriteDisabled = engine::Sprite::Solid("sprite_medal_19_off", 2, 2, 120, 120, 120);
    auto& item = engine::GameObject::Create("Achievement");
    auto& element = item.AddComponent<Achievement>();
    // The image and text are wired by hand, as the item is built here from bare objects.
    element.achievementImage = &engine::GameObject::Create("Image", &item).AddComponent<engine::Image>();
    element.achievementText = &engine::GameObject::Create("Title", &item).AddComponent<engine::Text>();
    // The same element is set twice, so the second round also shows that the earned picture is
    // replaced by the plain one.
    for (const bool achieved : {true, false}) {
        element.SetData(definition, achieved);
        EXPECT_EQ(element.achievementText->text(), "40 punten in een spel");
        EXPECT_EQ(element.achievementImage->sprite(), achieved ? definition->spriteEnabled : definition->spriteDisabled);
    }
}

} // namespace
} // namespace gametest
