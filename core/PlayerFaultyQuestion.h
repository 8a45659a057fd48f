#pragma once

// A wrongly answered question of a player, as stored.
struct PlayerFaultyQuestion {
    int playerID = 0;
    int questionID = 0;
};
