/*
 * Adds a finished game to a player's profile and decides whether it opens a new play day.
 */
#include "state/GameBooking.h"

bool GameBooking::IsNewPlayDay(const Player& player, const DateTime& now) {
    if (player.numberOfGamesPlayed == 0) return true;
    const DateTime& last = player.dateLastPlayed;
    return last.Year() != now.Year() || last.Month() != now.Month() || last.Day() != now.Day();
}

void GameBooking::BookFinishedGame(Player& player, const PlayerScore& score, const DateTime& now) {
    player.totalScore += score.score;
    if (!player.questionsFaulty) player.questionsFaulty.emplace();
    player.questionsFaulty->insert(player.questionsFaulty->end(), score.questionsFaultyNew.begin(),
                                   score.questionsFaultyNew.end());
    // Must come before the next two lines: with the date and count already updated, no game would
    // count as a new day.
    if (IsNewPlayDay(player, now)) ++player.differentDaysPlayed;
    player.dateLastPlayed = now;
    ++player.numberOfGamesPlayed;
}
