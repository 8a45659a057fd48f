/*
 * Covers the player's data and what is worked out from it: percentages per course, running score,
 * avatar number and medal code names. Settings hold a course share as a fraction such as 0.25,
 * while GetPercentagesOfSettings and SetPercentages speak in whole numbers in course order, Math,
 * Language, WO, French. Settings may be absent, which is not the same as an empty list and leads
 * to a logged fallback.
 */
#include <gtest/gtest.h>

#include "core/AchievementCode.h"
#include "core/Player.h"
#include "core/PlayerScore.h"
#include "core/SpriteExtensions.h"
#include "engine/core/Log.h"

namespace {
// The constructor leaves settings absent, so they are put in afterwards; only the grade and the
// settings matter to the tests that use this.
Player WithSettings(QuestionGrade grade, std::vector<Settings> settings) {
    Player p(7, grade, "Lotte", DateTime(2024, 7, 1), 3, 0, 0, 0, 0);
    p.settings = std::move(settings);
    return p;
}

// Captures the log for one scope. The destructor also stops it when a failed ASSERT returns early,
// and clearing at both ends keeps one capture's lines out of the next.
struct LogCapture {
    LogCapture() {
        engine::Log::ClearCaptured();
        engine::Log::StartCapture();
    }
    ~LogCapture() {
        engine::Log::StopCapture();
        engine::Log::ClearCaptured();
    }
};
} // namespace

TEST(Player, ConstructorsLeaveSettingsAndFaultyQuestionsAbsent) {
    const Player empty;
    EXPECT_EQ(empty.id, -1);
    EXPECT_EQ(empty.playerGrade, QuestionGrade::Kleuter);
    EXPECT_TRUE(empty.name.empty());
    // Absent means not loaded; the statistics and achievements are plain lists and simply start
    // empty.
    EXPECT_FALSE(empty.settings.has_value());
    EXPECT_FALSE(empty.questionsFaulty.has_value());
    EXPECT_TRUE(empty.statistics.empty());
    EXPECT_TRUE(empty.achievements.empty());

    const Player full(4, QuestionGrade::Derde, "Wout", DateTime(2024, 7, 2, 10), 12, 150, 8, 5, 2);
    EXPECT_EQ(full.id, 4);
    EXPECT_EQ(full.playerGrade, QuestionGrade::Derde);
    EXPECT_EQ(full.name, "Wout");
    EXPECT_EQ(full.dateLastPlayed, DateTime(2024, 7, 2, 10));
    EXPECT_EQ(full.avatarId, 12);
    EXPECT_EQ(full.totalScore, 150);
    EXPECT_EQ(full.numberOfGamesPlayed, 8);
    EXPECT_EQ(full.differentDaysPlayed, 5);
    EXPECT_EQ(full.numberOfTimesWon, 2);
    EXPECT_FALSE(full.settings.has_value());
    EXPECT_FALSE(full.questionsFaulty.has_value());
}

TEST(Player, HasFrenchFromTheFifthGrade) {
    for (int g = 0; g <= 7; ++g) {
        Player p;
        p.playerGrade = static_cast<QuestionGrade>(g);
        EXPECT_EQ(p.HasFrench(), g >= 5) << g;
    }
}

TEST(Player, PercentagesInCourseOrderRoundingTiesToEven) {
    using C = QuestionCourse;
    struct Case {
        QuestionGrade grade;
        std::vector<Settings> settings;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {QuestionGrade::Derde, {{1, C::Math, 7, 0.33f}, {2, C::Language, 7, 0.33f}, {3, C::WO, 7, 0.33f}}, {33, 33, 33}},
        {QuestionGrade::Zesde,
         {{1, C::Math, 7, 0.25f}, {2, C::Language, 7, 0.25f}, {3, C::WO, 7, 0.25f}, {4, C::French, 7, 0.25f}},
         {25, 25, 25, 25}},
        // 33.5, 32.5 and 34.5 exactly in single precision: ties go to even.
        {QuestionGrade::Eerste, {{1, C::Math, 7, 0.335f}, {2, C::Language, 7, 0.325f}, {3, C::WO, 7, 0.345f}}, {34, 32, 34}},
        // Stored out of order: read back in course order.
        {QuestionGrade::Vierde, {{3, C::WO, 7, 0.2f}, {1, C::Math, 7, 0.5f}, {2, C::Language, 7, 0.3f}}, {50, 30, 20}},
    };
    // Rounding halves upwards would turn the Eerste row into 34, 33, 35, so its last two values
    // tell the two rules apart. The Derde row adds up to 99: stored shares are rounded one by one
    // and not topped up to 100.
    for (const auto& c : cases) EXPECT_EQ(WithSettings(c.grade, c.settings).GetPercentagesOfSettings(), c.expected);
}

