// What a finished game books into a profile, the same for the board game and
// a practice run: above all the days played, which counts the first game's day
// and compares whole calendar dates.
#include <gtest/gtest.h>

#include "state/GameBooking.h"

namespace {

TEST(GameBooking, ADayIsCountedForTheFirstGameAndForEachNewCalendarDate) {
    struct Case {
        const char* what;
        DateTime last;
        int gamesBefore;
        DateTime now;
        bool newDay;
    };
    const DateTime created(2026, 7, 1, 9, 0, 0);
    for (const Case& c : {
             Case{"first game on the day the profile was made", created, 0, DateTime(2026, 7, 1, 9, 5), true},
             Case{"second game that day", DateTime(2026, 7, 1, 9, 5), 1, DateTime(2026, 7, 1, 20, 0), false},
             Case{"the next day, a minute after midnight", DateTime(2026, 7, 1, 23, 59), 1, DateTime(2026, 7, 2, 0, 0, 30), true},
             Case{"the same calendar day a year later", DateTime(2025, 7, 1, 10, 0), 3, DateTime(2026, 7, 1, 10, 0), true},
             // Day 61 of the year is 1 March in 2024 (a leap year) and 2 March in 2025.
             Case{"the same day of the year, another date", DateTime(2024, 3, 1, 10, 0), 3, DateTime(2025, 3, 2, 10, 0), true},
         }) {
        SCOPED_TRACE(c.what);
        Player player;
        player.dateLastPlayed = c.last;
        player.numberOfGamesPlayed = c.gamesBefore;
        player.differentDaysPlayed = c.gamesBefore > 0 ? 1 : 0;
        EXPECT_EQ(GameBooking::IsNewPlayDay(player, c.now), c.newDay);
        const int daysBefore = player.differentDaysPlayed;
        GameBooking::BookFinishedGame(player, PlayerScore(player), c.now);
        EXPECT_EQ(player.differentDaysPlayed, daysBefore + (c.newDay ? 1 : 0));
        EXPECT_EQ(player.dateLastPlayed, c.now);
        EXPECT_EQ(player.numberOfGamesPlayed, c.gamesBefore + 1);
    }
}

TEST(GameBooking, PointsAndNewWrongAnswersAreAdded) {
    Player player;
    player.totalScore = 12;
    PlayerScore score(player);
    score.score = 7;
    auto missed = std::make_shared<Question>();
    missed->id = 5;
    score.questionsFaultyNew = {missed};
    GameBooking::BookFinishedGame(player, score, DateTime(2026, 7, 1));
    EXPECT_EQ(player.totalScore, 19);
    ASSERT_TRUE(player.questionsFaulty);
    ASSERT_EQ(player.questionsFaulty->size(), 1u);
    EXPECT_EQ(player.questionsFaulty->front()->id, 5);
}

} // namespace
