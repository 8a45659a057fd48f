#pragma once
// What a finished board game or practice run books into a player's profile,
// in one place for both: the points, the questions answered wrongly for the
// first time, the games played and the days played.
//
// Days played: a new profile carries its creation time as its last play date,
// so the first finished game's day always counts (else the day a child starts
// playing would be lost). After that a game counts a new day when its calendar
// date differs from the last one: the same day of a later year is a new day.
#include "core/DateTime.h"
#include "core/Player.h"
#include "core/PlayerScore.h"

class GameBooking {
public:
    // Whether a game finished at `now` starts a day the player has not played on.
    static bool IsNewPlayDay(const Player& player, const DateTime& now);
    // Books the finished game's points, wrong answers, day and count, and
    // stamps `now` as the last play date. Wins and storing are the caller's.
    static void BookFinishedGame(Player& player, const PlayerScore& score, const DateTime& now);
};