TEST(Player, PercentagesWithoutLoadedSettingsFallBackWithOneLogLine) {
    // The fallback does add up to 100 and has one entry per course of the grade: three for Tweede,
    // with the odd point on Math, and four for Ouder.
    for (const auto& [grade, expected] : {std::pair{QuestionGrade::Tweede, std::vector<int>{34, 33, 33}},
                                          std::pair{QuestionGrade::Ouder, std::vector<int>{25, 25, 25, 25}}}) {
        // Made anew for each grade, so the count of one line holds for each of them.
        LogCapture capture;
        Player p;
        p.playerGrade = grade;
        EXPECT_EQ(p.GetPercentagesOfSettings(), expected);
        const auto lines = engine::Log::Captured();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text.rfind("CATCH : Player - GetPercentagesOfSettings : ", 0), 0u) << lines[0].text;
    }
}

TEST(Player, SetPercentagesSkipsFrenchWithoutItAndMissingCourses) {
    using C = QuestionCourse;
    Player young = WithSettings(QuestionGrade::Tweede, {{1, C::Math, 7, 0.33f}, {2, C::Language, 7, 0.33f},
                                                        {3, C::WO, 7, 0.33f}, {4, C::French, 7, 0.1f}});
    // The values go by course, so 99 is meant for French. Tweede has no French, and the stored
    // French share stays at 0.1 although an entry for it exists.
    young.SetPercentages({50, 30, 20, 99});
    // Compared exactly: 50, 30 and 20 must become the very floats written here, not ones close by.
    EXPECT_EQ((*young.settings)[0].percentage, 0.5f);
    EXPECT_EQ((*young.settings)[1].percentage, 0.3f);
    EXPECT_EQ((*young.settings)[2].percentage, 0.2f);
    EXPECT_EQ((*young.settings)[3].percentage, 0.1f);  // no French for this grade

    // French stands first and two courses are missing. Matching by position would give French the
    // 40; matching by course gives it 10, and 30 and 20 find no entry and are dropped.
    Player older = WithSettings(QuestionGrade::Vijfde, {{4, C::French, 7, 0.25f}, {1, C::Math, 7, 0.25f}});
    older.SetPercentages({40, 30, 20, 10});
    EXPECT_EQ((*older.settings)[0].percentage, 0.1f);
    EXPECT_EQ((*older.settings)[1].percentage, 0.4f);
    // Missing courses leave no gap or zero, so the result can be shorter than the grade's number
    // of courses.
    EXPECT_EQ(older.GetPercentagesOfSettings(), (std::vector<int>{40, 10}));
}

TEST(PlayerScore, UpdateScoreTellsListenersEvenForZero) {
    Player p(9, QuestionGrade::Eerste, "Mila", DateTime(), 1, 0, 0, 0, 0);
    PlayerScore score(p);
    EXPECT_EQ(score.playerID, 9);
    EXPECT_FALSE(score.achievementsNew.has_value());
    std::vector<std::pair<int, int>> told;
    // Listeners get the points just added and then the new score, so {3, 8} means 3 on top of 5.
    auto sub = score.onUpdateScore.Subscribe([&](int added, int now) { told.emplace_back(added, now); });
    EXPECT_EQ(score.UpdateScore(5), 5);
    EXPECT_EQ(score.UpdateScore(0), 5);
    EXPECT_EQ(score.UpdateScore(3), 8);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{5, 5}, {0, 5}, {3, 8}}));
}

TEST(SpriteExtensions, AvatarNumberFromThePictureName) {
    struct Case {
        const char* name;
        int id;
    };
    // Only the part after the last underscore counts, so the grade's digit does not get in the
    // way. It has to be a number as a whole: "4b" gives the default 1, not 4, and so do a missing
    // number and an empty name.
    for (const auto& c : {Case{"sprite_avatar_grade3_17", 17}, Case{"sprite_avatar_grade0_1", 1},
                          Case{"sprite_avatar_grade7_20", 20}, Case{"sprite_avatar_grade3_x", 1},
                          Case{"sprite_avatar_grade3_", 1}, Case{"avatar", 1}, Case{"", 1},
                          Case{"sprite_avatar_grade3_4b", 1}})
        EXPECT_EQ(SpriteExtensions::GetIDFromName(c.name), c.id) << c.name;
}

TEST(AchievementCode, NamesFollowTheCodes) {
    EXPECT_EQ(AchievementCodeName(AchievementCode::Won3Times), "Won3Times");
    EXPECT_EQ(AchievementCodeName(AchievementCode::Science20Questions), "Science20Questions");
    EXPECT_EQ(AchievementCodeName(AchievementCode::Played15Days), "Played15Days");
    // The last code must be one below the count, because loops over all medals stop at
    // kAchievementCount; a code added after this one would otherwise be passed over.
    EXPECT_EQ(static_cast<int>(AchievementCode::Played15Days), kAchievementCount - 1);
}
