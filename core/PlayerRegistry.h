#pragma once
#include <vector>

#include "core/AchievementData.h"
#include "core/Player.h"

// The game state's lists that the store's result steps write into: all loaded
// players and all achievement definitions. The game-state manager is one.
class PlayerRegistry {
public:
    virtual ~PlayerRegistry() = default;

    std::vector<PlayerPtr> playersAll;
    std::vector<AchievementDataPtr> achievementDatas;
};
