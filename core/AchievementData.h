#pragma once
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Sprite;
}

// One achievement definition; title and pictures are filled in by the game state.
struct AchievementData {
    int id = 0;  // equal to its AchievementCode
    std::string name;
    std::string title;
    std::shared_ptr<engine::Sprite> spriteEnabled;
    std::shared_ptr<engine::Sprite> spriteDisabled;

    AchievementData() = default;
    AchievementData(int id_, std::string name_) : id(id_), name(std::move(name_)) {}
};

using AchievementDataPtr = std::shared_ptr<AchievementData>;
