#pragma once
#include <memory>
#include <vector>

#include "core/AchievementData.h"
#include "core/Player.h"

// The game state's lists that the store's result steps write into: all loaded
// players and all achievement definitions. The game-state manager is one.
class PlayerRegistry {
public:
    virtual ~PlayerRegistry() = default;
    // Its owner's life token, so that an engine::Ref<PlayerRegistry> reads as
    // empty once the owner is destroyed.
    virtual std::weak_ptr<void> LifeToken() const = 0;

    std::vector<PlayerPtr> playersAll;
    std::vector<AchievementDataPtr> achievementDatas;
};
