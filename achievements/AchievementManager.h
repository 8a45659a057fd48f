#pragma once
// Decides, after a finished game or practice run, which achievements a
// player holds now and which are new; adds the new ones to the player, to the
// game's score record and to the store.
#include <vector>

#include "core/AchievementCode.h"
#include "core/AchievementData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DBManager;
class Player;
class PlayerScore;

class AchievementManager : public engine::Component {
public:
    // ---- handed in by whoever builds the persistent object ----
    // The achievement definitions as the game state holds them (a peer on the
    // same object, so the list lives as long as this manager).
    const std::vector<AchievementDataPtr>* achievementDefinitions = nullptr;
    // Where new achievements are stored.
    engine::Ref<DBManager> dbManager;

    // The tested player's list as it was when the check began.
    std::vector<AchievementDataPtr> achievementsEarnedPrevious;
    std::vector<AchievementCode> achievementsEarned;
    std::vector<AchievementCode> achievementsEarnedNew;

    // The caller has brought the player's counters up to date for the game
    // just finished and passes that game's score record.
    void CheckAchievementsForPlayer(Player& player, PlayerScore& playerScore);
    const std::vector<AchievementCode>& GetAchievementsEarned() const { return achievementsEarned; }
    const std::vector<AchievementCode>& GetAchievementsNew() const { return achievementsEarnedNew; }

    // The qualifying codes for these counters, in award order: wins, the
    // courses in the order of the statistics, games, points (50 before 40), days.
    static std::vector<AchievementCode> Qualifying(const Player& player, int score);
};
